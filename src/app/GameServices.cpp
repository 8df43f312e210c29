/*
 * Wires the engine's services together and hands them to the static classes that screens use. The
 * constructor registers the art classes before Program receives the library, then adds one pump
 * that drives sound, tweens and the platform layer. The destructor undoes this while the members
 * still exist.
 */
#include "app/GameServices.h"

#include "app/ChapterLinks.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "engine/core/Paths.h"
#include "platform/AdHelper.h"
#include "platform/Qor.h"
#include "platform/helper/QorAD.h"

namespace app {

GameServices::GameServices(const px::Settings& settings, const px::Paths& paths, px::Runtime& runtime,
                           const std::string& dataDir)
    : runtime_(runtime),
      tweens_(clock_),
      art_(paths.assetsDir),
      stage_(px::Stage::create()),
      desktop_(settings, paths, &runtime, &events_, [this](double volume) { sound_.setGlobalVolume(volume); }),
      relay_(stage_, events_, &runtime) {
    SoundManager::configure(&sound_, &tweens_, paths.assetsDir);
    registerRootClasses(art_.classes());
    linkChapters(art_.classes());
    Program::configure({&art_, &runtime, &tweens_, dataDir});
    stage_->setColor({0, 0, 0, 255});
    pump_ = runtime.addPump([this] {
        sound_.pump();
        tweens_.update();
        desktop_.pump();
        platform::QorAD::pump();
    });
    platform::Qor::attach(desktop_.services());
}

GameServices::~GameServices() {
    // The pump's lambda uses this object's members, so it goes before anything else is dismantled.
    runtime_.removePump(pump_);
    // Everything that holds the engine's services goes before them.
    stage_->removeChildren();
    // Releases the screen, curtain and handles while the art, tweens and sound they may use are
    // still alive.
    Program::reset();
    platform::AdHelper::reset();
    platform::QorAD::reset();
    platform::Qor::detach();
    SoundManager::reset();
}

} // namespace app
