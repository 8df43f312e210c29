/*
 * Reads single values out of the saved JSON without changing it; both readers go through find,
 * whose null for a missing or non-object record becomes their default.
 */
#include "chapter1/ChapterRecord.h"

namespace chapter1 {

namespace {

const nlohmann::json* find(const nlohmann::json& data, const std::string& record) {
    if (!data.is_object()) return nullptr;
    const auto it = data.find(record);
    return it != data.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

int storedCurrentLevel(const nlohmann::json& data, const std::string& record) {
    const nlohmann::json* r = find(data, record);
    if (!r) return 1;
    const auto it = r->find("currentLevel");
    if (it == r->end() || !it->is_number_integer()) return 1;
    // Clamped while still a long long, so nothing is lost in the narrowing: 0 gives 1, 99 gives
    // 16.
    const long long level = it->get<long long>();
    return level < 1 ? 1 : level > 16 ? 16 : int(level);
}

bool storedAchievementWon(const nlohmann::json& data, const std::string& record, int n) {
    const nlohmann::json* r = find(data, record);
    if (!r || n < 1) return false;
    const auto it = r->find("achievements");
    // The size is tested first because the JSON library's const operator[] does not check bounds.
    if (it == r->end() || !it->is_array() || std::size_t(n) > it->size()) return false;
    const nlohmann::json& entry = (*it)[std::size_t(n - 1)];
    if (entry.is_boolean()) return entry.get<bool>();
    if (entry.is_number()) return entry.get<double>() != 0;
    return false;
}

} // namespace chapter1
