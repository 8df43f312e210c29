#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "devtools/WalkthroughRunner.h"

namespace px {
class Stage;
}

namespace chapter1 {
class Game;
class Level;
} // namespace chapter1

namespace devtools {

// A walkthrough's subject: a chapter's real game screen on a stage, shown
// by Program::showScreen at the walkthrough's level and checkpoint. Keys go
// in as the stage's key events (so through the game's Input), a frame is
// the stage's tick. The application object must exist (Program::create).
class GamePlay : public PlaySubject {
public:
    // `screen` builds the chapter's game screen; chapter 1's by default.
    GamePlay(std::shared_ptr<px::Stage> stage, int level, int checkPoint, app::ScreenFactory screen = {});

    void holdKeys(const std::vector<int>& codes) override;
    void frame() override;
    std::optional<double> observe(const std::string& what) const override;

    // The walkthrough keys the game's input holds down now, whoever pressed
    // them (the keyboard, the touch arrows or holdKeys); the letter keys and
    // space count as the arrows they stand beside.
    std::vector<int> heldKeys() const;

    // The next walkthrough plays `level`, which the game screen reaches by
    // winning the one before (a chapter played in a row on one screen).
    void playOn(int level) { level_ = level; }

    // The game screen, none once it has gone (it quit after the last level).
    chapter1::Game* game() const;
    const std::shared_ptr<px::Stage>& stage() const { return stage_; }

private:
    // The fifteenth level's boss: health, conduct, mood, x, y, and dx (its x
    // less the ball's).
    static std::optional<double> observeBoss(const chapter1::Level& level, const std::string& field);
    static int starsTaken(const chapter1::Level& level);

    std::shared_ptr<px::Stage> stage_;
    int level_;
    std::vector<int> held_;
};

} // namespace devtools
