// The advert-network layer on fake networks: enabling, the gap, the show
// list and its order, the status events, and the adverts that never end.
#include "AdvertFixture.h"
#include "engine/core/Log.h"

using namespace platform;
using nlohmann::json;

using AdvertNetworks = AdvertFixture;

// Runs one launch per platform and compares the order of the InitExtension calls and the
// identifiers they carry. The two mobile systems share the same five networks but place Startapp
// differently: third on iOS, last on Android. The desktop enables none, although all five
// extensions are on the device.
TEST_F(AdvertNetworks, EachPlatformEnablesItsNetworksInItsOrderWithItsIdentifiers) {
    struct Case {
        const char* manufacturer;
        std::vector<std::string> order;
        std::string os;
    };
    const Case cases[] = {
        {kIOS, {ads::kAdmob, ads::kChartboost, ads::kStartapp, ads::kVungle, ads::kAdcolony}, "ios"},
        {kAndroid, {ads::kAdmob, ads::kChartboost, ads::kVungle, ads::kAdcolony, ads::kStartapp}, "android"},
        {"Linux", {}, ""},
    };
    for (const Case& c : cases) {
        // Names the platform in any failure message, since the checks below are the same for each
        // case.
        SCOPED_TRACE(c.manufacturer);
        for (const char* id : {ads::kAdmob, ads::kChartboost, ads::kStartapp, ads::kVungle, ads::kAdcolony})
            network(id, false);
        px::LogCapture log;
        launch(adServices(c.manufacturer), config(false));
        EXPECT_EQ(journalOf("InitExtension"), c.order);
        if (!c.os.empty()) {
            const auto initOf = [&](const char* id) {
                // Anything but exactly one call gives a null value, which equals none of the
                // expected objects, so a missing or repeated initialisation fails the comparison.
                const auto calls = device.extensions[id]->callsNamed("InitExtension");
                return calls.size() == 1 ? json::parse(textOf(calls[0].args.at(0))) : json();
            };
            EXPECT_EQ(initOf(ads::kAdmob), json({{"appid", c.os + "-admob-unit"}}));
            EXPECT_EQ(initOf(ads::kChartboost), json({{"appid", c.os + "-chartboost-app"}, {"signature", ads::kSignature}}));
            EXPECT_EQ(initOf(ads::kStartapp), json({{"appid", c.os + "-startapp-app"}}));
            EXPECT_EQ(initOf(ads::kVungle), json({{"appid", c.os + "-vungle-app"}}));
            EXPECT_EQ(initOf(ads::kAdcolony),
                      json({{"appid", c.os + "-adcolony-app"}, {"v4vcid", c.os + "-v4vc-zone"}, {"zoneid", c.os + "-zone"}}));
        }
        // The signature is handed to the network but must not show up in the log.
        for (const std::string& line : log.lines()) EXPECT_EQ(line.find(ads::kSignature), std::string::npos) << line;
        // Clears the device too, which is why each case adds its networks again at the top of the
        // loop.
        relaunchFresh();
    }
}

TEST_F(AdvertNetworks, ShowListFollowsThePriorityAndLeavesOutMissingOrUnconfiguredNetworks) {
    network(ads::kAdmob, true);
    network(ads::kVungle, true);
    network(ads::kAdcolony, true);  // its identifiers are not set
    auto s = adServices(kAndroid);
    // One empty identifier is enough to leave the whole network out, even though its other
    // identifiers are set.
    s.ads.android.adcolonyZone.clear();
    px::LogCapture log;
    // "amazon" and "flurry" have no extension at all, chartboost's is missing
    // on this device; names are matched whatever their case, once each.
    launch(s, config(true, {"amazon", "Vungle", "chartboost", "ADMOB", "adcolony", "vungle", "flurry"}));
    std::vector<std::string> names;
    for (const auto& e : QorAD::showList()) names.push_back(e.adg);
    // Traced through the priority: Vungle comes first, ADMOB second; adcolony drops out for its
    // empty zone, and the later vungle is a repeat of the first. The names come out in lower case.
    EXPECT_EQ(names, (std::vector<std::string>{"vungle", "admob"}));
    EXPECT_TRUE(log.contains("AD_ANDROID_ADCOLONY_ZONE"));
    // A network without its identifiers is not initialised or asked anything at all.
    EXPECT_TRUE(device.extensions[ads::kAdcolony]->calls.empty());
}

