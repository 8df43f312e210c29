/*
 * Builds the badge screen from a Chapter bundle: the constructor reads the saved record once to
 * choose the frame of each badge, and the handlers then work from the badge's own name. The number
 * n in that name ties together clip btn_n, frame n and entry n - 1 of the titles, points and
 * descriptions. Leaving goes through the chapter's screen factory, so another chapter needs to
 * supply just its own bundle.
 */
#include "chapter1/Achievements.h"

#include <cctype>
#include <charconv>

#include "app/SoundManager.h"
#include "chapter1/ChapterRecord.h"
#include "chapter1/Game.h"
#include "chapter1/LevelSelector.h"
#include "engine/art/ArtLibrary.h"
#include "engine/display/TextField.h"

namespace chapter1 {

using app::Program;
using app::SoundManager;

// Keeps the order of Game::achievementTitles and Game::achievementScores, because descriptionText
// reads all three with one index.
const std::array<std::string, Achievements::COUNT> Achievements::descriptions = {
    "Take the star after the springboard on level 3",
    "Kill enemy box in the pitfall on level 4",
    "Squash the enemy box with the cart on level 6",
    "Knock the enemy box off the edge with the hammer on level 8",
    "Take star over the large gap on level 10",
    "Pass the roller coaster dead loop on level 11",
    "Kill both enemy boxes with the big stone on level 12",
    "Pass logic puzzle on the beginning of level 13",
    "Kill the boss enemy on level 15",
    "Die from an enemy box ram attack",
    "Drown 5 times on a single level",
    "Fall of an edge 5 times on a single level",
    "Get 5 bronze medals",
    "Get 10 silver medals",
    "Get 15 gold medals",
    "Collect all achievements",
};

namespace {

// The cast matters: toupper is undefined for the negative values a plain char can hold.
std::string upperCase(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// The bundle holds pointers to the tables, not copies, so they must outlive the screen; these are
// static.
Achievements::Chapter Achievements::chapterOne() {
    return {"c4", "chapter1", &Game::achievementTitles, &Game::achievementScores, &descriptions,
            Program::screen<LevelSelector>()};
}

Achievements::Achievements() : Achievements(chapterOne()) {}

// The base class is built first, so chapter.package is read before chapter is moved into chapter_.
Achievements::Achievements(Chapter chapter)
    : MovieClip(Program::art().symbol(chapter.package, "aAchievements").timeline()), chapter_(std::move(chapter)) {
    const nlohmann::json& data = Program::Data();
    for (int n = 1; n <= COUNT; ++n) {
        auto badge = child<px::MovieClip>("btn_" + std::to_string(n));
        badge->gotoAndStop(storedAchievementWon(data, chapter_.record, n) ? n : LOCKED_FRAME);
        badge->on(px::EventType::RollOver, this, &Achievements::achOver);
        badge->on(px::EventType::RollOut, this, &Achievements::achOut);
    }
    child<px::DisplayObject>("backAch")->on(px::EventType::Click, this, &Achievements::backAchievementsClick);
}

std::string Achievements::descriptionText(int n) const {
    if (n < 1 || n > COUNT) return {};
    const std::size_t i = std::size_t(n - 1);
    return upperCase((*chapter_.titles)[i] + " - " + (*chapter_.descriptions)[i] + " (+" +
                     std::to_string((*chapter_.points)[i]) + " points)");
}

// Gives 0 unless the whole rest of the name is a number: "btn_12" gives 12, "btn_12a" gives 0.
// descriptionText turns 0 into an empty text.
int Achievements::badgeNumber(const px::DisplayObject& badge) {
    const std::string& name = badge.name();
    if (name.rfind("btn_", 0) != 0) return 0;
    int n = 0;
    const auto [end, error] = std::from_chars(name.data() + 4, name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() ? n : 0;
}

void Achievements::achOver(px::Event& event) {
    if (!event.currentTarget) return;
    SoundManager::getInstance().PlaySound("MouseOver");
    event.currentTarget->setScale(HOVER_SCALE);
    child<px::TextField>("description")->setText(descriptionText(badgeNumber(*event.currentTarget)));
}

void Achievements::achOut(px::Event& event) {
    if (event.currentTarget) event.currentTarget->setScale(1);
    child<px::TextField>("description")->setText("");
}

void Achievements::backAchievementsClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::FadeOut();
    Program::showScreen(chapter_.levelSelector);
}

} // namespace chapter1
