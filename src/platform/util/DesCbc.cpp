#include "platform/util/DesCbc.h"

// The low-level DES calls are deprecated in OpenSSL 3 but, unlike its EVP
// form, need no legacy provider loaded at run time.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <cstring>
#include <vector>

namespace platform {

std::optional<std::string> desCbcEncrypt(const std::string& key, const std::string& iv, const std::string& plain) {
    if (key.size() != 8 || iv.size() != 8) return std::nullopt;
    DES_cblock keyBlock, ivBlock;
    std::memcpy(keyBlock, key.data(), 8);
    std::memcpy(ivBlock, iv.data(), 8);
    DES_key_schedule schedule;
    // The key comes from a user id: its parity bits are whatever the text
    // holds and weak keys are not refused, as at the other end.
    DES_set_key_unchecked(&keyBlock, &schedule);

    const std::size_t pad = 8 - plain.size() % 8;
    std::vector<unsigned char> in(plain.begin(), plain.end());
    in.insert(in.end(), pad, static_cast<unsigned char>(pad));
    std::vector<unsigned char> out(in.size());
    DES_ncbc_encrypt(in.data(), out.data(), long(in.size()), &schedule, &ivBlock, DES_ENCRYPT);
    return std::string(out.begin(), out.end());
}

} // namespace platform
