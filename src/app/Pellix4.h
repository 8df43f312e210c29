#pragma once
#include <memory>

#include "engine/display/Container.h"

namespace px {
class Stage;
}

namespace app {

// The entry class: the display root that holds the current screen (its only
// child), directly on the stage below the touch controls and the curtain.
// Building it sets the distribution channel and opens the platform layer's
// start-up gate with the start routine; nothing more happens until the gate
// calls back. The platform layer must be attached first (Qor::attach).
class Pellix4 : public px::Container {
public:
    static std::shared_ptr<Pellix4> create(const std::shared_ptr<px::Stage>& stage);

    // Whether the gate has called the start routine.
    bool started() const { return started_; }

private:
    Pellix4() = default;
    // The start routine: the application object, the main menu, the art's
    // time step and the adverts, in this order. The gate calls it at most once.
    void run();

    std::weak_ptr<px::Stage> stage_;
    bool started_ = false;
};

} // namespace app
