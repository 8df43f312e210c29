#pragma once

namespace px {
class ClassRegistry;
}

namespace app {

// Where the chapters plug into the shell, once at start-up before any art is
// built: the game classes of their art and their level selectors, which the
// main menu's chapter buttons open.
void linkChapters(px::ClassRegistry& artClasses);

} // namespace app
