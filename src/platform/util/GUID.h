#pragma once
#include <string>

namespace platform {

// Random identifiers in the grouped form 8-4-4-4-12 of upper-case hex
// digits, made from the clock, a random fraction and a salt. They carry no
// version or variant bits.
class GUID {
public:
    static std::string create(const std::string& salt = "");
    // The first 32 characters of a digest grouped 8-4-4-4-12 with "-";
    // a shorter digest gives as many groups as it fills.
    static std::string sha1ToGUID(const std::string& digest);
};

} // namespace platform
