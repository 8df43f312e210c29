#include "platform/QorServer.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/Qor.h"
#include "platform/util/Base64Util.h"
#include "platform/util/DesCbc.h"

namespace platform {

using nlohmann::json;

std::string QorServer::SERVER_ROOT;

std::string QorServer::clockText() { return std::to_string(static_cast<long long>(Qor::services().clockMs())); }

void QorServer::post(const std::string& address, const json& request, Callback callback) {
    px::HttpClient* http = Qor::services().http;
    if (SERVER_ROOT.empty() || !http) {
        if (callback) callback("");
        return;
    }
    // Texts that are not UTF-8 are sent with replacement characters rather
    // than making the request fail.
    const std::string text = request.dump(-1, ' ', false, json::error_handler_t::replace);
    http->postForm(address, {{"jsonData", Base64Util::encode(text)}}, std::move(callback));
}

void QorServer::getAppConfig(const json& request, Callback callback) {
    post(SERVER_ROOT + "/app_configV5.php?r=" + clockText(), request, std::move(callback));
}

void QorServer::getSavedData(const json& request, Callback callback) {
    post(SERVER_ROOT + "/dataloader.php?r=" + clockText(), request, std::move(callback));
}

void QorServer::saveData(const json& request, Callback callback) {
    const auto refuse = [&](const std::string& why) {
        px::logError("the data save request is not sent: " + why);
        if (callback) callback("");
    };
    if (!request.is_object()) return refuse("the request is not an object");
    const auto userid = request.find("userid");
    if (userid == request.end() || !userid->is_string()) return refuse("its userid is not a text");
    const auto k = request.find("k");
    if (k != request.end() && !k->is_string()) return refuse("its k is not a text");
    // Key and vector are the first 8 bytes of the user's id, as the
    // back-end reads them.
    const std::string id = userid->get<std::string>();
    if (id.size() < 8) return refuse("its userid is shorter than the 8 bytes of a DES key");
    const std::string key = id.substr(0, 8);
    const auto cipher = desCbcEncrypt(key, key, k == request.end() ? "" : k->get<std::string>());
    if (!cipher) return refuse("the cipher failed");
    // The Base64 goes in unescaped: the back-end reads it that way.
    post(SERVER_ROOT + "/datasaver.php?v=2&e=" + Base64Util::encodeBytes(*cipher) + "&r=" + clockText(), request,
         std::move(callback));
}

} // namespace platform
