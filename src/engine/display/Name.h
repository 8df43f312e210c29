#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace px {

// An interned string: every Name of the same text shares one stored copy,
// so two names compare, hash and copy as a pointer. Instance names, frame
// labels and timeline slots are Names because the tree compares them on
// every frame; the texts come from the art and the game's code, a bounded
// set, so the table only grows while new art is read and is never emptied.
// Like the rest of the display tree, names are made on the main thread.
class Name {
public:
    Name() = default;  // the empty name
    explicit Name(std::string_view text);
    explicit Name(const char* text) : Name(std::string_view(text ? text : "")) {}
    explicit Name(const std::string& text) : Name(std::string_view(text)) {}

    // The name of `text` when something has made it already; none otherwise,
    // so a look-up of a text nobody uses neither matches nor grows the table.
    static std::optional<Name> find(std::string_view text);

    const std::string& str() const;
    bool empty() const { return text_ == nullptr; }

    friend bool operator==(Name a, Name b) { return a.text_ == b.text_; }
    std::size_t hash() const { return std::hash<const void*>()(text_); }

private:
    explicit Name(const std::string* text) : text_(text) {}
    const std::string* text_ = nullptr;  // none for the empty name
};

} // namespace px

template <>
struct std::hash<px::Name> {
    std::size_t operator()(px::Name n) const noexcept { return n.hash(); }
};