TEST_F(AdvertNetworks, FirstAdvertWaitsFor160SecondsOnlineButMayComeAtOnceOffline) {
    struct Case {
        bool online;
        double runMs;
        bool shows;
    };
    // The limit itself does not count as past: at 160000 ms online there is still no advert, at
    // 160001 there is. Offline, even 1 ms is enough.
    const Case cases[] = {{true, 150000, false}, {true, 160000, false}, {true, 160001, true},
                          {false, 1, true},      {false, 170000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.online ? "online at " : "offline at ") + std::to_string(c.runMs));
        auto admob = network(ads::kAdmob, true);
        launch(adServices(kAndroid), config(c.online));
        runMs = c.runMs;
        AdHelper::showAd(handler());
        EXPECT_EQ(admob->callsNamed("ShowAd").size(), c.shows ? 1u : 0u);
        // When no advert is shown the handler runs at once, so the game goes on. When one is shown
        // the handler is kept until the close, which this test does not send.
        EXPECT_EQ(ran, c.shows ? 0 : 1);
        EXPECT_EQ(AdHelper::handlerPending(), c.shows);
        relaunchFresh();
    }
}

TEST_F(AdvertNetworks, NextAdvertWaitsMoreThan100SecondsFromThePreviousClose) {
    auto admob = network(ads::kAdmob, true);
    launch(adServices(kAndroid), config(false));
    runMs = 1000;
    AdHelper::showAd(handler());
    runMs = 31000;  // a long advert: the gap counts from its close
    report(*admob, "started");
    report(*admob, "closed");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(QorAD::prev_ad_time(), 31000);

    // Exactly 100000 ms after the close at 31000, which is not yet enough. Counted from the show
    // at 1000, the gap would be over and an advert would appear here.
    runMs = 131000;
    AdHelper::showAd(handler());
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(admob->callsNamed("ShowAd").size(), 1u);

    runMs = 131001;
    AdHelper::showAd(handler());
    // Still 2, since the third handler is waiting for its advert to close.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(admob->callsNamed("ShowAd").size(), 2u);
}

TEST_F(AdvertNetworks, RewardedVideoIsPreferredEvenFromALaterNetwork) {
    auto admob = network(ads::kAdmob, true);
    // This network has a video but no interstitial and comes second in the priority, while the
    // first one has an interstitial ready. The video wins over the order.
    auto vungle = network(ads::kVungle, false, true);
    launch(adServices(kAndroid), config(false, {"admob", "vungle"}));
    runMs = 5000;
    AdHelper::showAd(handler());
    EXPECT_EQ(vungle->callsNamed("PlayRewardVideo").size(), 1u);
    EXPECT_TRUE(admob->callsNamed("ShowAd").empty());
    EXPECT_TRUE(QorAD::ading());
    EXPECT_EQ(ran, 0);

    report(*vungle, "video_started");
    EXPECT_EQ(volumes, std::vector<double>{0.0});
    // The reward alone does not let the game go on; the handler waits for the close.
    report(*vungle, "rewarded");
    EXPECT_EQ(ran, 0);
    report(*vungle, "video_closed");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(volumes, (std::vector<double>{0.0, 1.0}));
    EXPECT_FALSE(QorAD::ading());
}

TEST_F(AdvertNetworks, AfterAShowTheNetworksWithFewerShowsAreAskedFirst) {
    std::vector<std::shared_ptr<fakes::FakeExtension>> all = {
        network(ads::kAdmob, true), network(ads::kVungle, true), network(ads::kChartboost, true)};
    launch(adServices(kAndroid), config(false, {"admob", "vungle", "chartboost"}));
    for (int show = 0; show < 4; ++show) {
        // Steps of 200 s are well past the 100 s gap, so the gap does not stop any show.
        runMs = 1000 + show * 200000.0;
        AdHelper::showAd(handler());
        // The expected network for each show: 0 Admob, 1 Vungle, 2 Chartboost, and 3 Admob again.
        // If the order were wrong, the close would come from a network that is not showing.
        report(*all[show % 3], "closed");
    }
    // While the counts are equal the priority decides. After one show Admob stands at 1 and the
    // other two at 0, so they go first; once all three stand at 1, Admob is in front again.
    EXPECT_EQ(journalOf("ShowAd"), (std::vector<std::string>{ads::kAdmob, ads::kVungle, ads::kChartboost, ads::kAdmob}));
    EXPECT_EQ(ran, 4);
    std::vector<int> counts;
    for (const auto& e : QorAD::showList()) counts.push_back(e.c);
    // Four shows over three networks: the list ends with the one shown twice.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2}));
}

