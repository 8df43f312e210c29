/*
 * Binds stops and jumps to fixed frame numbers that must agree with the art's labels: frame 37
 * replays from "angry", while frame 130 comes to rest on "base".
 */
#include "app/RollBox_26.h"

#include "engine/art/ArtLibrary.h"

namespace app {

RollBox_26::RollBox_26(const px::Symbol& symbol) : MovieClip(symbol.timeline()) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(4, [this] { gotoAndStop("base"); });
    addFrameScript(37, [this] { gotoAndPlay("angry"); });
    addFrameScript(105, [this] { gotoAndPlay("look_around"); });
    addFrameScript(122, [this] { gotoAndPlay("water"); });
    addFrameScript(130, [this] { gotoAndStop("base"); });
    addFrameScript(146, [this] { stop(); });
}

} // namespace app
