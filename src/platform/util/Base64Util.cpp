/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit number and cutting
 * it into four 6-bit alphabet indexes, or the reverse. The text forms wrap the byte forms, and
 * only decode() also checks for UTF-8.
 */
#include "platform/util/Base64Util.h"

#include "platform/util/Utf8.h"

namespace platform {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

std::string Base64Util::encodeBytes(const std::string& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second completed with four zero bits: "M" (0x4D) gives
    // indexes 19 and 16, hence "TQ==".
    if (rest == 1) {
        const unsigned v = (unsigned char)bytes[i] << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Util::encode(const std::string& text) { return encodeBytes(text); }

bool Base64Util::decodeBytes(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group; elsewhere
            // valueOf() gives -1 for "=" and the text is refused.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return false;  // data after padding
            v[k] = valueOf(c);
            if (v[k] < 0) return false;
        }
        const unsigned n = unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
        // With two pads only the top byte is data, so the low 16 bits must be zero: "TQ==" gives
        // 0x4D0000 and passes, "TR==" gives 0x4D1000 and fails.
        if (pad == 2 && (n & 0xFFFF) != 0) return false;
        if (pad == 1 && (n & 0xFF) != 0) return false;
        bytes += char(n >> 16);
        if (pad < 2) bytes += char((n >> 8) & 0xFF);
        if (pad < 1) bytes += char(n & 0xFF);
    }
    return true;
}

std::string Base64Util::decode(const std::string& text) {
    std::string bytes;
    if (!decodeBytes(text, bytes) || !isValidUtf8(bytes)) return "";
    return bytes;
}

} // namespace platform
