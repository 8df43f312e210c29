#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace chapter1 {

// What the chapter screens read of a chapter's stored record ("chapter1",
// "chapter2", "chapter3"). The store mends malformed records when it opens;
// these readers still answer the safe value (level 1 open, nothing won) for
// anything unexpected, since a screen must never fail on what it reads.
int storedCurrentLevel(const nlohmann::json& data, const std::string& record);
// Whether achievement n (1 to 16) counts as won: its entry is neither 0 nor false.
bool storedAchievementWon(const nlohmann::json& data, const std::string& record, int n);

} // namespace chapter1
