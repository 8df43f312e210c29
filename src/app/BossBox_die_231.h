#pragma once
#include "app/BossDeathClip.h"

namespace app {

// A boss's death clip; which boss it belongs to is a matter of the art.
// It holds the boss's helmet in that animation as its child clip `helmet`.
class BossBox_die_231 final : public BossDeathClip {
public:
    using BossDeathClip::BossDeathClip;
};

} // namespace app
