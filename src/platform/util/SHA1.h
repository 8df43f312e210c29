#pragma once
#include <string>

namespace platform {

class SHA1 {
public:
    // The SHA-1 digest, as 40 lower-case hex digits, of one byte per UTF-16
    // unit of the text: the unit's low 8 bits. Characters beyond Latin-1
    // lose their upper bits; identifiers made elsewhere from the same text
    // are hashed the same way, so the digests must agree.
    static std::string hex_sha1(const std::string& text);
    // The digest of the bytes as they are.
    static std::string hexOfBytes(const std::string& bytes);
};

} // namespace platform