TEST_F(AdvertNetworks, NothingReadyGivesWayToTheNextButAFailedShowEndsTheAttempt) {
    // Nothing ready here, so the attempt passes on to Vungle, which has an interstitial.
    auto admob = network(ads::kAdmob, false);
    auto vungle = network(ads::kVungle, true);
    launch(adServices(kAndroid), config(false, {"admob", "vungle"}));
    runMs = 5000;
    AdHelper::showAd(handler());
    EXPECT_EQ(vungle->callsNamed("ShowAd").size(), 1u);
    report(*vungle, "closed");
    EXPECT_EQ(ran, 1);

    relaunchFresh();
    admob = network(ads::kAdmob, true);
    // The network claims to have an interstitial but fails to show it. That ends the attempt: the
    // handler runs at once and Vungle is not even asked what it has.
    admob->answers["ShowAd"] = false;
    vungle = network(ads::kVungle, true);
    launch(adServices(kAndroid), config(false, {"admob", "vungle"}));
    runMs = 5000;
    AdHelper::showAd(handler());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(vungle->callsNamed("InterstitialAvailable").empty());
    EXPECT_FALSE(QorAD::ading());
}

TEST_F(AdvertNetworks, StartMutesAndCloseRestoresTheVolumeAndRunsTheHandlerOnce) {
    struct Case {
        bool video;
        const char* started;
        const char* closed;
    };
    // An interstitial's report may carry the network's name after a colon. The event the layer
    // sends on is the plain type without it, as the comparison with seen shows.
    for (const Case& c : {Case{false, "started:admob", "closed:admob"}, Case{true, "video_started", "video_closed"}}) {
        SCOPED_TRACE(c.started);
        auto admob = network(ads::kAdmob, !c.video, c.video);
        launch(adServices(kAndroid), config(false));
        std::vector<std::string> seen;
        // Listens to all five event types, so an event of the wrong kind would show up in seen as
        // well.
        for (const char* type : {QorAD::E_Interstitial_Started, QorAD::E_Interstitial_Closed, QorAD::E_RewardVideo_Started,
                                 QorAD::E_RewardVideo_Closed, QorAD::E_VideoRewarded})
            QorAD::dsp().on(type, [&seen, type] { seen.push_back(type); });
        runMs = 5000;
        AdHelper::showAd(handler());
        // The level says closed, but the code is not STATUS_CODE, so it must not run the handler
        // or reach the listeners.
        admob->queueStatus("CLICK", c.closed);  // not an advert event
        turn();
        EXPECT_EQ(ran, 0);
        report(*admob, c.started);
        EXPECT_EQ(volumes, std::vector<double>{0.0});
        EXPECT_EQ(ran, 0);
        report(*admob, c.closed);
        report(*admob, c.closed);  // reported twice
        EXPECT_EQ(ran, 1);
        // The second close restores the volume again and is sent on to listeners again; just the
        // handler is guarded against running twice.
        EXPECT_EQ(volumes, (std::vector<double>{0.0, 1.0, 1.0}));
        const std::string start = c.video ? "video_started" : "started", close = c.video ? "video_closed" : "closed";
        EXPECT_EQ(seen, (std::vector<std::string>{start, close, close}));
        relaunchFresh();
    }
}

TEST_F(AdvertNetworks, CloseReportedInsideTheShowCallIsNeitherLostNorLeftRunning) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "PlayRewardVideo" : "ShowAd");
        auto admob = network(ads::kAdmob, !video, video);
        const std::string started = video ? "video_started" : "started", closed = video ? "video_closed" : "closed";
        // Makes the fake report both its start and its close while the show call is still running,
        // before the caller has its answer.
        admob->reportsDuring[video ? "PlayRewardVideo" : "ShowAd"] = {{QorAD::STATUS_CODE, started},
                                                                      {QorAD::STATUS_CODE, closed}};
        launch(adServices(kAndroid), config(false));
        runMs = 5000;
        AdHelper::showAd(handler());
        EXPECT_EQ(ran, 0);  // a close is handled on the loop's next turn, never inside the call
        turn();
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(QorAD::ading());
        EXPECT_FALSE(AdHelper::handlerPending());
        EXPECT_EQ(volumes, (std::vector<double>{0.0, 1.0}));
        // The close was handled at 5000, so 105001 is the first millisecond at which the next
        // advert may come. A state left running would block it.
        runMs = 105001;
        AdHelper::showAd(handler());
        turn();
        EXPECT_EQ(ran, 2);
        EXPECT_EQ(admob->callsNamed(video ? "PlayRewardVideo" : "ShowAd").size(), 2u);
        relaunchFresh();
    }
}

