#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/LocalStore.h"
#include "support/TempDir.h"

using namespace px;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Store : ::testing::Test {
    pxtest::TempDir root;
    std::string dir = root / "data" + "/pellix4";
};

} // namespace

TEST_F(Store, RoundTripsNestedDataAcrossReopening) {
    {
        LocalStore store(dir, "Pellix4");
        EXPECT_TRUE(store.data().empty());
        store.data()["intro"] = false;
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
    scores[1] = 55;
    ASSERT_TRUE(again.flush());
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
        store.setBeforeReplaceHook([&] {
            reached = true;
            return false;  // the power goes here
        });
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(reached);
        EXPECT_EQ(readFile(dir + "/Pellix4.json"), before);
        EXPECT_EQ(filesIn(dir).size(), 2u);  // the new contents sit in a temporary file
    }
    LogCapture log;
    LocalStore after(dir, "Pellix4");
    EXPECT_EQ(after.data()["intro"], false);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"Pellix4.json"}));  // the litter is cleared
}

TEST_F(Store, AnUnreadableFileIsSetAsideUntouchedAndTheStoreOpensEmpty) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += '[';
    for (int i = 0; i < 100000; ++i) deep += ']';
    const std::string cases[] = {"{\"intro\": tru", "", "[1, 2, 3]", "42", deep, "\xff\xfe garbage"};
    for (const std::string& contents : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir + "/Pellix4.json", std::ios::binary) << contents;

        LogCapture log;
        LocalStore store(dir, "Pellix4");
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        ASSERT_EQ(log.lines().size(), 1u) << contents.substr(0, 20);
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_TRUE(log.contains(store.setAsidePath()));
        EXPECT_EQ(readFile(store.setAsidePath()), contents);  // kept, never destroyed

        store.data()["intro"] = false;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore(dir, "Pellix4").data()["intro"], false);
        EXPECT_EQ(readFile(store.setAsidePath()), contents);
    }
}

TEST_F(Store, TextThatIsNotUtf8IsStillSaved) {
    LocalStore store(dir, "Pellix4");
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
        EXPECT_GE(log.lines().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(root / "escape.json"));
}
