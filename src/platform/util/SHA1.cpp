/*
 * Hashes text with SHA-1 through OpenSSL's one-shot digest call. hex_sha1 narrows the text to one
 * byte per UTF-16 unit and passes those bytes to hexOfBytes, which spells the digest in hex.
 */
#include "platform/util/SHA1.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "platform/util/Utf8.h"

namespace platform {

std::string SHA1::hexOfBytes(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        px::logError("SHA-1 is not available from OpenSSL");
        return std::string(40, '0');
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first: a byte 0x3A adds '3', then 'a'.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

std::string SHA1::hex_sha1(const std::string& text) {
    std::string lowBytes;
    for (const char16_t unit : toUtf16(text)) lowBytes += char(unit & 0xFF);
    return hexOfBytes(lowBytes);
}

} // namespace platform
