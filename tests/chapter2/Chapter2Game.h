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
// their number, are chapter 2's test levels on `c5test`.
class TestGame : public chapter1::Game {
public:
    static px::ArtLibrary* maps;
    static std::function<void(TestLevel&)> build;

    TestGame() : Game(testChapter()) {}

private:
    struct ChapterTwo : chapter2::Game {
        using chapter2::Game::chapterTwo;
    };
    static Chapter testChapter() {
        Chapter c = ChapterTwo::chapterTwo();
        c.createLevel = [](int n) -> std::unique_ptr<chapter1::Level> {
            return std::make_unique<TestLevel>(n, "c5test", build, maps);
        };
        return c;
    }
};

inline px::ArtLibrary* TestGame::maps = nullptr;
inline std::function<void(TestLevel&)> TestGame::build;

// A folder of links: the game's own assets, with the test package c5 and
// the test map added.
inline std::string gameArtWithTestPackage(const pxtest::TempDir& dir) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(PELLIX_SOURCE_DIR) / "assets";
    for (const char* sub : {"art", "levels"}) {
        fs::create_directory(dir / sub);
        for (const auto& entry : fs::directory_iterator(assets / sub))
            fs::create_symlink(entry.path(), fs::path(dir / sub) / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(assets))
        if (!fs::exists(fs::path(dir.path()) / entry.path().filename()))
            fs::create_symlink(entry.path(), fs::path(dir.path()) / entry.path().filename());
    fs::create_symlink(fixtures() + "/art/c5.json", dir / "art/c5.json");
    fs::create_symlink(fixtures() + "/levels/c5test.tmj", dir / "levels/c5test.tmj");
    return dir.path();
}

class Chapter2GameTest : public ch1test::GameTest {
protected:
    pxtest::TempDir mixedDir;
    px::ArtLibrary mixed{gameArtWithTestPackage(mixedDir)};

    px::ArtLibrary& screenArt() override { return mixed; }

    void SetUp() override {
        GameTest::SetUp();
        TestGame::maps = &mixed;
        TestGame::build = {};
    }
    void TearDown() override {
        TestGame::build = {};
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
