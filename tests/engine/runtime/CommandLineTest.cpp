/*
 * Checks how a program's start is configured, from argument lists to the final settings.
 * CommandLine fills LaunchOptions from built-in options and from those the game registers, and
 * loadLaunchSettings then merges defaults, a settings file, the environment and the command line's
 * overrides. Bad input must end in a single log line. The settings tests use temporary folders and
 * hand in their own environment array, so they don't depend on the variables of the process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchSettings.h"

using namespace px;

TEST(CommandLine, ParsesTheRuntimeOptions) {
    CommandLine cl;
    LaunchOptions o;
    // Values are given both as a following argument and after an equals sign. In --set=B=x=y the
    // first equals sign ends the option and the next ends the name, so B gets x=y.
    ASSERT_EQ(cl.parse({"--headless", "--frames", "30", "--png=out.png", "--window", "1280x480", "--fullscreen",
                        "--set", "A=1", "--set=B=x=y", "--settings", "my.conf", "--paced"},
                       o),
              CommandLine::Outcome::Run);
    EXPECT_TRUE(o.runtime.headless);
    EXPECT_TRUE(o.runtime.pacedHeadless);
    EXPECT_TRUE(o.runtime.fullscreen);
    EXPECT_EQ(o.runtime.frames, 30);
    EXPECT_EQ(o.runtime.pngPath, "out.png");
    // A window size that was asked for also holds for a headless run; without one, headless falls
    // back to 640, as checked below.
    EXPECT_EQ(o.runtime.effectiveWidth(), 1280);
    EXPECT_EQ(o.runtime.effectiveHeight(), 480);
    EXPECT_EQ(o.settingsFile, "my.conf");
    const std::vector<std::pair<std::string, std::string>> sets = {{"A", "1"}, {"B", "x=y"}};
    EXPECT_EQ(o.settingOverrides, sets);

    LaunchOptions defaults;
    ASSERT_EQ(cl.parse(std::vector<std::string>{}, defaults), CommandLine::Outcome::Run);
    EXPECT_EQ(defaults.runtime.effectiveWidth(), 960);
    // 0 stands for no --frames at all; the option itself refuses 0, so the two can't be confused.
    EXPECT_EQ(defaults.runtime.frames, 0);
    defaults.runtime.headless = true;
    EXPECT_EQ(defaults.runtime.effectiveWidth(), 640);  // headless frames are the view's own size
    EXPECT_FALSE(defaults.runtime.paced());

    LaunchOptions help;
    EXPECT_EQ(cl.parse({"--help"}, help), CommandLine::Outcome::Help);
    EXPECT_NE(cl.helpText("pellix4").find("--frames N"), std::string::npos);
}

TEST(CommandLine, RefusesBadOptionsWithOneLine) {
    // Covers unknown names, a stray word, missing and empty values, a flag given a value, and
    // numbers that are zero, negative, followed by letters or too large for 64 bits. A parser that
    // stopped at the first non-digit would take 3x as 3.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"level3"},          {"--frames"},          {"--frames", "0"},
        {"--frames", "-5"},   {"--frames", "3x"},  {"--frames", "99999999999999999999"},
        {"--window", "800"},  {"--window", "0x600"}, {"--window", "800x-1"}, {"--window", "99999x10"},
        {"--set", "NOEQUALS"}, {"--set", "=v"},    {"--headless=yes"},    {"--png="},
    };
    CommandLine cl;
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        // New options for each case, so nothing parsed earlier carries over.
        LaunchOptions o;
        LogCapture log;
        EXPECT_EQ(cl.parse(args, o), CommandLine::Outcome::Error);
        // Exactly one line: a bad option must not set off a string of further complaints.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(CommandLine::kUsageExitCode, 2);
}

TEST(CommandLine, TakesOptionsTheGameRegisters) {
    CommandLine cl;
    int level = 0;
    bool cheat = false;
    // A handler returns an empty string to accept the value, or the message to log. The comparison
    // comes before stoi, which would throw on text that is not a number.
    cl.addOption("--level", "N", "start at level N", [&](const std::string& v) {
        if (v != "3" && v != "15") return std::string("--level needs 1 to 15");
        level = std::stoi(v);
        return std::string();
    });
    // An empty value name makes the option a flag, so it doesn't take the next argument as its
    // value. Both handlers write to locals by reference and may run just as long as those exist.
    cl.addOption("--cheat", "", "a flag", [&](const std::string&) { cheat = true; return std::string(); });
    {
        LogCapture log;
        // Neither registration may succeed: the first would take over a built-in option, the
        // second lacks the leading dashes. Each logs one line.
        cl.addOption("--frames", "N", "taken", [](const std::string&) { return std::string(); });
        cl.addOption("level", "", "no dashes", [](const std::string&) { return std::string(); });
        EXPECT_EQ(log.lines().size(), 2u);
    }
    LaunchOptions o;
    ASSERT_EQ(cl.parse({"--level", "15", "--headless", "--cheat"}, o), CommandLine::Outcome::Run);
    EXPECT_EQ(level, 15);
    EXPECT_TRUE(cheat);
    EXPECT_TRUE(o.runtime.headless);
    LogCapture log;
    // The message returned by the handler reaches the log and turns the outcome into Error.
    EXPECT_EQ(cl.parse({"--level=99"}, o), CommandLine::Outcome::Error);
    EXPECT_TRUE(log.contains("--level needs 1 to 15"));
    EXPECT_NE(cl.helpText("pellix4").find("start at level N"), std::string::npos);
}

namespace {
// A folder of its own for one test, removed with all its contents when the test's scope ends, also
// when an ASSERT returns early.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/pellix-launch-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        const auto p = path / name;
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(p) << text;
        return p.string();
    }
};
} // namespace

TEST(LaunchSettings, LaterSourcesWinInOrder) {
    TempDir dir;
    // The keys are named after the source expected to win. The file sets all three, so OVER_ENV
    // and OVER_SET show that the environment and the overrides come after it.
    const std::string file = dir.write("given.conf", "FROM_FILE=file\nOVER_ENV=file\nOVER_SET=file\n");
    Settings defaults;
    defaults.set("FROM_DEFAULT", "default");
    defaults.set("FROM_FILE", "default");
    // Variables need the PELLIX_ prefix, which is dropped from the key: PELLIX_OVER_ENV sets
    // OVER_ENV. The null pointer ends the list.
    char e1[] = "PELLIX_OVER_ENV=env", e2[] = "PELLIX_OVER_SET=env";
    char* env[] = {e1, e2, nullptr};
    LaunchOptions launch;
    launch.settingsFile = file;
    // The same key twice: the later override has to win.
    launch.settingOverrides = {{"OVER_SET", "first"}, {"OVER_SET", "set"}};
    const Settings s = loadLaunchSettings(defaults, launch, env);
    EXPECT_EQ(s.getString("FROM_DEFAULT"), "default");
    EXPECT_EQ(s.getString("FROM_FILE"), "file");
    EXPECT_EQ(s.getString("OVER_ENV"), "env");
    EXPECT_EQ(s.getString("OVER_SET"), "set");
}

TEST(LaunchSettings, FindsTheDefaultFileAndReportsAMissingGivenOne) {
    TempDir dir;
    dir.write("config/settings.conf", "SERVER_ROOT=https://example.org\n");
    // The configuration folder can itself be moved from the environment.
    const std::string configDir = "PELLIX_CONFIG_DIR=" + (dir.path / "config").string();
    std::vector<char> entry(configDir.begin(), configDir.end());
    // A string's iterators leave out the terminator, so it is added by hand for the reader of the
    // C string.
    entry.push_back('\0');
    char* env[] = {entry.data(), nullptr};
    LaunchOptions launch;
    {
        LogCapture log;
        EXPECT_EQ(loadLaunchSettings({}, launch, env).getString("SERVER_ROOT"), "https://example.org");
        EXPECT_TRUE(log.lines().empty());
    }
    launch.settingsFile = (dir.path / "nowhere.conf").string();
    LogCapture log;
    const Settings s = loadLaunchSettings({}, launch, env);
    // The default file still exists and holds this key, but it must not stand in for a given file
    // that is missing.
    EXPECT_FALSE(s.has("SERVER_ROOT"));
    EXPECT_TRUE(log.contains("nowhere.conf"));
}

// A settings file that is no file of settings: one line saying what is wrong,
// never a wait or an exhausted memory, and every other source still applies.
TEST(LaunchSettings, OnlyARegularFileOfReasonableSizeIsRead) {
    TempDir dir;
    const std::string fifo = (dir.path / "fifo.conf").string();
    // Opening a pipe that has no writer would block a reader, so the kind of file has to be known
    // before an ordinary open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(dir.path / "folder.conf");
    // The value alone is 1048576 bytes, so the key, the equals sign and the newline put the file
    // just over the limit.
    const std::string big = dir.write("big.conf", "A=" + std::string(1 << 20, 'x') + "\n");
    const std::string small = dir.write("small.conf", "# fine\nFROM_FILE=yes\n");
    struct Case {
        std::string file;
        const char* says;  // empty: read without a line
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},       {fifo, "not a regular file"},
        {(dir.path / "folder.conf").string(), "is a folder"}, {big, "larger than 1 MB"},
        {(dir.path / "nowhere.conf").string(), "does not exist"}, {small, ""},
    };
    char e1[] = "PELLIX_FROM_ENV=env";
    char* env[] = {e1, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LaunchOptions launch;
        launch.settingsFile = c.file;
        launch.settingOverrides = {{"FROM_SET", "set"}};
        LogCapture log;
        const Settings s = loadLaunchSettings({}, launch, env);
        EXPECT_EQ(s.getString("FROM_ENV"), "env");
        EXPECT_EQ(s.getString("FROM_SET"), "set");
        // The oversized file must be refused whole, not read up to the limit with A cut short.
        EXPECT_FALSE(s.has("A"));
        if (!*c.says) {
            EXPECT_TRUE(log.lines().empty());
            EXPECT_EQ(s.getString("FROM_FILE"), "yes");
            continue;
        }
        // An assertion that stops here on failure, because the check below reads the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.file));
        EXPECT_TRUE(log.contains(c.says)) << log.lines()[0];
    }
}

// The default file is optional: only its absence goes unsaid.
TEST(LaunchSettings, ADefaultFileThatIsAFolderIsReported) {
    TempDir dir;
    // Puts a folder where the default file is looked for: the name exists, so this doesn't count
    // as absence.
    std::filesystem::create_directories(dir.path / "config/settings.conf");
    const std::string configDir = "PELLIX_CONFIG_DIR=" + (dir.path / "config").string();
    std::vector<char> entry(configDir.begin(), configDir.end());
    entry.push_back('\0');
    char* env[] = {entry.data(), nullptr};
    LogCapture log;
    loadLaunchSettings({}, LaunchOptions{}, env);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("is a folder"));
}
