#pragma once
#include "app/BossDeathClip.h"

namespace app {

// A boss's death clip; which boss it belongs to is a matter of the art.
class BossBox_die_261 final : public BossDeathClip {
public:
    using BossDeathClip::BossDeathClip;
};

} // namespace app
