// The extension registry and the device-services bridge, on fake devices.
#include <ctime>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/helper/NativeHelper.h"
#include "platform/util/ExtensionManager.h"

using namespace platform;

namespace {
// Checks how the layer finds its native extensions and how alerts and device queries pass through
// them. FakeDevice records each id it is asked for and hands out FakeExtension objects, which
// record their calls and return preset answers. Status events wait in a queue until deliverQueued,
// so a test decides when a click arrives. The registry's requests are compared with this list
// element by element, so the order of the ids counts as well.
const std::vector<std::string> kIds = {
    "cn.QorvaneAD.ext.Adcolony", "cn.QorvaneAD.ext.Admob",    "cn.QorvaneAD.ext.Chartboost",
    "cn.QorvaneAD.ext.Inmobi",   "cn.QorvaneAD.ext.Startapp", "cn.QorvaneAD.ext.Vungle",
    "cn.QorvaneAD.ext.Facebook", "cn.Qorvane.ext.GameCenter", "cn.Qorvane.ext.GooglePlay",
    "cn.Qorvane.ext.Facebook",   "cn.Qorvane.ext.AmazonLogin", "cn.Qorvane.ext.CTCLogin",
    "cn.Qorvane.ext.MP3",        "cn.Qorvane.ext.Native",     "cn.Qorvane.ext.Tracker",
};

// Turns each argument into text, so that flags and numbers can be compared as well, such as "true"
// or "2".
std::vector<std::string> texts(const fakes::Call& call) {
    std::vector<std::string> out;
    for (const auto& a : call.args) out.push_back(textOf(a));
    return out;
}
} // namespace

using Registry = PlatformFixture;

TEST_F(Registry, IsFilledOnceExceptForDebuggingBuildsOffTheDevices) {
    struct Case {
        const char* manufacturer;
        bool debug;
        bool filled;
    };
    // Only debugging builds on "Macintosh" and "Linux" stay unfilled. "Android Linux" contains
    // "Linux" but counts as a device, so a plain search for that word would not do.
    const Case cases[] = {{"Macintosh", true, false}, {"Linux", true, false},  {"Linux", false, true},
                          {"Android Linux", true, true}, {"iOS", true, true}, {"Windows", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.manufacturer) + (c.debug ? " debug" : ""));
        // Empties the extensions and the list of ids asked for. The object is assigned in place,
        // so pointers to it and to its journal stay valid.
        device = {};
        auto admob = device.add("cn.QorvaneAD.ext.Admob");
        auto s = services(c.manufacturer);
        s.device.debugBuild = c.debug;
        // There is no detach between the cases, so attaching has to start from an empty registry;
        // otherwise the later cases would find it filled and ask for nothing.
        Qor::attach(s);
        Qor::setChannel("GOOGLE");
        EXPECT_EQ(ExtensionManager::filled(), c.filled);
        EXPECT_EQ(device.asked, c.filled ? kIds : std::vector<std::string>{});
        EXPECT_EQ(ExtensionManager::ad_admob(), c.filled ? admob : nullptr);
        // Asked for but not on the device: the entry is null, and the registry still counts as
        // filled.
        EXPECT_EQ(ExtensionManager::native(), nullptr);
        ExtensionManager::init();  // never twice
        EXPECT_EQ(device.asked.size(), c.filled ? kIds.size() : 0u);
    }
}

using Bridge = PlatformFixture;

