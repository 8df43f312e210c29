#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The maker's back-end. Every request is a form-encoded POST whose one
// field, jsonData, is the Base64 of the request object's UTF-8 JSON text,
// to SERVER_ROOT + path + "?r=" + the clock in milliseconds (which keeps
// caches from answering). The callback receives the answer's text, or ""
// after any failure; a request that cannot be sent (no server, an unusable
// request) answers "" before the call returns.
class QorServer {
public:
    using Callback = std::function<void(const std::string& answer)>;

    // Scheme, host and base path without a trailing slash; "" is no server.
    static std::string SERVER_ROOT;

    static void getAppConfig(const nlohmann::json& request, Callback callback);
    static void getSavedData(const nlohmann::json& request, Callback callback);
    // The data text `k` goes, DES-CBC encrypted under the first 8 bytes of
    // `userid` (key and initialisation vector alike), into the address; a
    // userid shorter than 8 bytes is refused.
    static void saveData(const nlohmann::json& request, Callback callback);

private:
    static void post(const std::string& address, const nlohmann::json& request, Callback callback);
    static std::string clockText();
};

} // namespace platform
