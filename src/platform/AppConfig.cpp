/*
 * Keeps the server's answer as one JSON object and answers questions about it. The request carries
 * the application's id, version and channel; the answer replaces the whole object, wrong types are
 * logged, the arrival is marked and an unusable update offer is removed, and only then does the
 * caller's callback run. The getters look values up afresh at each call, so a key that is absent
 * or of the wrong type gives an empty or default value. The object and the arrival mark belong
 * together, since the server time is computed from both.
 */
#include "platform/AppConfig.h"

#include <cctype>
#include <cstdlib>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Qor.h"
#include "platform/QorServer.h"

namespace platform {

using nlohmann::json;

json AppConfig::cfg = json::object();

namespace {
double timemark = 0.0;

// The result points into the object passed in, so it holds only until that object is reassigned or
// the key is erased.
const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool isText(const json* v) { return v && (v->is_string() || v->is_number()); }

// A number is written as JSON writes it: an unquoted version 1.10 is the number 1.1 and reads as
// "1.1", while the text "1.10" keeps its zero.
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
    // strtod stops at the first character it cannot use, so "15x" leaves end on the x and is
    // refused. The output is written even then, so a caller must test the result before using it.
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// One line per value the server sent in a form we cannot use, so a
// maintainer sees why the configuration reads as it does.
void reportWrongTypes(const json& cfg) {
    // A JSON null passes in silence, since it reads as missing just as an absent key does.
    const auto wrongText = [&](const json& where, const char* key, const std::string& name) {
        const json* v = member(where, key);
        if (v && !v->is_null() && !isText(v)) px::logError("configuration: \"" + name + "\" is not a text; ignored");
    };
    for (const char* key : {"err", "status", "appurl", "appleID"}) wrongText(cfg, key, key);
    if (const json* l = member(cfg, "latest"); l && !l->is_null() && !l->is_object())
        px::logError("configuration: \"latest\" is not an object; no update is offered");
    if (const json* l = latest(cfg))
        for (const char* key : {"url", "desc"}) wrongText(*l, key, std::string("latest.") + key);
    if (const json* p = member(cfg, "adpriority")) {
        if (!p->is_array()) px::logError("configuration: \"adpriority\" is not a list; using the default order");
        else
            for (const json& name : *p)
                if (!name.is_string()) px::logError("configuration: an entry of \"adpriority\" is not a text; skipped");
    }
    double unused = 0;
    // Unlike the texts above, a null here is reported, because numberOf refuses it.
    if (const json* t = member(cfg, "servertime"); t && !numberOf(t, unused))
        px::logError("configuration: \"servertime\" is not a number; using this device's clock");
}
// "1", "1.2", "1.10.3": whole numbers of up to nine digits joined by dots.
bool versionParts(const std::string& text, std::vector<long>& parts) {
    parts.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // An empty part refuses "", "1." and "1..2". Nine digits at most keep the value below
        // 999999999 + 1, which fits even a 32-bit long.
        if (part.empty() || part.size() > 9) return false;
        for (const char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        parts.push_back(std::strtol(part.c_str(), nullptr, 10));
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

// Missing parts count as 0, so 1.2 and 1.2.0 are the same version.
bool newer(const std::vector<long>& a, const std::vector<long>& b) {
    // Parts compare as numbers from the left and the first difference decides: 1.10 is newer than
    // 1.9 because 10 > 9, although as text it would sort lower.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

// An update offer needs a well-formed version newer than the running one;
// anything else under "latest" is dropped, with one line, so no alert (whose
// first button a headless run takes) stands in the start's way.
void dropAnOfferThatIsNone(json& cfg) {
    const json* l = latest(cfg);
    if (!l) return;
    const std::string offered = text(member(*l, "version"));
    const std::string running = Qor::AppVersionNumber();
    std::vector<long> offer, current;
    std::string why;
    // The order matters: each test fills the list that the next one needs, so newer() runs only
    // with both versions parsed.
    if (!versionParts(offered, offer))
        why = offered.empty() ? "has no version" : "has the version \"" + offered + "\", which is not a version number";
    else if (!versionParts(running, current))
        why = "cannot be compared with this program's version \"" + running + "\"";
    else if (!newer(offer, current))
        why = "is for version " + offered + ", not newer than this one (" + running + ")";
    if (why.empty()) return;
    px::logError("configuration: the update offer " + why + "; no update is offered");
    // This frees what l points to, so l must not be used afterwards. With the key gone,
    // updateAvailable answers false.
    cfg.erase("latest");
}

} // namespace

void AppConfig::getConfig(std::function<void()> callback) {
    const json request = {{"appid", Qor::AppID()}, {"version", Qor::AppVersionNumber()}, {"gateway", Qor::channel()}};
    // The answer is taken before the callback runs, so the callback can already use every getter.
    QorServer::getAppConfig(request, [callback = std::move(callback)](const std::string& answer) {
        takeAnswer(answer);
        if (callback) callback();
    });
}

void AppConfig::takeAnswer(const std::string& text) {
    // Cleared first, so nothing from an earlier answer survives one that cannot be read.
    cfg = json::object();
    if (!text.empty()) {
        // With exceptions turned off by the last argument, bad JSON comes back as a discarded
        // value instead of throwing.
        json parsed = json::parse(text, nullptr, false);
        if (parsed.is_discarded()) px::logError("the configuration answer is not JSON; going on without a configuration");
        else if (!parsed.is_object())
            px::logError("the configuration answer is not a JSON object; going on without a configuration");
        else cfg = std::move(parsed);
    }
    // Runs before any value is changed or dropped, so it reports what the server really sent.
    reportWrongTypes(cfg);
    timemark = Qor::services().runTimeMs();
    double servertime = 0;
    if (!numberOf(member(cfg, "servertime"), servertime)) servertime = Qor::services().clockMs();
    // Stored back as a number, whichever source it came from, so that serverTime has a base that
    // matches timemark.
    cfg["servertime"] = servertime;
    dropAnOfferThatIsNone(cfg);
}

std::string AppConfig::error() { return text(member(cfg, "err")); }

bool AppConfig::isOnline() {
    const json* s = member(cfg, "status");
    return s && s->is_string() && (*s == "online" || *s == "develop");
}

// Presence is enough, because takeAnswer has already removed an offer that is malformed or not
// newer.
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

// Only the text "true" makes an update required; the JSON boolean true does not.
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
    // A list that is empty or holds no texts gives an empty result; the default order is for a
    // missing or non-list value.
    std::vector<std::string> out;
    for (const json& name : *p)
        if (name.is_string()) out.push_back(name.get<std::string>());
    return out;
}

double AppConfig::serverTime() {
    double servertime = 0;
    if (!numberOf(member(cfg, "servertime"), servertime)) return Qor::services().clockMs();
    // The server's time on arrival plus the run time since: with 1000000 taken at run time 4000,
    // run time 9000 gives 1005000. A later change of the device clock has no part in this.
    return Qor::services().runTimeMs() - timemark + servertime;
}

void AppConfig::reset() {
    cfg = json::object();
    timemark = 0.0;
}

} // namespace platform
