// Chapter 2's record as the save's repair takes it: once the chapters are
// linked, a score above its level's maximum is set to it.
#include <climits>

#include "Chapter2Game.h"
#include "app/ChapterSave.h"

namespace {
class Chapter2Save : public ch2test::Chapter2GameTest {};
} // namespace

TEST_F(Chapter2Save, ScoresAboveChapterTwosMaximaAreSetToThem) {
    const auto& maximum = chapter2::Game::maxScores;
    nlohmann::json record = app::ChapterSave::defaults();
    record["scores"] = nlohmann::json(std::vector<int>(15, INT_MAX));
    record["scores"][0] = maximum[0] - 1;  // below its maximum: kept
    const std::string mended = app::ChapterSave::repair(record, app::ChapterSave::levelMaxima(2));
    EXPECT_NE(mended.find("maximum"), std::string::npos) << mended;
    nlohmann::json expected(std::vector<int>(maximum.begin(), maximum.end()));
    expected[0] = maximum[0] - 1;
    EXPECT_EQ(record["scores"], expected);
}
