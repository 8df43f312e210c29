/*
 * Picks the frame once, while the clip is built: an empty language list yields an empty string,
 * which lacks "zh", so frame 2 shows.
 */
#include "app/TranText.h"

#include "engine/art/ArtLibrary.h"
#include "platform/Qor.h"

namespace app {

TranText::TranText(const px::Symbol& symbol) : MovieClip(symbol.timeline()) {
    if (systemLanguage().find("zh") != std::string::npos)
        gotoAndStop(1);
    else
        gotoAndStop(2);
}

std::string TranText::systemLanguage() {
    const auto& languages = platform::Qor::services().device.languages;
    return languages.empty() ? std::string() : languages.front();
}

} // namespace app
