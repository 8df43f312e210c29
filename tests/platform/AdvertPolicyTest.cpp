// The game's advert policy: the levels' gate, the desktop, the regional gate
// with its location lookup against a local server, and the store pages.
#include "AdvertFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace platform;

using AdvertPolicy = AdvertFixture;

// With Linux as the manufacturer the advert layer steps aside: each show request runs its handler
// straight away and leaves nothing pending. The gate still reads as open.
TEST_F(AdvertPolicy, OnTheDesktopEveryHandlerRunsAtOnce) {
    auto admob = network(ads::kAdmob, true, true);  // even an extension that exists is not used
    launch(adServices("Linux"), config(false));
    runMs = 500000;
    AdHelper::showAd(handler());
    AdHelper::showAdAfterLevel(7, handler());
    // An empty handler is allowed and simply does nothing, hence a count of 2 after three
    // requests.
    AdHelper::showAd(nullptr);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(admob->calls.empty());
    EXPECT_FALSE(AdHelper::handlerPending());
    EXPECT_TRUE(AdHelper::adsAllowed());
}

// Online, levels 1 to 3 run the handler without an advert, and level 4 is the first that may show
// one. Offline the rule does not apply, so level 2 shows one.
TEST_F(AdvertPolicy, LevelsOneToThreeSkipTheGateOnlyWhileOnline) {
    struct Case {
        int level;
        bool online;
        bool advert;
    };
    const Case cases[] = {{1, true, false}, {3, true, false}, {4, true, true}, {15, true, true}, {2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.online ? " online" : " offline"));
        auto admob = network(ads::kAdmob, true);
        launch(adServices(kAndroid), config(c.online));
        // Far past the 160 s that the first online advert has to wait, so the level is what
        // decides.
        runMs = 500000;
        AdHelper::showAdAfterLevel(c.level, handler());
        EXPECT_EQ(ran, c.advert ? 0 : 1);
        // Counts the availability question and not the show: on a skipped level the networks are
        // not even asked.
        EXPECT_EQ(admob->callsNamed("InterstitialAvailable").size(), c.advert ? 1u : 0u);
        relaunchFresh();
    }
}

// The three channels look up where the device is and stay closed unless the answer places it
// elsewhere. CTC and CMCC are closed in Jiangsu, going by the region; HUAWEI is closed in
// Shenzhen, going by the city. Case does not matter, and no answer or an empty one counts as
// inside the region.
TEST_F(AdvertPolicy, RegionalChannelsShowAdvertsOnlyOutsideTheirRegion) {
    struct Case {
        const char* channel;
        int status;  // 0: nothing listens
        const char* answer;
        bool allowed;
    };
    const Case cases[] = {
        {"CTC", 200, R"({"region":"Jiangsu","city":"Nanjing"})", false},
        {"CTC", 200, R"({"region":"Beijing"})", true},
        {"CTC", 200, "", false},
        {"CTC", 0, "", false},
        {"CMCC", 200, R"({"region":"JIANGSU"})", false},
        {"CMCC", 200, R"({"region":"Shenzhen"})", true},
        {"CMCC", 0, "", false},
        {"HUAWEI", 200, R"({"city":"ShenZhen"})", false},
        {"HUAWEI", 200, R"({"region":"Jiangsu"})", true},
        {"HUAWEI", 200, "", false},
        {"HUAWEI", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.status) + " " + c.answer);
        auto admob = network(ads::kAdmob, true);
        auto s = adServices(kAndroid);
        s.http = client();
        if (c.status) {
            // Held by the fixture, so the server is still there when settle() lets the answer
            // arrive.
            server = std::make_unique<testsupport::TestHttpServer>();
            server->answer(c.status, c.answer, "application/json");
            s.ads.geoIpUrl = server->root() + "/json";
        } else {
            // Nothing listens on this port, so the connection fails and the lookup ends without an
            // answer.
            s.ads.geoIpUrl = "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/json";
        }
        px::LogCapture log;
        launch(s, config(false), c.channel);
        // Offline an advert may come at once, so neither the first wait nor the level rule affects
        // the result.
        runMs = 5000;
        EXPECT_FALSE(AdHelper::adsAllowed());  // closed until the answer
        AdHelper::showAd(handler());
        // A closed gate does not hold the game up: the handler runs without an advert.
        EXPECT_EQ(ran, 1);
        // Lets the lookup finish; until then its answer has not been taken in.
        settle();
        EXPECT_EQ(AdHelper::adsAllowed(), c.allowed);
        if (c.status) {
            // One lookup per launch, although an advert was requested in the meantime.
            ASSERT_EQ(server->requests().size(), 1u);
            EXPECT_EQ(server->requests()[0].method, "GET");
            EXPECT_EQ(server->requests()[0].path, "/json");
        }
        // A failed connection and an empty body are reported in the same way.
        if (c.status == 0 || !*c.answer) {
            EXPECT_TRUE(log.contains("no answer"));
        }
        // The same request as before the answer, so a different outcome comes from the gate alone.
        AdHelper::showAd(handler());
        EXPECT_EQ(admob->callsNamed("ShowAd").size(), c.allowed ? 1u : 0u);
        relaunchFresh();
    }
}

