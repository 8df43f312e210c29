#pragma once
#include <cstddef>

namespace px {

class Settings;

// Limits every HTTP request keeps, so a slow, silent or oversized server can
// never hold a caller's callback back for long or fill the memory.
struct HttpOptions {
    double connectTimeoutSeconds = 5.0;   // HTTP_CONNECT_TIMEOUT
    double totalTimeoutSeconds = 10.0;    // HTTP_TIMEOUT, the whole exchange
    std::size_t maxAnswerBytes = 1 << 20; // HTTP_MAX_ANSWER_BYTES

    // A missing value keeps its default; a value that is not a positive
    // number is reported and keeps its default too, since curl reads 0 as
    // "wait for ever".
    static HttpOptions fromSettings(const Settings& settings);
};

} // namespace px
