#pragma once
// Fake advert networks on a fake device, started the way the program does:
// the gate, the configuration, then the start routine's AdHelper::init.
// The run time is the fixture's runMs.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "platform/AdHelper.h"
#include "platform/AppConfig.h"
#include "platform/helper/QorAD.h"

namespace ads {
constexpr const char* kAdmob = "cn.QorvaneAD.ext.Admob";
constexpr const char* kChartboost = "cn.QorvaneAD.ext.Chartboost";
constexpr const char* kStartapp = "cn.QorvaneAD.ext.Startapp";
constexpr const char* kVungle = "cn.QorvaneAD.ext.Vungle";
constexpr const char* kAdcolony = "cn.QorvaneAD.ext.Adcolony";
constexpr const char* kSignature = "0123456789abcdef0123456789abcdef01234567";

// A distinct value for every identifier of one build.
inline platform::AdNetworkIds idsOf(const std::string& os) {
    return {os + "-admob-unit", os + "-chartboost-app", kSignature,        os + "-startapp-app",
            os + "-vungle-app", os + "-adcolony-app",   os + "-v4vc-zone", os + "-zone"};
}
} // namespace ads

class AdvertFixture : public PlatformFixture {
protected:
    static constexpr const char* kAndroid = "Android 14";
    static constexpr const char* kIOS = "iOS 17.1";

    platform::PlatformServices adServices(const std::string& manufacturer) {
        auto s = services(manufacturer);
        s.ads.ios = ads::idsOf("ios");
        s.ads.android = ads::idsOf("android");
        s.ads.iosMoreAppsUrl = "https://store.example/ios/developer";
        s.ads.googleMoreAppsUrl = "https://store.example/google/developer";
        s.ads.samsungMoreAppsUrl = "samsungapps://SellerDetail/maker";
        s.ads.iosRateUrl = "https://store.example/ios/pellix4";
        s.ads.googleRateUrl = "https://store.example/google/pellix4";
        s.ads.closeTimeoutSeconds = 30;
        return s;
    }

    // The configuration answer: online or not, with an advert order when given.
    static std::string config(bool online, const std::vector<std::string>& priority = {}) {
        nlohmann::json c = nlohmann::json::object();
        if (online) c["status"] = "online";
        if (!priority.empty()) c["adpriority"] = priority;
        return c.dump();
    }

    void launch(platform::PlatformServices s, const std::string& configAnswer, const std::string& channel = "GOOGLE") {
        platform::Qor::attach(std::move(s));
        platform::Qor::setChannel(channel);
        platform::Qor::Init([] {});
        platform::AppConfig::takeAnswer(configAnswer);
        platform::AdHelper::init();
    }

    // A network extension on the device, with what it has ready.
    std::shared_ptr<fakes::FakeExtension> network(const char* id, bool interstitial, bool video = false) {
        auto e = device.add(id);
        e->answers["InterstitialAvailable"] = interstitial;
        e->answers["ShowAd"] = interstitial;
        e->answers["VideoRewardAvailable"] = video;
        return e;
    }

    // One turn of the main loop: the networks' events arrive, the layer pumps.
    void turn() {
        for (auto& [id, e] : device.extensions) e->deliverQueued();
        platform::QorAD::pump();
    }

    // Reports an advert event from the network and lets the loop turn.
    void report(fakes::FakeExtension& e, const std::string& level) {
        e.queueStatus(platform::QorAD::STATUS_CODE, level);
        turn();
    }

    platform::AdHelper::Handler handler() {
        return [this] { ++ran; };
    }

    // The calls of this name, in order across every network, by extension id.
    std::vector<std::string> journalOf(const std::string& call) const {
        std::vector<std::string> out;
        for (const std::string& line : device.journal)
            if (line.size() > call.size() && line.compare(line.size() - call.size() - 1, std::string::npos, " " + call) == 0)
                out.push_back(line.substr(0, line.size() - call.size() - 1));
        return out;
    }

    // Ends this launch, so a table's next case starts afresh.
    void relaunchFresh() {
        platform::Qor::detach();
        device = {};
        volumes.clear();
        ran = 0;
    }

    int ran = 0;
};
