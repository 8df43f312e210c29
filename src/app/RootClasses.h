#pragma once

namespace px {
class ClassRegistry;
}

namespace app {

// Registers the game classes of the root art: the text bases BmpText and
// TranText and the scripted clips BossBox_die_261, BossBox_die_231,
// BossBox_die_111 and RollBox_26. Call once, before any art is built.
void registerRootClasses(px::ClassRegistry& classes);

} // namespace app
