#pragma once
#include <cstddef>
#include <memory>

namespace Share {

// A chapter's game screen as the shell sees it. The shell reaches the
// running one through Program::GAME (and the art through Bridge::Game),
// both of which hold it weakly: a screen that is gone is never called.
class IGame {
public:
    IGame() = default;
    IGame(const IGame&) = delete;
    IGame& operator=(const IGame&) = delete;
    virtual ~IGame() = default;

    // The screen is paused: by the player (pause menu shown) or by a level
    // while the advert gate runs.
    virtual bool pause() const = 0;
    // Toggles the pause: pausing shows the pause menu over a blurred
    // snapshot of the level, pauses the music, plays "Pause" and hides the
    // touch controls; resuming undoes that and plays "UnPause".
    virtual void Pause() = 0;
    // Ends play: Program::GAME becomes none, the touch controls hide, the
    // frame handler stops, the level run ends and the level goes. The
    // caller then shows another screen.
    virtual void Quit() = 0;
    // Unpauses when paused, then rebuilds the level from the checkpoint reached.
    virtual void Reset() = 0;
    // Awards the chapter's 16th achievement when the other 15 are won.
    virtual void CheckDiamondCupAchievement() = 0;
    // Win of the current level: what the bosses' death clips call at their
    // end. Answers false, doing nothing, when the screen has no level (it
    // has quit).
    virtual bool WinLevel() = 0;

    // Expires when the screen is destroyed; GameRef watches it.
    std::weak_ptr<const void> gameToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A weak reference to a game screen that can be taken inside the screen's
// own constructor (where no shared pointer to it exists yet): it answers
// none once the screen is destroyed.
class GameRef {
public:
    GameRef() = default;
    GameRef(std::nullptr_t) {}  // NOLINT: so `GAME = nullptr` reads naturally
    GameRef(IGame* game)        // NOLINT: `GAME = this` likewise
        : game_(game), token_(game ? game->gameToken() : std::weak_ptr<const void>{}) {}

    // The screen, or none when it was never set, was cleared or is gone.
    IGame* get() const { return token_.expired() ? nullptr : game_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const IGame* other) const { return get() == other; }

private:
    IGame* game_ = nullptr;
    std::weak_ptr<const void> token_;
};

} // namespace Share
