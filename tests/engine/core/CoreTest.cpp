/*
 * Checks the small building blocks one by one: matrices and rectangles, settings, web addresses
 * and the folders the game stores things in. The tests share no objects. The last one works on the
 * environment variables of the process itself, so each of its cases sets or unsets both variables
 * it depends on before resolving the paths.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Geometry.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"

using namespace px;

TEST(Matrix, ComposeRotatesClockwiseOnScreenAndInverts) {
    const Matrix m = Matrix::compose(10, 20, 90, 2, 1);
    // Scale comes first, then rotation, then the move: (1, 0) becomes (2, 0), turns to (0, 2) and
    // ends at (10, 22).
    const Point p = m.apply({1, 0});  // x axis turns to point down the screen
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 22, 1e-9);
    const Point back = m.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // The right-hand matrix is applied first: m gives x 10 and the translation adds 5. The other
    // way round x would stay 10.
    const Matrix chain = Matrix::translation(5, 0) * m;
    EXPECT_NEAR(chain.apply({1, 0}).x, 15, 1e-9);
}

TEST(Rect, UnitesIgnoringEmptyAndMapsThroughRotation) {
    const Rect a{-5, -5, 10, 10};
    EXPECT_EQ(a.united({}), a);
    EXPECT_EQ(Rect{}.united(a), a);
    // The union runs from x -5 to 20, hence 25 wide; the height stays 10, as the second rectangle
    // lies within it vertically.
    EXPECT_EQ(a.united({0, 0, 20, 2}), (Rect{-5, -5, 25, 10}));
    const Rect r = Matrix::rotationDegrees(45).applyToRect({0, 0, 10, 10});
    EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
}

TEST(Settings, SourcesOverrideInOrderAndBadNumbersFallBack) {
    Settings s;
    s.setDefault("A", "1");
    // A second default does not replace the first, as the check for 1 shows.
    s.setDefault("A", "2");
    EXPECT_EQ(s.getInt("A", 0), 1);
    // Names count only with the PELLIX_ prefix, which is cut off, so PELLIX_A overrides the
    // default of A. The list ends with a null pointer, as environ does.
    char e1[] = "PELLIX_A=7", e2[] = "OTHER=1", e3[] = "PELLIX_=x";
    char* env[] = {e1, e2, e3, nullptr};
    s.loadEnvironment(env);
    EXPECT_EQ(s.getInt("A", 0), 7);
    EXPECT_FALSE(s.has("OTHER"));
    s.set("T", "2.5s");
    LogCapture log;
    // The trailing letter spoils the whole value: the result is the fallback 3.0, not 2.5, and the
    // log names the key.
    EXPECT_EQ(s.getDouble("T", 3.0), 3.0);
    EXPECT_TRUE(log.contains("T"));
    s.set("B", "Yes");
    EXPECT_TRUE(s.getBool("B", false));
}

TEST(WebAddress, OnlyAbsoluteHttpAddressesPass) {
    struct Case { const char* url; bool ok; };
    const Case cases[] = {
        {"https://example.org/games", true}, {"http://example.org", true}, {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},      {"javascript:alert(1)", false}, {"https://", false},
        {"https:///path", false},           {"example.org", false},        {"https://a b", false},
        {"https://a\nb", false},            {"", false},                   {"market://details?id=x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
}

// The XDG folders: an absolute XDG variable, else an absolute HOME, else the
// home the password database gives, never a folder any user could make first.
TEST(Paths, FoldersFollowXdgThenHomeThenThePasswordDatabase) {
    const passwd* entry = getpwuid(getuid());
    // The expected folders below are built from this entry, so without an absolute home in it the
    // cases mean nothing.
    ASSERT_TRUE(entry && entry->pw_dir && entry->pw_dir[0] == '/');
    const std::string own = entry->pw_dir;
    struct Case {
        // An empty string differs from null here: the variable is then set but empty, and must be
        // passed over just the same.
        const char* xdgData;  // none: unset
        const char* home;
        std::string data, cache;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/ball", "/xdg/data/pellix4", "/home/ball/.cache/pellix4"},
        {"relative/data", "/home/ball", "/home/ball/.local/share/pellix4", "/home/ball/.cache/pellix4"},
        {nullptr, nullptr, own + "/.local/share/pellix4", own + "/.cache/pellix4"},
        {"", "", own + "/.local/share/pellix4", own + "/.cache/pellix4"},
        {nullptr, "relative/home", own + "/.local/share/pellix4", own + "/.cache/pellix4"},
    };
    // Unset so that the cache folder depends on HOME alone, which is what the table expects.
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgData ? c.xdgData : "(unset)") + ", " + (c.home ? c.home : "(unset)"));
        if (c.xdgData) setenv("XDG_DATA_HOME", c.xdgData, 1);
        else unsetenv("XDG_DATA_HOME");
        if (c.home) setenv("HOME", c.home, 1);
        else unsetenv("HOME");
        const Paths p = Paths::resolve(Settings{}, "");
        EXPECT_EQ(p.dataDir, c.data);
        EXPECT_EQ(p.cacheDir, c.cache);
        // npos from a search at position 0 means the path does not start with /tmp/.
        EXPECT_EQ(p.configDir.rfind("/tmp/", 0), std::string::npos) << p.configDir;
    }
}
