#include "platform/AppConfig.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Qor.h"
#include "platform/QorServer.h"

namespace platform {

using nlohmann::json;

json AppConfig::cfg = json::object();

namespace {
double timemark = 0.0;

const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool isText(const json* v) { return v && (v->is_string() || v->is_number()); }

std::string text(const json* v) {
    if (!v) return "";
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return v->dump();
    return "";
}

const json* latest(const json& cfg) {
    const json* l = member(cfg, "latest");
    return l && l->is_object() ? l : nullptr;
}

// A number, or a text that is nothing but a number.
bool numberOf(const json* v, double& out) {
    if (!v) return false;
    if (v->is_number()) {
        out = v->get<double>();
        return true;
    }
    if (!v->is_string()) return false;
    const std::string s = v->get<std::string>();
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// One line per value the server sent in a form we cannot use, so a
// maintainer sees why the configuration reads as it does.
void reportWrongTypes(const json& cfg) {
    const auto wrongText = [&](const json& where, const char* key, const std::string& name) {
        const json* v = member(where, key);
        if (v && !v->is_null() && !isText(v)) px::logError("configuration: \"" + name + "\" is not a text; ignored");
    };
    for (const char* key : {"err", "status", "appurl", "appleID"}) wrongText(cfg, key, key);
    if (const json* l = member(cfg, "latest"); l && !l->is_null() && !l->is_object())
        px::logError("configuration: \"latest\" is not an object; no update is offered");
    if (const json* l = latest(cfg))
        for (const char* key : {"version", "url", "desc"}) wrongText(*l, key, std::string("latest.") + key);
    if (const json* p = member(cfg, "adpriority")) {
        if (!p->is_array()) px::logError("configuration: \"adpriority\" is not a list; using the default order");
        else
            for (const json& name : *p)
                if (!name.is_string()) px::logError("configuration: an entry of \"adpriority\" is not a text; skipped");
    }
    double unused = 0;
    if (const json* t = member(cfg, "servertime"); t && !numberOf(t, unused))
        px::logError("configuration: \"servertime\" is not a number; using this device's clock");
}
} // namespace

void AppConfig::getConfig(std::function<void()> callback) {
    const json request = {{"appid", Qor::AppID()}, {"version", Qor::AppVersionNumber()}, {"gateway", Qor::channel()}};
    QorServer::getAppConfig(request, [callback = std::move(callback)](const std::string& answer) {
        takeAnswer(answer);
        if (callback) callback();
    });
}

void AppConfig::takeAnswer(const std::string& text) {
    cfg = json::object();
    if (!text.empty()) {
        json parsed = json::parse(text, nullptr, false);
        if (parsed.is_discarded()) px::logError("the configuration answer is not JSON; going on without a configuration");
        else if (!parsed.is_object())
            px::logError("the configuration answer is not a JSON object; going on without a configuration");
        else cfg = std::move(parsed);
    }
    reportWrongTypes(cfg);
    timemark = Qor::services().runTimeMs();
    double servertime = 0;
    if (!numberOf(member(cfg, "servertime"), servertime)) servertime = Qor::services().clockMs();
    cfg["servertime"] = servertime;
}

std::string AppConfig::error() { return text(member(cfg, "err")); }

bool AppConfig::isOnline() {
    const json* s = member(cfg, "status");
    return s && s->is_string() && (*s == "online" || *s == "develop");
}

bool AppConfig::updateAvailable() { return latest(cfg) != nullptr; }

std::string AppConfig::latestVersion() {
    const json* l = latest(cfg);
    return l ? text(member(*l, "version")) : "";
}

std::string AppConfig::latestUrl() {
    const json* l = latest(cfg);
    if (!l) return "";
    const std::string url = text(member(*l, "url"));
    return url.empty() ? appURL() : url;
}

std::string AppConfig::latestDesc() {
    const json* l = latest(cfg);
    return l ? text(member(*l, "desc")) : "";
}

bool AppConfig::updateRequired() {
    const json* l = latest(cfg);
    const json* r = l ? member(*l, "required") : nullptr;
    return r && r->is_string() && *r == "true";
}

std::string AppConfig::appURL() { return text(member(cfg, "appurl")); }

std::string AppConfig::appleID() { return text(member(cfg, "appleID")); }

std::vector<std::string> AppConfig::adPriority() {
    const json* p = member(cfg, "adpriority");
    if (!p || !p->is_array())
        return {"amazon", "admob", "vungle", "chartboost", "adcolony", "startapp", "inmobi", "flurry"};
    std::vector<std::string> out;
    for (const json& name : *p)
        if (name.is_string()) out.push_back(name.get<std::string>());
    return out;
}

double AppConfig::serverTime() {
    double servertime = 0;
    if (!numberOf(member(cfg, "servertime"), servertime)) return Qor::services().clockMs();
    return Qor::services().runTimeMs() - timemark + servertime;
}

void AppConfig::reset() {
    cfg = json::object();
    timemark = 0.0;
}

} // namespace platform
