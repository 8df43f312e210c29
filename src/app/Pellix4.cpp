#include "app/Pellix4.h"

#include "Share/MM.h"
#include "app/Bridge.h"
#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "platform/AdHelper.h"
#include "platform/Qor.h"

namespace app {

std::shared_ptr<Pellix4> Pellix4::create(const std::shared_ptr<px::Stage>& stage) {
    std::shared_ptr<Pellix4> entry(new Pellix4());
    entry->setName("root");
    entry->stage_ = stage;
    if (stage) stage->addChildAt(entry, 0);
    // The stage is aligned top-left and the 640 by 480 view stretched over
    // the whole window by the runtime itself (its view transform).
    platform::Qor::setChannel(platform::Qor::CHANNEL_GOOGLE);
    const std::weak_ptr<Pellix4> weak = entry;
    platform::Qor::Init([weak] {
        if (const auto self = weak.lock()) self->run();
    });
    return entry;
}

void Pellix4::run() {
    if (started_) {
        px::logError("start routine: called a second time; ignored");
        return;
    }
    started_ = true;
    const auto self = std::static_pointer_cast<Pellix4>(shared_from_this());
    Program::create(self, stage_.lock());
    Program::showScreen<Share::MM>();
    Bridge::TIMESTEP = Bridge::FRAME_TIME;
    platform::AdHelper::init();
}

} // namespace app
