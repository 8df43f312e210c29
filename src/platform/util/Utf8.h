#pragma once
#include <string>
#include <string_view>

namespace platform {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// The text's UTF-16 code units; a malformed byte reads as U+FFFD.
std::u16string toUtf16(std::string_view utf8);

} // namespace platform
