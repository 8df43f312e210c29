/*
 * Interns texts in one table that never erases, so equal texts give equal pointers and a Name
 * stays valid while the table exists.
 */
#include "engine/display/Name.h"

#include <unordered_set>

namespace px {

namespace {
// Lets the table be searched by string_view without building a string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

// Node-based, so the stored texts never move and a Name can point at one.
using Table = std::unordered_set<std::string, TextHash, std::equal_to<>>;

Table& table() {
    // Built on first use, so names made during static initialisation find it ready.
    static Table names;
    return names;
}

const std::string& emptyText() {
    static const std::string none;
    return none;
}
} // namespace

Name::Name(std::string_view text) {
    // The empty text is never stored; a null pointer stands for it, as empty() expects.
    if (text.empty()) return;
    Table& names = table();
    auto it = names.find(text);
    if (it == names.end()) it = names.emplace(text).first;
    text_ = &*it;
}

std::optional<Name> Name::find(std::string_view text) {
    if (text.empty()) return Name();
    const Table& names = table();
    const auto it = names.find(text);
    if (it == names.end()) return std::nullopt;
    return Name(&*it);
}

const std::string& Name::str() const { return text_ ? *text_ : emptyText(); }

} // namespace px
