#pragma once
#include <optional>
#include <string>

namespace platform {

// DES in CBC mode with PKCS#5 padding, the cipher the back-end's save
// request speaks. Key and initialisation vector are 8 bytes each; any other
// length gives nothing.
std::optional<std::string> desCbcEncrypt(const std::string& key, const std::string& iv, const std::string& plain);

} // namespace platform
