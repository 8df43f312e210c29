#pragma once
#include <string>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64Util {
public:
    // The bytes as they are (a std::string holds any bytes).
    static std::string encodeBytes(const std::string& bytes);
    // The UTF-8 bytes of the text.
    static std::string encode(const std::string& text);
    // The decoded bytes read as UTF-8 text; anything that is not strict
    // Base64 of well-formed UTF-8 gives "".
    static std::string decode(const std::string& text);
    // The decoded bytes; false for anything that is not strict Base64
    // (wrong length, characters outside the alphabet, misplaced padding,
    // padding bits left set).
    static bool decodeBytes(const std::string& text, std::string& bytes);
};

} // namespace platform
