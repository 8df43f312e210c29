/*
 * Holds the symbol definitions of one package, which the two static loaders fill and then hand out
 * as const, so that the package can be shared without changing afterwards.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/art/ArtDefs.h"
#include "engine/art/JsonRead.h"

namespace px::art {

// Only declared here, since LibraryCore.h itself includes this header; a weak pointer needs no
// more.
class LibraryCore;

// One symbol package (assets/art/<name>.json), read once.
class Package {
public:
    // A package that cannot be read is empty; the reason went to stderr.
    static std::shared_ptr<const Package> load(const std::string& name, const std::string& path,
                                               std::weak_ptr<LibraryCore> core);
    static std::shared_ptr<const Package> fromJson(const std::string& name, const std::string& fileLabel,
                                                   const Json& root, std::weak_ptr<LibraryCore> core);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    bool readable() const { return readable_; }
    const SymbolDef* find(const std::string& symbol) const;
    const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
    const std::weak_ptr<LibraryCore>& core() const { return core_; }

private:
    std::string name_;
    std::string file_;
    bool readable_ = false;
    std::map<std::string, SymbolDef> symbols_;
    // Weak because the core holds its packages by shared pointers, and a shared pointer back would
    // keep both alive forever.
    std::weak_ptr<LibraryCore> core_;
};

using PackagePtr = std::shared_ptr<const Package>;

} // namespace px::art
