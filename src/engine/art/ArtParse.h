#pragma once
#include <string>

#include "engine/art/ArtDefs.h"
#include "engine/art/JsonRead.h"

namespace px::art {

// Readers of the pieces that packages and maps share. Each reports what it
// cannot use through `in` and leaves it out or takes a default.
VectorShapePtr readShape(const Json& paths, const JsonRead& in, const std::string& where);
std::shared_ptr<const TextDef> readText(const Json& text, const JsonRead& in, const std::string& where);
// An item of a keyframe or a button state; answers false when it shows nothing usable.
bool readItem(const Json& item, const JsonRead& in, const std::string& where, ItemDef& out);
void readTimeline(const Json& symbol, const JsonRead& in, const std::string& where, TimelineDef& out);
// A picture path below the art folder: relative, without "..".
bool safeRelativePath(const std::string& path);

} // namespace px::art
