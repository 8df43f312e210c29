#pragma once
// Chapter 2's creatures on its test map under a game screen over the record
// "chapter2" (achievements, points), in the real shell as chapter 1's game
// tests run it: the game's own art with this chapter's test package `c5`
// and map beside it.
#include <filesystem>

#include "Chapter2Fixture.h"
#include "chapter1/GameFixture.h"
#include "chapter2/Game.h"

namespace ch2test {

// A game screen with chapter 2's record and tables whose levels, whatever
// their number, are chapter 2's test levels on `map` (`c5test` unless a
// test says otherwise).
class TestGame : public chapter2::Game {
public:
    static std::function<void(TestLevel&)> build;
    static std::string map;

    TestGame() : Game(testChapter()) {}

private:
    static Chapter testChapter() {
        Chapter c = chapterTwo();
        c.createLevel = [](int n) -> std::unique_ptr<chapter1::Level> {
            return std::make_unique<TestLevel>(n, map, build);
        };
        return c;
    }
};

inline std::function<void(TestLevel&)> TestGame::build;
inline std::string TestGame::map = "c5test";

// A folder of links: the game's own assets, with the test package c5 and
// the test maps added (links only: nothing is written into the assets).
inline std::string gameArtWithTestPackage(const pxtest::TempDir& dir) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(PELLIX_SOURCE_DIR) / "assets";
    const fs::path into = dir.path();
    const auto linkEach = [](const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        if (fs::is_directory(from))
            for (const auto& entry : fs::directory_iterator(from))
                if (!fs::exists(to / entry.path().filename()))
                    fs::create_symlink(entry.path(), to / entry.path().filename());
    };
    fs::create_directories(into / "levels/c5");
    linkEach(assets / "levels/c5", into / "levels/c5");
    for (const char* map : {"c5test", "c5arena"}) {
        const std::string file = std::string(map) + ".tmj";
        fs::create_symlink(fixtures() + "/levels/c5/" + file, into / "levels/c5" / file);
    }
    linkEach(assets / "levels", into / "levels");
    fs::create_directories(into / "art");
    fs::create_symlink(fixtures() + "/art/c5.json", into / "art/c5.json");
    linkEach(assets / "art", into / "art");
    linkEach(assets, into);
    return dir.path();
}

class Chapter2GameTest : public ch1test::GameTest {
protected:
    pxtest::TempDir mixedDir;
    px::ArtLibrary mixed{gameArtWithTestPackage(mixedDir)};

    px::ArtLibrary& screenArt() override { return mixed; }

    void SetUp() override {
        GameTest::SetUp();
        TestGame::build = {};
        TestGame::map = "c5test";
    }
    void TearDown() override {
        TestGame::build = {};
        TestGame::map = "c5test";
        GameTest::TearDown();
    }
    chapter1::Level& start(int level) {
        chapter1::Game::startLevel = level;
        app::Program::showScreen<TestGame>();
        return *static_cast<TestGame*>(app::Program::currentScreen().get())->level;
    }
    chapter1::Game& game() const { return *static_cast<TestGame*>(app::Program::currentScreen().get()); }
    // A new art child of the level at (x, y) px, of a symbol of c5.
    static px::MovieClipPtr place(chapter1::Level& level, const std::string& name, const std::string& symbol,
                                  double x, double y) {
        auto s = level.CreateArt(symbol);
        s->setName(name);
        s->setPosition(x, y);
        level.clip->addChild(s);
        return s;
    }
    static std::vector<int> achievementsWon() {
        std::vector<int> won;
        const nlohmann::json& list = app::Program::Data()["chapter2"]["achievements"];
        for (std::size_t n = 1; n <= list.size(); ++n)
            if (list[n - 1] == true) won.push_back(int(n));
        return won;
    }
    static void forgetAchievements() {
        for (auto& flag : app::Program::Data()["chapter2"]["achievements"]) flag = 0;
    }
};

} // namespace ch2test
