/*
 * Pairs class names used by the art with the C++ types built for them; each string is the lookup
 * key, so it must match the art's spelling exactly.
 */
#include "app/RootClasses.h"

#include "app/BmpText.h"
#include "app/BossBox_die_111.h"
#include "app/BossBox_die_231.h"
#include "app/BossBox_die_261.h"
#include "app/RollBox_26.h"
#include "app/TranText.h"
#include "engine/art/ArtLibrary.h"

namespace app {

void registerRootClasses(px::ClassRegistry& classes) {
    classes.add<BmpText>("BmpText");
    classes.add<TranText>("TranText");
    classes.add<BossBox_die_261>("BossBox_die_261");
    classes.add<BossBox_die_231>("BossBox_die_231");
    classes.add<BossBox_die_111>("BossBox_die_111");
    classes.add<RollBox_26>("RollBox_26");
}

} // namespace app
