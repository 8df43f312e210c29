// The start-up gate: the configuration request, what its answer does, the
// alerts it shows and the facts read at class start-up.
#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/AppConfig.h"
#include "platform/QorServer.h"
#include "platform/util/Base64Util.h"

using namespace platform;
using nlohmann::json;

namespace {

// Undoes form encoding: "%2B" becomes '+' and a bare '+' becomes a space. An escape needs two
// characters after the percent sign, so a cut-off "%2" at the end is copied as it stands, while
// "%zz" makes std::stoi throw and fails the test.
std::string percentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            // A Base64 '+' sent unescaped turns into a space here, and the strict decoder then
            // refuses it, so the client has to send it as "%2B".
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}

// The request object a form body carries, read as strictly as the server
// must: exactly one field, jsonData, holding strict Base64 of JSON.
json requestObjectOf(const std::string& body) {
    const std::string prefix = "jsonData=";
    // rfind from position 0 can match only at the very start, which makes this a starts-with
    // check. The checks here are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(body.rfind(prefix, 0), 0u) << body;
    // '&' separates form fields and is not in the Base64 alphabet, so finding one means a second
    // field.
    EXPECT_EQ(body.find('&'), std::string::npos) << body;
    std::string bytes;
    EXPECT_TRUE(Base64Util::decodeBytes(percentDecode(body.substr(prefix.size())), bytes));
    // With exceptions off, bad JSON comes back as a discarded value instead of throwing from the
    // parse.
    return json::parse(bytes, nullptr, false);
}

} // namespace

using Gate = PlatformFixture;

TEST_F(Gate, SendsOneConfigurationRequestInTheAgreedForm) {
    auto s = services();
    withServer(s, 200, "{}");
    startUp(s);
    EXPECT_EQ(started, 1);
    const auto requests = server->requests();
    // Fatal, because the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/app_configV5.php");
    // The target is the path plus its query; the path checked above leaves the query out.
    EXPECT_EQ(requests[0].target, "/app_configV5.php?r=1700000000000");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    // Objects compare by content, so the order of the keys does not matter, but a missing or an
    // extra key fails.
    EXPECT_EQ(requestObjectOf(requests[0].body),
              json({{"appid", "cn.qorvane.pellix4"}, {"version", "1.2.0"}, {"gateway", "GOOGLE"}}));
}

// The entry asks for "GOOGLE", yet both the request and Qor::channel() must say "APPStore": the
// manufacturer text wins over the channel that was set.
TEST_F(Gate, OnIOSTheGatewayIsTheAppStoreWhateverTheEntrySet) {
    auto s = services("iOS 17.1");
    withServer(s, 200, "{}");
    startUp(s, "GOOGLE");
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(requestObjectOf(server->requests()[0].body)["gateway"], "APPStore");
    EXPECT_EQ(Qor::channel(), "APPStore");
}

// Whatever goes wrong with the answer, the configuration is empty and the
// game starts, once.
TEST_F(Gate, UnusableAnswersGiveAnEmptyConfigurationAndStartOnce) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        // The root is pointed at a closed port, so this case's server sees no request at all.
        bool refused;
        bool hang;
    };
    // The error page and the unanswered body would both count as online if they were used, so
    // these rows prove that the status code and the missing answer decide, not the text. The list
    // is valid JSON but not an object, and the object inside it must not be picked up.
    const Case cases[] = {
        {"empty", 200, "", false, false},
        {"not json", 200, "not json", false, false},
        {"a list", 200, "[1, 2, {\"status\": \"online\"}]", false, false},
        {"server error page", 500, "{\"status\":\"online\",\"latest\":{\"version\":\"9\"}}", false, false},
        {"refused port", 200, "", true, false},
        {"never answers", 200, "{\"status\":\"online\"}", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and lives through the whole loop, so each case has to
        // clear it.
        started = 0;
        auto s = services();
        withServer(s, c.status, c.body);
        if (c.hang) server->hang();
        // Comes after withServer, so that this root is the one startUp uses.
        if (c.refused) s.serverRoot = "http://127.0.0.1:" + std::to_string(testsupport::closedPort());
        px::LogCapture log;
        startUp(s);
        // The server is released and the loop settled before anything is checked. An answer that
        // arrives after the game has started would then show up as a second start or as an online
        // state.
        server->release();
        settle();
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(AppConfig::isOnline());
        EXPECT_FALSE(AppConfig::updateAvailable());
        EXPECT_EQ(AppConfig::error(), "");
        // Eight is the size of the list that stands when the answer brings no usable "adpriority".
        EXPECT_EQ(AppConfig::adPriority().size(), 8u);
        // At most one, not exactly one, since the refused port leaves the server with none. Two
        // would mean that the request was repeated.
        EXPECT_LE(server->requests().size(), 1u);
        // Ends this attachment, so that the next case's start is a first one and not a repeat.
        Qor::detach();
    }
}