TEST_F(AdvertNetworks, AnAdvertThatNeverClosesIsGivenUpAfterTheTimeOut) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video that never plays" : "interstitial that never closes");
        auto admob = network(ads::kAdmob, !video, video);
        launch(adServices(kAndroid), config(false));  // a time-out of 30 s
        runMs = 5000;
        AdHelper::showAd(handler());
        // The interstitial gets as far as starting, the video reports nothing at all; both are
        // given up at the same moment.
        if (!video) report(*admob, "started");
        // One millisecond before 5000 + 30000, so nothing may happen yet.
        runMs = 34999;
        turn();
        EXPECT_EQ(ran, 0);
        px::LogCapture log;
        runMs = 35000;
        turn();
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(log.contains("did not report its close"));
        EXPECT_FALSE(QorAD::ading());
        // Giving up counts as a close for the gap, which now runs from 35000.
        EXPECT_EQ(QorAD::prev_ad_time(), 35000);
        // The volume is put back to full even for the video, which did not report a start and so
        // did not mute anything.
        EXPECT_EQ(volumes.back(), 1.0);
        // A close that arrives after the attempt was given up must not run the handler a second
        // time.
        report(*admob, video ? "video_closed" : "closed");  // late
        EXPECT_EQ(ran, 1);
        relaunchFresh();
    }
}

TEST_F(AdvertNetworks, AVideoTheNetworkRefusesToPlayRunsTheHandlerAtOnce) {
    auto admob = network(ads::kAdmob, false, true);
    // The video is announced as available, yet the play call answers false. No close will follow,
    // so waiting for one would hold the game up until the time-out.
    admob->answers["PlayRewardVideo"] = false;
    launch(adServices(kAndroid), config(false));
    runMs = 5000;
    px::LogCapture log;
    AdHelper::showAd(handler());
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(QorAD::ading());
    EXPECT_FALSE(AdHelper::handlerPending());
    EXPECT_TRUE(log.contains("could not play"));
}

TEST_F(AdvertNetworks, OnlyAndroidForwardsTheLifecycleToItsNetworks) {
    for (const char* manufacturer : {kAndroid, kIOS}) {
        SCOPED_TRACE(manufacturer);
        const bool android = std::string(manufacturer) == kAndroid;
        network(ads::kAdmob, false);
        network(ads::kVungle, false);
        // The priority names Startapp, which is not on the device, and puts Vungle ahead of Admob;
        // forwarding follows this order and skips the missing network.
        launch(adServices(manufacturer), config(false, {"vungle", "startapp", "admob"}));
        // Drops the calls made during launch, so the journal holds only what the events below
        // cause.
        device.journal.clear();
        events.emit(px::AppEvent::Deactivate);
        events.emit(px::AppEvent::Deactivate);  // the activate listener stands in its place now
        // Brings back the listener that Deactivate replaced; the two swap places so that each
        // network hears the pairs in turn.
        events.emit(px::AppEvent::Activate);
        events.emit(px::AppEvent::Exiting);
        events.emit(px::AppEvent::Deactivate);  // every forwarder is gone
        const std::vector<std::string> expected = {
            std::string(ads::kVungle) + " onDeactivate", std::string(ads::kAdmob) + " onDeactivate",
            std::string(ads::kVungle) + " onActivate",   std::string(ads::kAdmob) + " onActivate",
            std::string(ads::kVungle) + " onExit",       std::string(ads::kAdmob) + " onExit"};
        // On iOS the same five events must leave the journal empty.
        EXPECT_EQ(device.journal, android ? expected : std::vector<std::string>{});
        relaunchFresh();
    }
}
