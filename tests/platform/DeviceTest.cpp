// This computer's facts, the cache folder rule and the desktop dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Paths.h"
#include "platform/helper/CacheDirectory.h"
#include "platform/helper/DesktopAlertPresenter.h"
#include "platform/helper/DeviceInfo.h"

using namespace platform;

// Checks what the layer learns from the computer it runs on: the preferred languages, the
// description of the build, which cache folder counts as the program's own, and whether a dialog
// can be shown. No layer is attached and no fixture is used. The languages come through a lookup
// function and the folders through a Paths value, so those cases do not depend on the real
// machine.
TEST(Languages, FollowGettextsOrderOfVariables) {
    using Env = std::map<std::string, std::string>;
    // LC_ALL beats LC_MESSAGES, which beats LANG, and the entries of LANGUAGE go before the
    // winner. Encoding and modifier are dropped and "_" becomes "-", so "de_DE@euro" gives
    // "de-DE". LANGUAGE alone, with no locale set, gives nothing, and its empty entries are
    // skipped.
    const std::pair<Env, std::vector<std::string>> cases[] = {
        {{{"LANG", "zh_CN.UTF-8"}}, {"zh-CN"}},
        {{{"LANGUAGE", "fr:de_AT"}, {"LANG", "en_US.UTF-8"}}, {"fr", "de-AT", "en-US"}},
        {{{"LC_ALL", "de_DE@euro"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, {"de-DE"}},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, {"fr-FR"}},
        {{{"LANGUAGE", "zh_TW"}, {"LANG", "C.UTF-8"}}, {}},  // a C locale ignores LANGUAGE
        {{{"LANGUAGE", "zh_TW"}}, {}},
        {{{"LANGUAGE", "::en::"}, {"LANG", "en_GB"}}, {"en", "en-GB"}},
        {{}, {}},
    };
    for (const auto& [env, expected] : cases) {
        // Answers like getenv, with null for a variable that is not set. The renamed capture is
        // needed because C++17 lambdas cannot capture a structured binding directly.
        const auto get = [&env = env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(preferredLanguages(get), expected);
    }
}

TEST(DeviceInfo, DescribesThisBuild) {
    const DeviceInfo d = DeviceInfo::fromSystem();
    EXPECT_EQ(d.manufacturer, "Linux");
    EXPECT_EQ(d.descriptor.versionNumber, PELLIX_VERSION);
    EXPECT_EQ(d.descriptor.versionLabel, PELLIX_VERSION);
    EXPECT_FALSE(d.descriptor.id.empty());
    EXPECT_EQ(d.debugBuild, std::string(PELLIX_BUILD_TYPE) == "Debug");
}

TEST(CacheDirectory, OnlyTheProgramsOwnFolderMayBeDeleted) {
    // Only the cache folder varies; the other three stay fixed, so a case can collide with them.
    const auto paths = [](std::string cache) {
        px::Paths p;
        p.cacheDir = std::move(cache);
        p.dataDir = "/home/p/.local/share/pellix4";
        p.configDir = "/home/p/.config/pellix4";
        p.assetsDir = "/opt/pellix4/assets";
        return p;
    };
    // The right last name is not enough: the path must also be absolute, free of "..", and neither
    // the data folder nor a parent of the assets. A trailing slash does no harm.
    const std::pair<const char*, bool> cases[] = {
        {"/home/p/.cache/pellix4", true},
        {"/home/p/.cache/pellix4/", true},
        {"/home/p/.cache", false},
        {"/", false},
        {"", false},
        {"relative/pellix4", false},
        {"/home/p/.cache/../pellix4", false},
        {"/home/p/.local/share/pellix4", false},  // the save store
        {"/opt/pellix4", false},                  // holds the assets
    };
    for (const auto& [cache, own] : cases) EXPECT_EQ(isOwnCacheDirectory(paths(cache)), own) << cache;
}

TEST(DesktopAlert, ShowsNothingUnderTheDummyVideoDriver) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    DesktopAlertPresenter presenter;
    bool chosen = false;
    EXPECT_FALSE(DesktopAlertPresenter::displayPresent());
    // A dialog that cannot be shown is reported by false alone; the callback must not run as if a
    // button had been chosen.
    EXPECT_FALSE(presenter.present({"T", "M", {"OK"}}, [&](int) { chosen = true; }));
    EXPECT_FALSE(chosen);
}
