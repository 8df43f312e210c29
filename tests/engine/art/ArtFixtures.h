#pragma once
#include <string>

#include "engine/art/ArtLibrary.h"

namespace pxtest {

// The fixture folder stands in for the assets folder: art/ and levels/.
inline std::string fixtures() { return PELLIX_TEST_FIXTURES; }

} // namespace pxtest
