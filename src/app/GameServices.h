#pragma once
#include <memory>
#include <string>

#include "app/EventRelay.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundEngine.h"
#include "engine/tween/TweenRunner.h"
#include "platform/AppEvents.h"
#include "platform/DesktopPlatform.h"

namespace px {
class Settings;
struct Paths;
} // namespace px

namespace app {

// Everything a running game needs around its screens, set up in the order the
// game needs it and torn down in the reverse: the sound engine and tweens, the
// art library with the game's classes, the application object's services, the
// stage, the platform layer and the relay that shows it every key and
// lifecycle event before the stage. The game and the developer tools that play
// it share this, so both run exactly the same wiring.
class GameServices {
public:
    // `dataDir` is where the save store lives (tools pass a folder of their own
    // so they never touch the player's progress).
    GameServices(const px::Settings& settings, const px::Paths& paths, px::Runtime& runtime,
                 const std::string& dataDir);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    const std::shared_ptr<px::Stage>& stage() const { return stage_; }
    EventRelay& relay() { return relay_; }

private:
    px::Runtime& runtime_;
    px::SystemClock clock_;
    px::SoundEngine sound_;
    px::TweenRunner tweens_;
    px::ArtLibrary art_;
    std::shared_ptr<px::Stage> stage_;
    platform::AppEvents events_;
    platform::DesktopPlatform desktop_;
    EventRelay relay_;
    px::Runtime::PumpId pump_;
};

} // namespace app