TEST_F(Bridge, AlertClicksRunTheChosenActionOnceAndEndTheAlert) {
    auto native = device.add("cn.Qorvane.ext.Native");
    Qor::attach(services("Android Linux"));
    std::vector<std::string> ran;
    // The name is copied into the action, which may run long after this call; the list is shared,
    // so it shows the order and the number of runs.
    const auto action = [&](std::string name) { return [&ran, name] { ran.push_back(name); }; };

    // One button: three arguments.
    Qor::NativeAlert("T", "M", "OK", action("ok"));
    ASSERT_EQ(native->calls.size(), 1u);
    EXPECT_EQ(texts(native->calls[0]), (std::vector<std::string>{"T", "M", "OK"}));
    native->queueStatus("PROGRESS", "0");  // another code: ignored, still listening
    native->deliverQueued();
    EXPECT_TRUE(ran.empty());
    native->queueStatus("CLICK", "0");
    native->queueStatus("CLICK", "0");  // the alert is over: heard by nobody
    native->deliverQueued();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});

    // A second alert before the first one's click takes over its actions.
    ran.clear();
    Qor::NativeAlert("A", "first", "Yes", action("first yes"), std::string("No"), action("first no"));
    Qor::NativeAlert("B", "second", "Go", action("second go"), std::string("Stay"), action("second stay"));
    EXPECT_EQ(texts(native->calls.back()), (std::vector<std::string>{"B", "second", "Go", "Stay"}));
    // Level "0" means the first button and "1" the second, so this click would be "first no" if
    // the first alert still held its actions.
    native->queueStatus("CLICK", "1");
    native->deliverQueued();
    EXPECT_EQ(ran, std::vector<std::string>{"second stay"});

    // A level other than "0" or "1" runs nothing but still ends the alert.
    ran.clear();
    Qor::NativeAlert("C", "odd", "Yes", action("yes"), std::string("No"), action("no"));
    native->queueStatus("CLICK", "2");
    // This would run "yes" if the odd level had left the alert open.
    native->queueStatus("CLICK", "0");
    native->deliverQueued();
    EXPECT_TRUE(ran.empty());
}

TEST_F(Bridge, AnAlertOpenedByAClickKeepsItsOwnActions) {
    auto native = device.add("cn.Qorvane.ext.Native");
    Qor::attach(services("Android Linux"));
    int secondRan = 0;
    // The first alert has to be over before its action runs. If it were cleared afterwards, the
    // actions the second alert has just set would be lost, and its click would do nothing.
    Qor::NativeAlert("first", "m", "Next", [&] { Qor::NativeAlert("second", "m", "OK", [&] { ++secondRan; }); });
    native->queueStatus("CLICK", "0");
    native->deliverQueued();
    EXPECT_EQ(native->callsNamed("NativeAlert").size(), 2u);
    native->queueStatus("CLICK", "0");
    native->deliverQueued();
    EXPECT_EQ(secondRan, 1);
}

TEST_F(Bridge, AlertsOnADeviceWithoutTheExtensionFallBack) {
    Qor::attach(services("Android Linux"));
    int first = 0;
    px::LogCapture log;
    // With neither an extension nor a callback, the first button's action runs at once, as if it
    // had been pressed, and the log says why.
    Qor::NativeAlert("T", "M", "OK", [&] { ++first; }, std::string("Cancel"), {});
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(log.contains("extension is missing"));

    std::string heard;
    Qor::messageCallBack = [&](const std::string& message, Qor::Action, Qor::Action) { heard = message; };
    Qor::NativeAlert("T", "by the callback", "OK", [&] { ++first; });
    EXPECT_EQ(heard, "by the callback");
    // Still 1: with a callback set, the alert is handed over to it and the action is not run as
    // well.
    EXPECT_EQ(first, 1);
}

TEST_F(Bridge, DeviceFactsFallBackWithoutTheExtension) {
    auto s = services("Android Linux");
    s.device.languages = {"zh-CN"};
    Qor::attach(s);
    EXPECT_EQ(NativeHelper::netType(), "wifi");
    // Taken from the region of the first language, "zh-CN".
    EXPECT_EQ(NativeHelper::countryCode(), "CN");
    px::LogCapture log;
    NativeHelper::nativeTrace("traced");
    EXPECT_TRUE(log.contains("traced"));
    // Nothing is checked for these two calls; they only have to return without an extension, the
    // note even without a time.
    NativeHelper::vibrate(3);
    NativeHelper::nativeNote("note", std::nullopt, 0);
    // The registry is filled once per attachment, so the extension added next is found only after
    // attaching again.
    Qor::detach();

    auto native = device.add("cn.Qorvane.ext.Native");
    native->answers["NetType"] = std::string("mobile");
    native->answers["CountryCode"] = std::string("DE");
    Qor::attach(services("Android Linux"));
    EXPECT_EQ(NativeHelper::netType(), "mobile");
    EXPECT_EQ(NativeHelper::countryCode(), "DE");
    NativeHelper::vibrate(3);
    NativeHelper::nativeLoading(true, "Wait");
    EXPECT_EQ(native->callsNamed("Vibrate").size(), 1u);
    EXPECT_EQ(texts(native->callsNamed("NativeLoading")[0]), (std::vector<std::string>{"true", "Wait"}));
    Qor::detach();

    // Off the devices the net type is never asked.
    Qor::attach(services("Linux"));
    // The fake is still on the device and would answer "mobile", so "wifi" shows that its answer
    // is not used.
    EXPECT_EQ(NativeHelper::netType(), "wifi");
}

