/*
 * Each test opens a LocalStore on a folder inside the fixture's temporary directory, edits the
 * JSON that data() exposes, flushes it and checks what reached the disk, often by opening another
 * store on the same folder. The recovery tests plant something unusable in place of the store's
 * file first, then compare setAsidePath() with what was planted. A store keeps hold of its folder
 * while it lives, so the braces and one-line temporaries decide which store is the holder. A
 * LogCapture is created just before the step whose log lines are to be counted.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/LocalStore.h"
#include "support/TempDir.h"

using namespace px;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as it is, so contents can be compared exactly. A file that cannot
// be opened gives an empty string, just as an empty file does.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The files of the folder, the store's own lock file aside.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "Pellix4.json.lock") out.push_back(e.path().filename().string());
    // Directory iteration has no guaranteed order; sorting lets callers compare with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

struct Store : ::testing::Test {
    pxtest::TempDir root;
    std::string dir = root / "data" + "/pellix4";
};

// Opens a blocked reader of a FIFO if the code under test is still inside
// open() after ten seconds, so a hang fails the test instead of stalling it.
class FifoRescue {
public:
    explicit FifoRescue(std::string path) : path_(std::move(path)), thread_([this] { watch(); }) {}
    ~FifoRescue() {
        {
            // Setting done_ under the mutex means the watcher cannot miss the wake-up between
            // testing the flag and going to sleep.
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        // The thread uses this object's members, so it has to end before they are destroyed.
        thread_.join();
    }
    bool rescued() const { return rescued_; }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        // Returns true as soon as the destructor has set done_, so a normal run does not wait the
        // ten seconds. It returns false only when the time has run out.
        if (cv_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
        // A nonblocking open of a FIFO for writing fails unless a reader has it open, so success
        // shows that someone was waiting there, and it also lets that reader go on.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            rescued_ = true;
            ::close(fd);
        }
    }
    std::string path_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    bool rescued_ = false;
    // Declared last because members are built in declaration order: the path, mutex, condition
    // variable and flags must exist before watch() starts to use them.
    std::thread thread_;
};

} // namespace

TEST_F(Store, RoundTripsNestedDataAcrossReopening) {
    {
        LocalStore store(dir, "Pellix4");
        EXPECT_TRUE(store.data().empty());
        store.data()["intro"] = false;
        // A braced list whose entries are all pairs starting with a string becomes an object; the
        // others become arrays. The achievements mix numbers with a boolean to check that each
        // element keeps its own type.
        store.data()["chapter1"] = {{"currentLevel", 3}, {"scores", {120, 0, 7}}, {"achievements", {0, true, 0}}};
        store.data()["name"] = "ball";
        store.data()["ratio"] = 0.75;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(store.path(), dir + "/Pellix4.json");
    }
    LocalStore again(dir, "Pellix4");
    EXPECT_EQ(again.data()["chapter1"]["scores"][0], 120);
    EXPECT_EQ(again.data()["chapter1"]["achievements"][1], true);
    EXPECT_EQ(again.data()["chapter1"]["currentLevel"].get<int>(), 3);
    EXPECT_EQ(again.data()["intro"], false);
    EXPECT_EQ(again.data()["name"], "ball");
    EXPECT_DOUBLE_EQ(again.data()["ratio"].get<double>(), 0.75);
    // Lists edited in place are what the next flush writes.
    json& scores = again.data()["chapter1"]["scores"];
    // The variable is a reference into the document of again, so the assignment changes the
    // store's own data without any call to tell it so.
    scores[1] = 55;
    ASSERT_TRUE(again.flush());
    // again still holds the folder here, so this temporary is a second store on it; it can read
    // what was flushed all the same.
    EXPECT_EQ(LocalStore(dir, "Pellix4").data()["chapter1"]["scores"][1], 55);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"Pellix4.json"}));  // no temporaries left
}

TEST_F(Store, ACrashBetweenWriteAndRenameLeavesTheOldContents) {
    {
        LocalStore store(dir, "Pellix4");
        store.data()["intro"] = false;
        ASSERT_TRUE(store.flush());
    }
    const std::string before = readFile(dir + "/Pellix4.json");
    {
        LocalStore store(dir, "Pellix4");
        store.data()["intro"] = true;
        bool reached = false;
        // The hook runs once the new contents are written and before they replace the old file.
        // Returning false makes flush() stop there and report failure.
        store.setBeforeReplaceHook([&] {
            reached = true;
            return false;  // the power goes here
        });
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(reached);
        EXPECT_EQ(readFile(dir + "/Pellix4.json"), before);
        // Two entries: the old Pellix4.json and the temporary that was not renamed.
        EXPECT_EQ(filesIn(dir).size(), 2u);  // the new contents sit in a temporary file
    }
    // Capturing starts before the store opens, so the later check proves that clearing a leftover
    // temporary is done without a log line.
    LogCapture log;
    LocalStore after(dir, "Pellix4");
    EXPECT_EQ(after.data()["intro"], false);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"Pellix4.json"}));  // the litter is cleared
}

TEST_F(Store, AnUnreadableFileIsSetAsideUntouchedAndTheStoreOpensEmpty) {
    // Well-formed JSON nested 100000 levels deep, enough to exhaust the stack of a reader that
    // recurses once per level.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += '[';
    for (int i = 0; i < 100000; ++i) deep += ']';
    // The cases fail in different ways: text cut short, no text, valid JSON that is not an object
    // (the list and the number), extreme nesting, and bytes that are not text.
    const std::string cases[] = {"{\"intro\": tru", "", "[1, 2, 3]", "42", deep, "\xff\xfe garbage"};
    for (const std::string& contents : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The unnamed stream is closed at the end of this statement, so the contents are on disk
        // before the store opens.
        std::ofstream(dir + "/Pellix4.json", std::ios::binary) << contents;

        LogCapture log;
        LocalStore store(dir, "Pellix4");
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        // The message is cut to 20 characters because the nested case is 200000 long.
        ASSERT_EQ(log.lines().size(), 1u) << contents.substr(0, 20);
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_TRUE(log.contains(store.setAsidePath()));
        EXPECT_EQ(readFile(store.setAsidePath()), contents);  // kept, never destroyed

        store.data()["intro"] = false;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore(dir, "Pellix4").data()["intro"], false);
        // Saving afresh must create a new Pellix4.json and leave the file set aside as it was.
        EXPECT_EQ(readFile(store.setAsidePath()), contents);
    }
}

TEST_F(Store, TextThatIsNotUtf8IsStillSaved) {
    LocalStore store(dir, "Pellix4");
    // The byte 0xff cannot occur in UTF-8, and the JSON library's default dump() throws on such
    // text, so flush() has to cope with it. The test asks that a string comes back, not which
    // characters replace the byte.
    store.data()["name"] = std::string("ba\xffll");
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(LocalStore(dir, "Pellix4").data()["name"].is_string());
}

TEST_F(Store, ANameThatCannotNameAFileKeepsTheStoreInMemory) {
    for (const char* name : {"../escape", "", ".hidden", "a/b"}) {
        LogCapture log;
        LocalStore store(dir, name);
        store.data()["x"] = 1;
        EXPECT_FALSE(store.flush());
        // At least one line, since the exact number is not part of the rule here.
        EXPECT_GE(log.lines().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(root / "escape.json"));
}

// Something other than a file where the store should be: never waited on,
// set aside like an unreadable file, and the store starts afresh.
TEST_F(Store, AStoreThatIsNotARegularFileIsSetAsideWithoutWaiting) {
    const std::string store = dir + "/Pellix4.json";
    const struct Case {
        const char* name;
        // Returns void because ASSERT_EQ, used in the FIFO case, can only stand in a function that
        // returns void.
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directories(store + "/inside"); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", store); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the link case this removes the link itself and does not follow it to /dev/zero.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        LogCapture log;
        std::unique_ptr<LocalStore> opened;
        {
            // The watcher must be running before the store opens, since a plain open of a FIFO for
            // reading blocks until a writer comes.
            FifoRescue rescue(store);
            opened = std::make_unique<LocalStore>(dir, "Pellix4");
            EXPECT_FALSE(rescue.rescued()) << "opening the store waited on the FIFO";
        }
        EXPECT_TRUE(opened->data().empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("not a regular file"));
        ASSERT_FALSE(opened->setAsidePath().empty());
        // symlink_status looks at the entry itself, so in the link case the link has to be there,
        // not just its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(opened->setAsidePath())));  // kept, never destroyed
        opened->data()["intro"] = false;
        EXPECT_TRUE(opened->flush());
        // The flush has put a real file where the FIFO, folder or link stood.
        EXPECT_TRUE(fs::is_regular_file(store));
    }
}

// Two copies of the game on one data folder: the first keeps the folder, the
// second says so once and keeps its progress in memory, so neither undoes
// the other's saves.
TEST_F(Store, ASecondStoreOnTheSameFolderKeepsItsDataInMemoryOnly) {
    LocalStore first(dir, "Pellix4");
    first.data()["first"] = 1;
    ASSERT_TRUE(first.flush());
    // A flush of the first copy under way: the second must leave its temporary alone.
    std::ofstream(dir + "/Pellix4.json.tmp-AbC123") << "{}";

    LogCapture log;
    LocalStore second(dir, "Pellix4");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("another copy"));
    EXPECT_EQ(second.data()["first"], 1);  // it sees the progress made so far
    // A store that holds the folder clears leftover temporaries on opening, as the crash test
    // shows. One that does not hold it must not, or it would delete a file the holder is about to
    // rename.
    EXPECT_TRUE(fs::exists(dir + "/Pellix4.json.tmp-AbC123"));
    fs::remove(dir + "/Pellix4.json.tmp-AbC123");
    // Alternating flushes would let the second store overwrite the first at some turn if it wrote
    // at all.
    for (int i = 0; i < 50; ++i) {
        first.data()["first"] = i;
        second.data()["second"] = i;
        ASSERT_TRUE(first.flush());
        EXPECT_FALSE(second.flush());
    }
    EXPECT_EQ(log.lines().size(), 1u);  // said once, not at every flush

    const json saved = json::parse(readFile(dir + "/Pellix4.json"));
    // The last value of the loop, written by the first store.
    EXPECT_EQ(saved["first"], 49);
    EXPECT_FALSE(saved.contains("second"));
}

TEST_F(Store, TheFolderIsFreeAgainOnceTheStoreHoldingItIsGone) {
    { LocalStore first(dir, "Pellix4"); }
    // The earlier store was destroyed at its closing brace, which released the folder. Without
    // that, next would log the line about another copy and its flush would fail.
    LogCapture log;
    LocalStore next(dir, "Pellix4");
    next.data()["x"] = 1;
    EXPECT_TRUE(next.flush());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Store, WithoutADataFolderTheStoreIsKeptInMemoryWithOneLine) {
    LogCapture log;
    LocalStore store("", "Pellix4");
    store.data()["x"] = 1;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    // One line covers the opening and both failed flushes together.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no data folder"));
    EXPECT_EQ(store.data()["x"], 1);
}