TEST_F(AdvertPolicy, OtherChannelsOpenTheGateAtOnceWithoutALookup) {
    auto s = adServices(kAndroid);
    s.http = client();
    // The address is valid but leads to a closed port: a lookup started by mistake would show up
    // as a pending request.
    s.ads.geoIpUrl = "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/json";
    launch(s, config(false), "GOOGLE");
    EXPECT_TRUE(AdHelper::adsAllowed());
    EXPECT_EQ(http->pending(), 0u);
}

TEST_F(AdvertPolicy, ARegionalChannelWithoutAUsableLookupAddressKeepsAdvertsOff) {
    // An address with another scheme, or with none, is refused during launch. The log names the
    // setting, and the gate stays closed because no answer can come.
    for (const char* url : {"", "ftp://geo.example/json", "geo.example/json"}) {
        SCOPED_TRACE(url);
        auto s = adServices(kAndroid);
        s.http = client();
        s.ads.geoIpUrl = url;
        // Created before launch(), where the message is written.
        px::LogCapture log;
        launch(s, config(false), "HUAWEI");
        EXPECT_TRUE(log.contains("GEOIP_URL"));
        EXPECT_FALSE(AdHelper::adsAllowed());
        relaunchFresh();
    }
}

// A null address in the table means that nothing may be opened. Samsung has a page for more apps
// but none for rating; the desktop on the GOOGLE channel has it the other way round.
TEST_F(AdvertPolicy, StorePagesFollowThePlatformAndChannel) {
    struct Case {
        const char* manufacturer;
        const char* channel;
        const char* rate;
        const char* moreApps;
    };
    const Case cases[] = {
        {kIOS, "GOOGLE", "https://store.example/ios/pellix4", "https://store.example/ios/developer"},
        {kAndroid, "GOOGLE", "https://store.example/google/pellix4", "https://store.example/google/developer"},
        {kAndroid, "SAMSUNG", nullptr, "samsungapps://SellerDetail/maker"},
        {kAndroid, "AMAZON", nullptr, nullptr},
        {kAndroid, "CTC", nullptr, nullptr},
        {kAndroid, "CMCC", nullptr, nullptr},
        {"Linux", "GOOGLE", "https://store.example/google/pellix4", nullptr},
        {"Linux", "STEAM", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.manufacturer) + " " + c.channel);
        launch(adServices(c.manufacturer), config(false), c.channel);
        // Forgets anything opened during launch, and the second clear separates the two calls, so
        // each is checked for exactly its own page.
        host.opened.clear();
        AdHelper::rateApp();
        EXPECT_EQ(host.opened, c.rate ? std::vector<std::string>{c.rate} : std::vector<std::string>{});
        host.opened.clear();
        QorAD::ShowMoreApps();
        EXPECT_EQ(host.opened, c.moreApps ? std::vector<std::string>{c.moreApps} : std::vector<std::string>{});
        relaunchFresh();
    }
}

