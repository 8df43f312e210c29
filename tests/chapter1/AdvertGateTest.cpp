// A level's end through the advert gate when an advert does show (on a
// fake Android device): the handler waits for the close, and one that comes
// after the level has gone acts on nothing.
#include "platform/AdvertFixture.h"

#include "Chapter1Fixture.h"

using namespace chapter1;
using platform::AdHelper;

namespace {

class LevelAdvertGate : public AdvertFixture {
protected:
    void SetUp() override {
        app::Program::configure({&art, &screen, nullptr, dir.path()});
        Level::score = Level::checkPoint = 0;
        px::LogCapture quiet;
        app::SoundManager::reset();
        app::SoundManager::getInstance();
    }
    void TearDown() override {
        app::SoundManager::reset();
        app::Program::reset();
        AdvertFixture::TearDown();
    }
    // A device with an interstitial ready, offline: the first advert may show at once.
    std::shared_ptr<fakes::FakeExtension> advertsReady() {
        auto admob = network(ads::kAdmob, true);
        launch(adServices(kAndroid), config(false));
        runMs = 500000;
        return admob;
    }
    px::ArtLibrary art{ch1test::fixtures()};
    px::HeadlessHost screen{px::HeadlessHost::Drawing::Offscreen};
    pxtest::TempDir dir;
};

} // namespace

TEST_F(LevelAdvertGate, AWinWaitsForTheAdvertToClose) {
    auto admob = advertsReady();
    auto level = std::make_unique<ch1test::TestLevel>(4, "flat");
    level->scoreBeforeCheckpoint = 100;
    level->Win();
    EXPECT_TRUE(AdHelper::handlerPending());
    EXPECT_EQ(level->status, Level::PLAY);
    report(*admob, "closed");
    EXPECT_EQ(level->status, Level::WIN);
    EXPECT_EQ(Level::score, 100);
}

TEST_F(LevelAdvertGate, AHandlerThatOutlivesItsLevelDoesNothing) {
    auto admob = advertsReady();
    auto level = std::make_unique<ch1test::TestLevel>(4, "flat");
    level->scoreBeforeCheckpoint = 100;
    level->player->Kill();  // a loss through the gate
    EXPECT_TRUE(AdHelper::handlerPending());
    level.reset();          // rebuilt or left before the advert closed
    auto next = std::make_unique<ch1test::TestLevel>(4, "flat");
    report(*admob, "closed");
    EXPECT_FALSE(AdHelper::handlerPending());
    EXPECT_EQ(next->status, Level::PLAY);
    EXPECT_EQ(Level::score, 0);
}
