#pragma once
// Chapter 1's objects on small test maps (tests/fixtures/chapter1): the real
// art library and map loader, the application object's services (no
// application object: levels need none), a platform layer with no advert
// network, and a record of every effect asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SoundManager.h"
#include "chapter1/GameObjects/LiveObject.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "Share/Input.h"
#include "app/Program.h"
#include "engine/tween/TweenRunner.h"
#include "shell/ShellFixture.h"
#include "support/TempDir.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "platform/Qor.h"

namespace ch1test {

inline std::string fixtures() { return std::string(PELLIX_TEST_FIXTURES) + "/chapter1"; }

// A level of a chapter built on a test map, with its land `land1`; `build`
// adds what the test needs after the base (view points spanning the frame
// are there). A later chapter's tests build theirs on their chapter's base.
template <class ChapterLevel>
class TestLevelOf : public ChapterLevel {
public:
    // `from` is the library holding the map (the program's own by default).
    TestLevelOf(int id, const std::string& map, const std::function<void(TestLevelOf&)>& build = {},
                px::ArtLibrary* from = nullptr)
        : ChapterLevel(id) {
        this->Build(from ? from->createLevel(map) : this->LevelArt(map));
        this->CreateLand("land1");
        this->camera->SetViewPoint(this->frame.x, 0.5, 0);
        this->camera->SetViewPoint(this->frame.right(), 0.5, 0);
        if (build) build(*this);
    }
    using ChapterLevel::MoveBackgrounds;
    std::function<void(TestLevelOf&)> rule;
    void Update() override {
        ChapterLevel::Update();
        if (rule) rule(*this);
    }
};
using TestLevel = TestLevelOf<chapter1::Level>;

// A creature driven by the test: the player's tuning, a ball or a box.
class TestCreature : public chapter1::LiveObject {
public:
    TestCreature(px::MovieClipPtr s, const chapter1::GeomInfo& shape, double density = 1.0) : LiveObject(std::move(s)) {
        health = 10;
        LAND_MAX_VEL = 11, LAND_HARD_VEL = 7, LAND_ACC = 35.8, AIR_MAX_VEL_X = 4, AIR_ACC = 21.5;
        MAX_ANGULAR_VEL = 10, TORQUE_ACC = 5.7, JUMP_VEL = 9.55, FATAL_BLOW_IMPULSE = 20;
        DENSITY = density;
        body(levelIn->CreateSpriteBody(sprite, px::BodyType::Dynamic, {DENSITY, FRICTION, RESTITUTION}, false, shape));
    }
    int crushes = 0, kills = 0, falls = 0, drownings = 0, kicks = 0, kicked = 0;
    bool enemy = false, boss = false, angry = false, charging = false;
    void Crush() override { ++crushes; LiveObject::Crush(); }
    void Kill() override { if (alive) ++kills; LiveObject::Kill(); }
    void Fall() override { if (alive) ++falls; LiveObject::Fall(); }
    void Drawn() override { if (alive) ++drownings; LiveObject::Drawn(); }
    void Kick() override { ++kicks; LiveObject::Kick(); }
    void WasKicked() override { ++kicked; LiveObject::WasKicked(); }
    bool IsEnemy() const override { return enemy; }
    bool IsBoss() const override { return boss; }
    bool IsAngry() const override { return angry; }
    bool IsCharging() const override { return charging; }
    using LiveObject::jumpStackLeft;
    using LiveObject::jumpStackRight;
};

class Chapter1Test : public ::testing::Test {
protected:
    px::ArtLibrary art{fixtures()};
    // A screen that draws nothing: levels skip rasterising their land, which
    // no test of play looks at.
    px::HeadlessHost host;
    px::ManualClock clock;
    px::TweenRunner tweens{clock};
    pxtest::TempDir data;
    std::vector<std::string> sounds;

    // The art the levels are built from.
    virtual px::ArtLibrary& levelArt() { return art; }

    void SetUp() override {
        sounds.clear();
        platform::Qor::attach({});
        app::Program::configure({&levelArt(), &host, &tweens, data.path()});
        Share::Input::reset();
        chapter1::Level::score = 0;
        chapter1::Level::checkPoint = 0;
        chapter1::Player::drownTimes = 0;
        chapter1::Player::fallTimes = 0;
        {
            px::LogCapture quiet;  // no sound engine: the service says so once
            app::SoundManager::reset();
            app::SoundManager::getInstance();
        }
        app::SoundManager::getInstance().effectHeard = [this](const std::string& id) { sounds.push_back(id); };
    }
    void TearDown() override {
        app::SoundManager::reset();
        Share::Input::reset();
        app::Program::reset();
        platform::Qor::detach();
    }

    bool heard(const std::string& id) const { return std::count(sounds.begin(), sounds.end(), id) > 0; }
    int timesHeard(const std::string& id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }

    static void run(chapter1::Level& level, int frames) {
        for (int i = 0; i < frames; ++i) level.Update();
    }
    // A new art child of the level, placed at (x, y) px: by default the
    // ball's clip, which has every label a creature plays.
    static px::MovieClipPtr place(chapter1::Level& level, const std::string& name, double x, double y,
                                  double rotation = 0, const std::string& symbol = "PlayerBall") {
        auto s = level.CreateArt(symbol);
        s->setName(name);
        s->setPosition(x, y);
        s->setRotation(rotation);
        level.clip->addChild(s);
        return s;
    }
    static TestCreature* creature(chapter1::Level& level, double x, double y,
                                  const chapter1::GeomInfo& shape = chapter1::GeomInfo::Circle(40), double density = 1) {
        return level.Adopt(std::make_unique<TestCreature>(place(level, "creature", x, y), shape, density));
    }
    static px::Body* staticBox(chapter1::Level& level, double left, double top, double right, double bottom,
                               double friction = 0.4) {
        return level.CreateBody({0, 0}, 0, px::BodyType::Static, {0, friction, 0}, false,
                                chapter1::GeomInfo::Box(left, top, right, bottom));
    }
    static px::Point spritePos(const chapter1::GameObject& o) { return {o.sprite->x(), o.sprite->y()}; }
    static void hold(int code) { Share::Input::keyCodePress(code); }
    static void letGo(int code) { Share::Input::keyCodeRelease(code); }
};

// The game's own levels, built from the game's own art and maps.
class GameLevelTest : public Chapter1Test {
protected:
    px::ArtLibrary gameArt{std::string(PELLIX_SOURCE_DIR) + "/assets"};
    px::ArtLibrary& levelArt() override { return gameArt; }
};

} // namespace ch1test