// Nothing turns the loop between Init and the checks, so the callback can only have run inside
// Init itself.
TEST_F(Gate, WithoutAServerTheGameStartsBeforeInitReturns) {
    for (const char* root : {"", "ftp://example.org/config"}) {
        SCOPED_TRACE(root);
        started = 0;
        auto s = services();
        s.serverRoot = root;
        // The client is still supplied here, so the missing request comes from the root and not
        // from the lack of a client.
        s.http = client();
        px::LogCapture log;
        Qor::attach(s);
        Qor::setChannel("GOOGLE");
        Qor::Init([this] { ++started; });
        EXPECT_EQ(started, 1);
        EXPECT_EQ(http->pending(), 0u);
        // An empty root is an accepted way to run without a server and stays quiet; a root that is
        // set but not usable is logged. So "" expects no line and the ftp address expects one.
        EXPECT_EQ(log.contains("SERVER_ROOT"), *root != '\0');
        Qor::detach();
    }
}

// Without a server the first Init starts the game at once, so the counter is already 1 when the
// second call comes.
TEST_F(Gate, ASecondInitIsIgnored) {
    Qor::attach(services());
    Qor::Init([this] { ++started; });
    // Created after the first Init, so the line about "twice" can only come from the second.
    px::LogCapture log;
    // Adds 10 rather than 1, so a wrongly run second callback would show as 11.
    Qor::Init([this] { started += 10; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(log.contains("twice"));
}

// The alert holds the start back: the counter stays 0 while it is up and becomes 1 only once its
// single button is chosen. The texts name the application id, the gateway and the version that the
// request carried.
TEST_F(Gate, ConfigurationErrorsAlertWithTheirTextsAndGoOnAfterOK) {
    struct Case {
        const char* err;
        std::string message;
    };
    const Case cases[] = {
        {"app not found.", "服务器未配置此应用，请联系运营人员配置:cn.qorvane.pellix4"},
        {"version of gateway not found.", "服务器未配置此应用在GOOGLE上的版本1.2.0，请联系运营人员配置!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        started = 0;
        // The services take a plain pointer to this local, so Qor is detached at the end of the
        // pass, before the presenter goes away.
        fakes::FakeAlertPresenter dialogs;
        auto s = services();
        s.alerts = &dialogs;
        // The update is never looked at after an error.
        withServer(s, 200, json({{"err", c.err}, {"latest", {{"version", "2.0"}}}}).dump());
        startUp(s);
        // Fatal, because the lines below read the first alert.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "错误");
        EXPECT_EQ(dialogs.shown[0].message, c.message);
        EXPECT_EQ(dialogs.shown[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(started, 0);
        dialogs.choose(0);
        EXPECT_EQ(started, 1);
        // Version 2.0 is newer than the running 1.2.0, so an opened page here would mean that the
        // update had been offered after all.
        EXPECT_TRUE(host.opened.empty());
        Qor::detach();
    }
}

// On a device the update alert goes to the device-services extension; its
// click, a later loop turn, decides.
TEST_F(Gate, UpdatesOnAndroidOfferTheirButtonsAndOutcomes) {
    struct Case {
        const char* name;
        json latest;
        bool chinese;
        std::vector<std::string> args;  // what "NativeAlert" receives
        // The index of the clicked button, as text.
        const char* click;
        bool opens;
        bool starts;
    };
    const json optional = {{"version", "2.0"}, {"url", "https://example.org/new"}, {"desc", "Faster"}};
    // Only the text "true" makes an update required and takes the Cancel button away. The JSON
    // boolean true does not count, so that row still expects both buttons.
    json required = optional;
    required["required"] = "true";
    json booleanRequired = optional;
    booleanRequired["required"] = true;
    // The empty url and desc make the fallbacks show: the page comes from "appurl" and the
    // description from a built-in text in the alert's language.
    const json bare = {{"version", "2.1"}, {"url", ""}, {"desc", ""}, {"required", "true"}};
    const Case cases[] = {
        {"required", required, false, {"New version available:2.0", "Faster", "Update"}, "0", true, false},
        {"optional, update", optional, false, {"New version available:2.0", "Faster", "Update", "Cancel"}, "0", true, false},
        {"optional, later", optional, false, {"New version available:2.0", "Faster", "Update", "Cancel"}, "1", false, true},
        {"boolean true is optional", booleanRequired, false,
         {"New version available:2.0", "Faster", "Update", "Cancel"}, "1", false, true},
        {"chinese optional", optional, true, {"发现新版本：2.0", "Faster", "更新", "稍后"}, "1", false, true},
        {"defaults", bare, false, {"New version available:2.1", "Optmized", "Update"}, "0", true, false},
        {"chinese defaults", bare, true, {"发现新版本：2.1", "优化", "更新"}, "0", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started = 0;
        // The opened pages and the device belong to the fixture too; without a reset, the page
        // opened by one case would count against the next.
        host.opened.clear();
        device = {};
        // Added before startUp, so that the extension is there when the alert is raised.
        auto native = device.add("cn.Qorvane.ext.Native");
        auto s = services("Android Linux");
        if (c.chinese) s.device.languages = {"zh-CN", "en"};
        withServer(s, 200, json({{"status", "online"}, {"latest", c.latest}, {"appurl", "https://example.org/app"}}).dump());
        startUp(s);
        // The arguments are the title, the description and then the button labels in order. The
        // click's number counts from the first label, so "0" is Update and "1" is Cancel.
        const auto alerts = native->callsNamed("NativeAlert");
        ASSERT_EQ(alerts.size(), 1u);
        std::vector<std::string> args;
        for (const auto& a : alerts[0].args) args.push_back(textOf(a));
        EXPECT_EQ(args, c.args);
        // Nothing has been clicked yet, so the game must still be waiting.
        EXPECT_EQ(started, 0);

        // Queued first and delivered separately, so the click arrives after the call that showed
        // the alert has returned, as on a device.
        native->queueStatus("CLICK", c.click);
        native->deliverQueued();
        const std::string url = c.latest["url"] == "" ? "https://example.org/app" : "https://example.org/new";
        // A click does one thing or the other: Update opens the page and leaves the game
        // unstarted, Cancel starts the game and opens nothing.
        EXPECT_EQ(host.opened, c.opens ? std::vector<std::string>{url} : std::vector<std::string>{});
        EXPECT_EQ(started, c.starts ? 1 : 0);
        Qor::detach();
    }
}

// Headless, the desktop keeps the rule of taking the first button: an
// update opens its page and the game does not start.
TEST_F(Gate, HeadlessDesktopAlertsTakeTheirFirstButton) {
    // Two ways to be headless: no presenter at all, and a presenter that says it cannot show. Both
    // must end the same way.
    for (const bool presenterDeclines : {false, true}) {
        SCOPED_TRACE(presenterDeclines);
        started = 0;
        host.opened.clear();
        fakes::FakeAlertPresenter dialogs;
        dialogs.canShow = false;
        auto s = services();
        if (presenterDeclines) s.alerts = &dialogs;
        withServer(s, 200, R"({"latest":{"version":"2","url":"https://example.org/new"}})");
        startUp(s);
        EXPECT_EQ(host.opened, std::vector<std::string>{"https://example.org/new"});
        EXPECT_EQ(started, 0);
        Qor::detach();
    }
}

// Only a well-formed version newer than the running one (1.2.0) makes an
// update offer. Anything else under "latest" is ignored with one line and the
// game starts, even headless, where an alert's first button is taken.
TEST_F(Gate, OnlyAWellFormedNewerVersionIsAnUpdateOffer) {
    struct Case {
        const char* name;
        json latest;
        bool offered;
    };
    // Versions compare part by part as numbers. 1.10 is newer than 1.2.0 because 10 is more than
    // 2, though as text it would sort lower; 1.1.99 is older because its second part is already
    // smaller. A missing part counts as zero, so 1.2 equals 1.2.0, and leading zeros drop out, so
    // 01.02.01 is 1.2.1.
    const Case cases[] = {
        {"no version", json::object(), false},
        {"junk fields", {{"foo", 1}, {"bar", {1, 2}}, {"url", 7}}, false},
        {"no version at all", {{"version", "junk"}}, false},
        {"a list", {{"version", json::array({2})}}, false},
        {"a trailing dot", {{"version", "2."}}, false},
        {"a negative number", {{"version", -2}}, false},
        {"the running version", {{"version", "1.2.0"}}, false},
        {"the running version, shorter", {{"version", "1.2"}}, false},
        {"older", {{"version", "1.1.99"}}, false},
        {"newer by a minor number", {{"version", "1.10"}}, true},
        {"newer, as a JSON number", {{"version", 2}}, true},
        {"newer, with leading zeros", {{"version", "01.02.01"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started = 0;
        host.opened.clear();
        auto s = services();
        json latest = c.latest;
        // An offered update needs a page, since the headless first button opens it and that is how
        // the offer is seen.
        if (c.offered) latest["url"] = "https://example.org/new";
        withServer(s, 200, json({{"latest", latest}}).dump());
        px::LogCapture log;
        startUp(s);
        if (c.offered) {
            EXPECT_EQ(host.opened, std::vector<std::string>{"https://example.org/new"});
            EXPECT_EQ(started, 0);
            // A valid offer is not worth a log line; only an ignored "latest" is reported.
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(host.opened.empty());
            EXPECT_EQ(started, 1);
            EXPECT_FALSE(AppConfig::updateAvailable());
            // Exactly one line, and fatal, because the next check prints the first line when it
            // fails.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains("no update is offered")) << log.lines()[0];
        }
        Qor::detach();
    }
}

// An update without "required" has Cancel as its second button, so choosing index 1 starts the
// game and opens no page.
TEST_F(Gate, ADesktopDialogLetsThePlayerDeclineTheUpdate) {
    fakes::FakeAlertPresenter dialogs;
    auto s = services();
    s.alerts = &dialogs;
    withServer(s, 200, R"({"latest":{"version":"2","url":"https://example.org/new"}})");
    startUp(s);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"Update", "Cancel"}));
    dialogs.choose(1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(host.opened.empty());
}

// The empty url falls back to "appurl", which here has the file scheme. The headless alert takes
// Update, the address is refused with a log line, and the game still does not start, because
// Update was the choice.
TEST_F(Gate, UpdateAddressesOtherThanWebPagesAreNotOpened) {
    auto s = services();
    withServer(s, 200, R"({"latest":{"version":"2","url":""},"appurl":"file:///home/player/.bashrc"})");
    px::LogCapture log;
    startUp(s);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(log.contains("not an http or https address"));
    EXPECT_EQ(started, 0);
}

// The application id as the server knows it: the packager's prefix and the
// build's suffixes come off.
TEST_F(Gate, ApplicationIdLosesPackagingPrefixAndBuildSuffixes) {
    // The prefix comes off only at the start, so "cn.pkg.game" keeps its middle part, and a suffix
    // only at the end, so ".debug.more" stays. The order matters: ".egame" is tried before
    // ".debug". From ".debug.egame" both therefore go, while ".egame.debug" loses only ".debug".
    // An id that is nothing but the prefix becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"pkg.cn.qorvane.game.debug", "cn.qorvane.game"},
        {"cn.qorvane.game.debug.more", "cn.qorvane.game.debug.more"},
        {"cn.qorvane.game.debug.egame", "cn.qorvane.game"},
        {"cn.qorvane.game.egame.debug", "cn.qorvane.game.egame"},
        {"cn.qorvane.game.underground", "cn.qorvane.game"},
        {"cn.pkg.game", "cn.pkg.game"},
        {"pkg.", ""},
        {"", ""},
    };
    for (const auto& [id, expected] : cases) {
        auto s = services();
        s.device.packagingPrefix = "pkg.";
        s.device.descriptor.id = id;
        // Each attach reads the descriptor afresh, so no detach is needed between the ids.
        Qor::attach(s);
        EXPECT_EQ(Qor::AppID(), expected) << id;
    }
}

// The fallback runs both ways: an empty label takes the number and an empty number takes the
// label. When both are set, neither touches the other.
TEST_F(Gate, VersionLabelAndNumberStandInForEachOther) {
    struct Case {
        const char* label;
        const char* number;
        const char* expectLabel;
        const char* expectNumber;
    };
    const Case cases[] = {{"", "1.4", "1.4", "1.4"}, {"Spring", "", "Spring", "Spring"}, {"Spring", "1.4", "Spring", "1.4"}};
    for (const Case& c : cases) {
        auto s = services();
        s.device.descriptor.versionLabel = c.label;
        s.device.descriptor.versionNumber = c.number;
        Qor::attach(s);
        EXPECT_EQ(Qor::AppVersionLable(), c.expectLabel);
        EXPECT_EQ(Qor::AppVersionNumber(), c.expectNumber);
    }
}

TEST_F(Gate, LocalisedNamesFollowTheSystemLanguage) {
    // Two entries are English, "en" and "en-GB", so the rows can tell which one wins. The escaped
    // ampersand must come out as a plain one.
    const std::string name =
        "<name><text xml:lang=\"en\">Pellix</text><text xml:lang=\"zh-CN\">小球</text><text xml:lang=\"en-GB\">"
        "Pellix &amp; Co</text></name>";
    struct Case {
        std::string name;
        std::vector<std::string> languages;
        std::string expected;
    };
    // Matching goes by language and not region, so zh-TW finds the zh-CN entry. A language without
    // an entry, or an empty list, falls back to English. With no English entry either, or with
    // text that is not such a markup, the name is returned unchanged.
    const Case cases[] = {
        {name, {"zh-TW"}, "小球"},
        {name, {"de", "zh"}, "Pellix & Co"},  // only the first language counts; the last English entry wins
        {name, {}, "Pellix & Co"},
        {"<name><text xml:lang=\"fr\">Pellix FR</text></name>", {"en"}, "<name><text xml:lang=\"fr\">Pellix FR</text></name>"},
        {"Plain <b>", {"zh"}, "Plain <b>"},
    };
    for (const Case& c : cases) {
        auto s = services();
        s.device.languages = c.languages;
        s.device.descriptor.name = c.name;
        Qor::attach(s);
        EXPECT_EQ(Qor::AppName(), c.expected);
    }
}

// The text is searched for a platform name, so version numbers and further words do no harm.
// "Android Linux" is Android, while plain "Linux" sets no flag. Only iOS and Android count as
// supported.
TEST_F(Gate, PlatformFlagsComeFromTheManufacturerText) {
    struct Case {
        const char* manufacturer;
        bool ios, android, mac, windows;
    };
    const Case cases[] = {{"Linux", false, false, false, false},
                          {"Android Linux", false, true, false, false},
                          {"iOS 17", true, false, false, false},
                          {"Macintosh", false, false, true, false},
                          {"Windows 11", false, false, false, true}};
    for (const Case& c : cases) {
        Qor::attach(services(c.manufacturer));
        EXPECT_EQ(Qor::IsIOS(), c.ios) << c.manufacturer;
        EXPECT_EQ(Qor::IsAndroid(), c.android) << c.manufacturer;
        EXPECT_EQ(Qor::IsMac(), c.mac) << c.manufacturer;
        EXPECT_EQ(Qor::IsWindows(), c.windows) << c.manufacturer;
        EXPECT_EQ(Qor::isSupported(), c.ios || c.android) << c.manufacturer;
    }
}

using Configuration = PlatformFixture;

TEST_F(Configuration, OnlyOnlineAndDevelopCountAsOnline) {
    Qor::attach(services());
    // The match is exact and minds the case, and a boolean is not a status. The online rows come
    // first, so a state left over from an earlier answer would fail the rows after them.
    const std::pair<const char*, bool> cases[] = {
        {R"({"status":"online"})", true}, {R"({"status":"develop"})", true}, {R"({"status":"ONLINE"})", false},
        {R"({"status":"offline"})", false}, {R"({"status":true})", false},   {"{}", false},
        {"", false},
    };
    for (const auto& [answer, online] : cases) {
        px::LogCapture quiet;
        AppConfig::takeAnswer(answer);
        EXPECT_EQ(AppConfig::isOnline(), online) << answer;
    }
}

TEST_F(Configuration, ServerTimeRunsOnFromTheAnswer) {
    Qor::attach(services());
    // The running time when the answer is taken is the base: 2500 ms later, the server's
    // 1600000000000 must read 1600000002500.
    runMs = 5000;
    AppConfig::takeAnswer(R"({"servertime":"1600000000000"})");
    runMs = 7500;
    EXPECT_EQ(AppConfig::serverTime(), 1600000002500.0);
    EXPECT_EQ(Qor::ServerTime(), 1600000002500.0);

    // The same time as a number instead of text. It is taken at 7500 and read at 7500, so nothing
    // has elapsed and the old base of 5000 must be gone.
    AppConfig::takeAnswer(R"({"servertime":1600000000000})");
    EXPECT_EQ(AppConfig::serverTime(), 1600000000000.0);

    // Without a usable time the clock runs on from kClockMs instead. Each answer is taken at 7500
    // and read at 8000, which gives the 500, and the running time is then set back for the next
    // one.
    for (const char* answer : {"{}", R"({"servertime":"soon"})", R"({"servertime":""})", R"({"servertime":[1]})"}) {
        px::LogCapture quiet;
        AppConfig::takeAnswer(answer);
        runMs = 8000;
        EXPECT_EQ(AppConfig::serverTime(), kClockMs + 500) << answer;
        runMs = 7500;
    }
}

TEST_F(Configuration, ValuesOfTheWrongTypeReadAsMissingAndAreReported) {
    Qor::attach(services());
    px::LogCapture log;
    // A number is accepted where text is expected, so "appurl" reads as "5", but inside
    // "adpriority" the 7 is dropped and the two names around it stay in order. "latest" is not an
    // object here, so latestUrl is empty and does not fall back to "appurl".
    AppConfig::takeAnswer(R"({"err":{"code":1},"status":["online"],"latest":"2.0","appurl":5,
                              "adpriority":["admob",7,"vungle"]})");
    EXPECT_EQ(AppConfig::error(), "");
    EXPECT_FALSE(AppConfig::isOnline());
    EXPECT_FALSE(AppConfig::updateAvailable());
    EXPECT_EQ(AppConfig::latestUrl(), "");
    EXPECT_EQ(AppConfig::appURL(), "5");
    EXPECT_EQ(AppConfig::adPriority(), (std::vector<std::string>{"admob", "vungle"}));
    EXPECT_TRUE(log.contains("\"err\""));
    EXPECT_TRUE(log.contains("\"latest\""));
    EXPECT_TRUE(log.contains("adpriority"));

    // Now "latest" is an object, so its null url does fall back to "appurl". The number 2 serves
    // as a version, 1 is not the text "true" and so does not make the update required, and a bare
    // string for "adpriority" leaves the list of eight.
    AppConfig::takeAnswer(R"({"latest":{"version":2,"url":null,"desc":["x"],"required":1},"adpriority":"admob",
                              "appurl":"https://example.org/app"})");
    EXPECT_TRUE(AppConfig::updateAvailable());
    EXPECT_EQ(AppConfig::latestVersion(), "2");
    EXPECT_EQ(AppConfig::latestUrl(), "https://example.org/app");
    EXPECT_EQ(AppConfig::latestDesc(), "");
    EXPECT_FALSE(AppConfig::updateRequired());
    EXPECT_EQ(AppConfig::adPriority().size(), 8u);
}