TEST_F(AdvertPolicy, AStoreAddressLeftUnsetOpensNothingAndSaysWhichSetting) {
    auto s = adServices(kAndroid);
    // Only this address is emptied, so the log has to name the setting that belongs to it.
    s.ads.googleRateUrl.clear();
    launch(s, config(false));
    px::LogCapture log;
    AdHelper::rateApp();
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(log.contains("STORE_GOOGLE_RATE_URL"));
}

TEST_F(AdvertPolicy, DetachDropsThePendingHandlerAndALateLookupAnswer) {
    auto admob = network(ads::kAdmob, true);
    launch(adServices(kAndroid), config(false));
    runMs = 5000;
    AdHelper::showAd(handler());
    ASSERT_TRUE(AdHelper::handlerPending());
    // Queued but not yet delivered: the close reaches the layer after detach(), when there is no
    // handler left to run.
    admob->queueStatus(QorAD::STATUS_CODE, "closed");
    Qor::detach();
    turn();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(AdHelper::handlerPending());
    // Detaching also takes the layer's own listeners off the application events.
    EXPECT_EQ(events.listenerCount(), 0u);

    auto s = adServices(kAndroid);
    s.http = client();
    server = std::make_unique<testsupport::TestHttpServer>();
    server->answer(200, R"({"region":"Beijing"})");
    // Beijing would open the gate for CTC, as the table of regional cases shows, so a gate that
    // stays closed proves the late answer was dropped.
    s.ads.geoIpUrl = server->root() + "/json";
    launch(s, config(false), "CTC");
    Qor::detach();
    // Waits for the request itself to end; checking earlier would pass simply because nothing had
    // arrived.
    ASSERT_TRUE(testsupport::pumpUntil(*http, [this] { return http->pending() == 0; }));
    EXPECT_FALSE(AdHelper::adsAllowed());
}

TEST(AdSettings, ReadsEveryValueFromTheSettingsAndKeepsAUsableTimeOut) {
    px::Settings settings;
    settings.set("AD_IOS_ADMOB_UNIT", "unit-1");
    settings.set("AD_ANDROID_CHARTBOOST_SIGNATURE", ads::kSignature);
    settings.set("AD_ANDROID_ADCOLONY_V4VC_ZONE", "zone-v");
    settings.set("STORE_SAMSUNG_MORE_APPS_URL", "samsungapps://SellerDetail/maker");
    settings.set("GEOIP_URL", "https://geo.example/json");
    settings.set("AD_CLOSE_TIMEOUT", "45");
    const AdSettings a = AdSettings::fromSettings(settings);
    EXPECT_EQ(a.ios.admobUnit, "unit-1");
    // The iOS unit was set and the Android one was not: a value for one system does not spill over
    // to the other.
    EXPECT_TRUE(a.android.admobUnit.empty());
    EXPECT_EQ(a.android.chartboostSignature, ads::kSignature);
    EXPECT_EQ(a.android.adcolonyV4vcZone, "zone-v");
    EXPECT_EQ(a.samsungMoreAppsUrl, "samsungapps://SellerDetail/maker");
    EXPECT_EQ(a.geoIpUrl, "https://geo.example/json");
    EXPECT_EQ(a.closeTimeoutSeconds, 45);

    // Zero, a negative number, a word and a non-number each fall back to 90 seconds with a log
    // line naming the setting. A time-out of nan would compare false with any elapsed time, so an
    // advert that does not close could wait for good.
    for (const char* bad : {"0", "-3", "soon", "nan"}) {
        settings.set("AD_CLOSE_TIMEOUT", bad);
        px::LogCapture log;
        EXPECT_EQ(AdSettings::fromSettings(settings).closeTimeoutSeconds, 90) << bad;
        EXPECT_TRUE(log.contains("AD_CLOSE_TIMEOUT")) << bad;
    }
}
