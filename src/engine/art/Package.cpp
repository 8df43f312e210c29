/*
 * Reads a symbol package from JSON into a table of symbol definitions by name. Package::load
 * parses the file and hands the result to fromJson, which checks each name and has readSymbol fill
 * the table entry in place. The kind found by kindOf decides which fields of a symbol are read.
 * Faults are reported and leave a symbol or the whole package empty, so both loaders return a
 * package in every case.
 */
#include "engine/art/Package.h"

#include "engine/art/ArtParse.h"
#include "engine/core/Log.h"

namespace px::art {

namespace {

// An explicit "type" wins; without one the kind is guessed from the keys present.
SymbolDef::Kind kindOf(const Json& s, const JsonRead& in, const std::string& where) {
    if (const auto t = s.find("type"); t != s.end()) {
        // A type that is not a text reads as empty, matches nothing below and is reported as
        // unknown.
        const std::string type = t->is_string() ? t->get<std::string>() : "";
        if (type == "clip") return SymbolDef::Kind::Clip;
        if (type == "shape") return SymbolDef::Kind::Shape;
        if (type == "button") return SymbolDef::Kind::Button;
        if (type == "bitmap") return SymbolDef::Kind::Bitmap;
        if (type == "text") return SymbolDef::Kind::Text;
        if (type == "map") return SymbolDef::Kind::Map;
        in.error(where, "unknown symbol type " + t->dump() + "; taken as a clip");
        return SymbolDef::Kind::Clip;
    }
    // The order settles symbols with several of these keys: one with both "items" and "text" is a
    // clip. With none of them it is an empty clip, without a message.
    if (s.contains("layers") || s.contains("items")) return SymbolDef::Kind::Clip;
    if (s.contains("paths")) return SymbolDef::Kind::Shape;
    if (s.contains("up")) return SymbolDef::Kind::Button;
    if (s.contains("image")) return SymbolDef::Kind::Bitmap;
    if (s.contains("text")) return SymbolDef::Kind::Text;
    if (s.contains("map")) return SymbolDef::Kind::Map;
    return SymbolDef::Kind::Clip;
}

void readSymbol(const std::string& name, const Json& s, const JsonRead& in, SymbolDef& out) {
    const std::string where = "symbol \"" + name + "\"";
    // Set before the check, so even a malformed symbol carries its name.
    out.name = name;
    if (!s.is_object()) {
        in.error(where, "a symbol is not an object; it is left empty");
        return;
    }
    out.kind = kindOf(s, in, where);
    out.className = in.text(s, "class", "", where);
    out.baseName = in.text(s, "base", "", where);
    switch (out.kind) {
    case SymbolDef::Kind::Clip: readTimeline(s, in, where, out.timeline); break;
    case SymbolDef::Kind::Shape:
        // A symbol typed as a shape may lack "paths"; it is then read as an empty list.
        out.shape = readShape(s.contains("paths") ? s["paths"] : Json::array(), in, where);
        break;
    case SymbolDef::Kind::Button: {
        // The position in this list is the index into `states` and `hasState`, so 0 is up and 3 is
        // hit.
        static const char* names[4] = {"up", "over", "down", "hit"};
        for (int i = 0; i < 4; ++i) {
            const Json* list = in.array(s, names[i], where);
            if (!list) continue;
            // Tells a state given as an empty list from one that is absent.
            out.hasState[i] = true;
            for (std::size_t k = 0; k < list->size(); ++k) {
                ItemDef item;
                // Messages count items from 1. An item that readItem refuses is skipped, and the
                // others keep their order.
                if (readItem((*list)[k], in, where + " " + names[i] + " item " + std::to_string(k + 1), item))
                    out.states[i].push_back(std::move(item));
            }
        }
        if (!out.hasState[0]) in.error(where, "a button needs an \"up\" state");
        break;
    }
    case SymbolDef::Kind::Bitmap:
        out.image = in.text(s, "image", "", where);
        // The path is checked as written, before the image base is put in front of it. A refused
        // path is cleared, so the symbol stays but names no picture.
        if (!safeRelativePath(out.image)) {
            in.error(where, "the image \"" + out.image + "\" is not a path below the art folder");
            out.image.clear();
        } else {
            out.image = in.imageBase() + out.image;
        }
        break;
    case SymbolDef::Kind::Text:
        out.text = readText(s.contains("text") ? s["text"] : Json::object(), in, where);
        break;
    case SymbolDef::Kind::Map:
        out.map = in.text(s, "map", "", where);
        if (!safeRelativePath(out.map)) {
            in.error(where, "the map \"" + out.map + "\" is not a name below the levels folder");
            out.map.clear();
        }
        break;
    }
}

} // namespace

std::shared_ptr<const Package> Package::load(const std::string& name, const std::string& path,
                                             std::weak_ptr<LibraryCore> core) {
    Json root;
    std::string error;
    if (!readJsonFile(path, root, error)) {
        logError("art: the package " + path + " " + error + "; its symbols will be empty");
        auto p = std::make_shared<Package>();
        p->name_ = name;
        p->file_ = path;
        p->core_ = std::move(core);
        return p;
    }
    return fromJson(name, path, root, std::move(core));
}

std::shared_ptr<const Package> Package::fromJson(const std::string& name, const std::string& fileLabel,
                                                 const Json& root, std::weak_ptr<LibraryCore> core) {
    auto p = std::make_shared<Package>();
    p->name_ = name;
    p->file_ = fileLabel;
    p->core_ = std::move(core);
    JsonRead in(fileLabel);
    if (!root.is_object()) {
        in.error("", "the package is not a JSON object; its symbols will be empty");
        return p;
    }
    // From here on the package counts as readable, even if it turns out to have no symbols.
    p->readable_ = true;
    const Json* symbols = in.object(root, "symbols", "");
    if (!symbols) {
        in.error("", "the package has no \"symbols\" object");
        return p;
    }
    for (const auto& [symName, s] : symbols->items()) {
        // The slash is reserved for references of the form "package/Name", so a name holding one
        // could not be told from such a reference.
        if (symName.empty() || symName.find('/') != std::string::npos) {
            in.error("symbol \"" + symName + "\"", "a symbol name must be non-empty and hold no '/'; left out");
            continue;
        }
        // Indexing creates the entry first, so a malformed symbol is still found, only empty.
        readSymbol(symName, s, in, p->symbols_[symName]);
    }
    return p;
}

// The pointer leads into this package's table, so whoever keeps it must keep the package alive
// too. It is null for an unknown name.
const SymbolDef* Package::find(const std::string& symbol) const {
    const auto it = symbols_.find(symbol);
    return it == symbols_.end() ? nullptr : &it->second;
}

} // namespace px::art