TEST_F(Bridge, NotesWriteTheMonthCountingFromZeroAndOnlyOnIOS) {
    auto native = device.add("cn.Qorvane.ext.Native");
    std::tm january{};
    january.tm_year = 2024 - 1900;
    january.tm_mon = 0;
    january.tm_mday = 5;
    january.tm_hour = 7;
    january.tm_min = 3;
    // Lets mktime work out whether summer time applies. It reads the fields as local time, so the
    // expected text is the same in whichever zone the test runs.
    january.tm_isdst = -1;
    const double ms = double(std::mktime(&january)) * 1000.0;

    Qor::attach(services("Android Linux"));
    NativeHelper::nativeNote("x", ms, 1);
    // The extension is present, so the platform alone keeps the note from being sent.
    EXPECT_TRUE(native->calls.empty());
    Qor::detach();

    Qor::attach(services("iOS 17"));
    NativeHelper::nativeNote("Come back", ms, 2);
    ASSERT_EQ(native->calls.size(), 1u);
    // January is written as "00" while the day counts from one, giving "2024:00:05".
    EXPECT_EQ(texts(native->calls[0]), (std::vector<std::string>{"Come back", "2024:00:05 07:03:00", "2"}));
}

// The hardware address: the extension's when usable, else the first active
// interface's with a real address, else a fresh identifier.
TEST_F(Bridge, MacAddressTakesTheFirstUsableSource) {
    // Each of the first three entries fails in one way: "lo" has an all-zero address, "eth0" is
    // not active and "wlan0" has no address. That leaves "eth1", whose trailing space must be cut
    // off.
    const std::vector<NetworkInterface> interfaces = {
        {"lo", true, "00:00:00:00:00:00"},
        {"eth0", false, "aa:bb:cc:dd:ee:01"},
        {"wlan0", true, ""},
        {"eth1", true, "aa:bb:cc:dd:ee:02 "},
    };
    struct Case {
        platform::ExtensionValue answer;
        bool withInterfaces;
        std::string expected;  // "" means a GUID without spaces
    };
    // Only the first answer is used as it stands. Placeholder addresses, texts that are not
    // addresses, an empty text and a value that is no text all lead on to the interfaces.
    const Case cases[] = {
        {std::string("11:22:33:44:55:66"), true, "11:22:33:44:55:66"},
        {std::string("02:00:00:00:00:00"), true, "aa:bb:cc:dd:ee:02"},
        {std::string("00:00:00:00:00:00"), true, "aa:bb:cc:dd:ee:02"},
        {std::string("android_id_123"), true, "aa:bb:cc:dd:ee:02"},
        {std::string("null"), true, "aa:bb:cc:dd:ee:02"},
        {std::string(""), true, "aa:bb:cc:dd:ee:02"},
        {true, true, "aa:bb:cc:dd:ee:02"},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        device = {};
        auto native = device.add("cn.Qorvane.ext.Native");
        native->answers["MacAddress"] = c.answer;
        auto s = services("Android Linux");
        if (c.withInterfaces) s.networkInterfaces = [&] { return interfaces; };
        else s.networkInterfaces = [] { return std::vector<NetworkInterface>{{"lo", true, "00:00:00:00:00:00"}}; };
        Qor::attach(s);
        const std::string mac = NativeHelper::macAddress();
        // The identifier is new each time, so only its form can be checked: 36 characters,
        // upper-case hexadecimal digits with dashes at 8, 13, 18 and 23.
        if (c.expected.empty()) EXPECT_TRUE(isGuidForm(mac)) << mac;
        else EXPECT_EQ(mac, c.expected) << textOf(c.answer);
    }
}
