// Base64, SHA-1, identifiers and the DES cipher.
#include <gtest/gtest.h>

#include <set>

#include "PlatformFixture.h"
#include "platform/util/Base64Util.h"
#include "platform/util/DesCbc.h"
#include "platform/util/GUID.h"
#include "platform/util/SHA1.h"

using namespace platform;

namespace {
// The loop variable is unsigned because a signed char above 7F would be negative, and its shifted
// value would index before the table.
std::string hexOf(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : bytes) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}
// Reads the digits in pairs; a single digit left at the end is dropped.
std::string bytesOf(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
} // namespace

TEST(Base64, EncodesTheStandardVectors) {
    // The last row gives its length because the string would otherwise end at the zero byte. Its
    // result holds both '+' and '/', the two characters that differ between Base64 alphabets.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xC3\xA9", "w6k="},
        {std::string("\xFB\xFF\x00", 3), "+/8A"},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64Util::encodeBytes(plain), coded);
        std::string back;
        EXPECT_TRUE(Base64Util::decodeBytes(coded, back));
        EXPECT_EQ(back, plain);
    }
    EXPECT_EQ(Base64Util::encode("Pellix 4"), "UGVsbGl4IDQ=");
    EXPECT_EQ(Base64Util::decode("w6k="), "\xC3\xA9");
}

TEST(Base64, DecodingIsStrictAndFailsToEmpty) {
    // "Zh==" has the right shape, but 'h' sets a bit that the single decoded byte does not use,
    // and such bits must be zero; "Zg==" is the accepted form.
    for (const char* bad : {"Zg=", "Zh==", "Zm9v!", "Zg==Zg==", "Z===", "=Zg=", "Zm 9v", "Zm9v\n", "/w=="}) {
        EXPECT_EQ(Base64Util::decode(bad), "") << bad;
    }
    std::string bytes;
    EXPECT_TRUE(Base64Util::decodeBytes("/w==", bytes));  // bytes fine, only not UTF-8 text
    EXPECT_EQ(bytes, "\xFF");
}

TEST(Sha1, HashesTheLowByteOfEachUtf16Unit) {
    // U+1F600 is hashed as the two bytes 3D 00, the low halves of its units.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"\xC4\x80", "5ba93c9db0cff93f52b521d7420e43f6eda2784f"},          // U+0100: the byte 0
        {"\xC3\xA9", "1599e9fa41ec68c80230491902786bee889f5bcb"},          // U+00E9: the byte E9
        {"\xF0\x9F\x98\x80", "1fa13ca565dc9b5105d70a528d26a6fc7a57049e"},  // U+1F600: units D83D DE00
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(SHA1::hex_sha1(text), digest) << text;
}

TEST(Guid, HasTheGroupedUpperCaseFormAndDiffersWithinAMillisecond) {
    EXPECT_EQ(GUID::sha1ToGUID("a9993e364706816aba3e25717850c26c9cd0d89d"), "a9993e36-4706-816a-ba3e-25717850c26c");
    // Shorter input is grouped as far as it goes, with no padding and no hyphen at the end.
    EXPECT_EQ(GUID::sha1ToGUID("a9993e3647"), "a9993e36-47");
    EXPECT_EQ(GUID::sha1ToGUID(""), "");
    std::set<std::string> made;
    // The salt stays the same and many rounds fall within one millisecond, so neither can be what
    // keeps the values apart. The set drops duplicates, so its size shows any repeat.
    for (int i = 0; i < 200; ++i) {
        const std::string g = GUID::create("salt");
        EXPECT_TRUE(isGuidForm(g)) << g;
        made.insert(g);
    }
    EXPECT_EQ(made.size(), 200u);
}

TEST(DesCbc, MatchesTheStandardVectorAndPadsWithPkcs5) {
    // FIPS 81's CBC example: three blocks, no padding needed but one added.
    const auto cipher = desCbcEncrypt(bytesOf("0123456789abcdef"), bytesOf("1234567890abcdef"), "Now is the time for all ");
    ASSERT_TRUE(cipher.has_value());
    // The 24 bytes of text fill three blocks exactly, so PKCS5 adds a whole block of padding. Only
    // the first 24 bytes can be compared with the standard's result.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(hexOf(cipher->substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    // Empty text becomes one block of padding, and seven bytes take one byte of it.
    EXPECT_EQ(desCbcEncrypt("12345678", "12345678", "")->size(), 8u);
    EXPECT_EQ(desCbcEncrypt("12345678", "12345678", "1234567")->size(), 8u);
    // The key and the initial vector must each be exactly eight bytes; otherwise there is no
    // result.
    EXPECT_FALSE(desCbcEncrypt("1234567", "12345678", "x").has_value());
    EXPECT_FALSE(desCbcEncrypt("12345678", "123456789", "x").has_value());
}
