#pragma once
#include <functional>
#include <string>

namespace platform {

// The game's advert policy between levels. The start routine calls init()
// once; a level's Win and Lose hand their real handler to showAd (or to
// showAdAfterLevel, which applies the level's half of the gate); the main
// menu's rate button calls rateApp. Nothing in the game waits for any of it
// beyond the handler.
class AdHelper {
public:
    using Handler = std::function<void()>;

    // Enables the networks of this platform with the build's identifiers,
    // sets a gap of 100 s between adverts and opens the regional gate (at
    // once, or after the location lookup on the channels "CTC", "HUAWEI"
    // and "CMCC").
    static void init();

    // Runs the handler exactly once: when the advert this starts reports
    // its close (or is given up after AD_CLOSE_TIMEOUT), or before showAd
    // returns when none starts. No advert starts within 100 s of the last
    // one's close (160 s from launch while online), while the regional gate
    // is closed, while another advert runs, or off iOS and Android.
    // A rewarded video is preferred to an interstitial. A handler that is
    // none is allowed: nothing runs.
    static void showAd(Handler handler);
    // The gate of a level's end: levels 1 to 3 run the handler at once while
    // the application is online; every other level goes through showAd.
    static void showAdAfterLevel(int levelId, Handler handler);

    // Opens the game's page in the store for rating: the App Store on iOS,
    // else Google Play on the channel "GOOGLE"; nothing elsewhere.
    static void rateApp();

    // Whether the regional gate lets adverts show.
    static bool adsAllowed();
    // Whether a level's handler waits for an advert's close.
    static bool handlerPending();

    // Drops the pending handler, the subscriptions and the gate: a fresh
    // launch's state. An answer to an earlier lookup is then ignored.
    static void reset();

private:
    static void enableNetworks();
    static void openRegionalGate();
    static void onLocationAnswer(const char* region, const std::string& answer);
    static void runPendingHandler();
};

} // namespace platform
