#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/helper/AdEventSource.h"

namespace platform {

class ExtensionContext;
struct StatusEvent;

// The advert-network layer: the native advert extensions of up to seven
// networks, the show list they are asked in, the gap between adverts,
// interstitials and rewarded videos, the networks' status events turned into
// the layer's own (dsp), the sound muted while an advert runs, and the
// maker's page of other games.
//
// Networks may report status at any moment, even inside the call that
// started an advert; their events are queued and handled by pump() on the
// main loop, so the layer's state is always settled before one is handled.
// An advert that has not reported its close within AD_CLOSE_TIMEOUT counts
// as closed.
class QorAD {
public:
    static constexpr const char* E_Interstitial_Started = "started";
    static constexpr const char* E_Interstitial_Closed = "closed";
    static constexpr const char* E_RewardVideo_Started = "video_started";
    static constexpr const char* E_RewardVideo_Closed = "video_closed";
    static constexpr const char* E_VideoRewarded = "rewarded";

    // The status code every network's advert events carry.
    static constexpr const char* STATUS_CODE = "qorvane_ad_event";

    // One network of the show list and how many adverts it has started.
    struct ShowCount {
        std::string adg;
        int c = 0;
    };

    // Call after the enable operations: sets the gap (ms of run time from
    // one advert's close to the next advert), forwards the application's
    // lifecycle to the networks on Android, builds the show list from the
    // configuration's priority, and lets a first advert show at once when
    // the application is not online.
    static void init(double gap = 60000);

    // Each does nothing off iOS and Android; else it registers the network
    // (none when its extension is missing) and initialises it with these
    // identifiers.
    static void enableAdmob(const std::string& appid);
    static void enableFacebook(const std::string& placement);
    static void enableVungle(const std::string& appid);
    static void enableChartboost(const std::string& appid, const std::string& signature);
    static void enableStartApp(const std::string& appid);
    static void enableInmobi(const std::string& account, long long placement);
    static void enableAdcolony(const std::string& appid, const std::string& v4vcid, const std::string& zoneid);

    // Starts an interstitial through the first network of the show list
    // that has one ready; answers whether one started.
    static bool ShowAd();
    static bool VideoRewardAvailable();
    // Starts a rewarded video through the first network that has one ready
    // (the gap does not apply); answers false when none started, a network
    // refusing the play included.
    static bool PlayRewardVideo();
    // Opens the maker's page of other games in the store of this platform
    // and channel, where there is one.
    static void ShowMoreApps();

    // Handles the networks' queued status events and ends an advert whose
    // close is overdue. The main loop calls it once per frame.
    static void pump();

    static double AD_TIME_D();
    static double prev_ad_time();
    static AdEventSource& dsp();
    // Whether an advert has started and not closed.
    static bool ading();
    static std::vector<ShowCount> showList();

    // Unsubscribes from the networks and the application, forgets every
    // network and listener and goes back to a fresh launch's state.
    static void reset();

private:
    static void enable(const std::string& name, std::shared_ptr<ExtensionContext> context, const std::string& initJson);
    static std::shared_ptr<ExtensionContext> contextOf(const std::string& name);
    static void countShow(std::size_t index);
    static void handleStatus(const StatusEvent& event);
    static void endAdvert();
    static void endOverdueAdvert();
    static void forwardToNetworks(const char* call);
    static void onDeactivate();
    static void onActivate();
    static void onExiting();
};

} // namespace platform
