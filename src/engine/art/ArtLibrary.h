#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

namespace px {

namespace art {
class Package;
class LibraryCore;
struct SymbolDef;
} // namespace art

class LevelClip;

// A symbol of a package, as handed to game classes that build themselves
// from it. An invalid symbol (missing from the art) gives an empty clip.
class Symbol {
public:
    Symbol() = default;
    Symbol(std::shared_ptr<const art::Package> package, const art::SymbolDef* def)
        : package_(std::move(package)), def_(def) {}

    bool valid() const { return package_ && def_; }
    // "package/Symbol"; "(missing)" for an invalid symbol.
    std::string fullName() const;
    const std::string& className() const;
    const std::string& baseName() const;
    // The frames to hand to MovieClip's constructor (an empty one-frame
    // timeline when the symbol is not a clip).
    TimelinePtr timeline() const;

    const std::shared_ptr<const art::Package>& package() const { return package_; }
    const art::SymbolDef* def() const { return def_; }

private:
    std::shared_ptr<const art::Package> package_;
    const art::SymbolDef* def_ = nullptr;
};

// The game's classes for art symbols: whenever the art places a symbol whose
// "class" (or, failing that, "base") names a registered class, that class
// is built instead of a plain clip, nested instances included. A class is a
// MovieClip subclass with a constructor taking the Symbol:
//     class RollBox_26 : public px::MovieClip {
//     public:
//         explicit RollBox_26(const px::Symbol& s) : MovieClip(s.timeline()) { addFrameScript(1, [this] { stop(); }); }
//     };
//     library.classes().add<RollBox_26>("RollBox_26");
class ClassRegistry {
public:
    using Factory = std::function<MovieClipPtr(const Symbol&)>;
    void add(const std::string& className, Factory factory);
    template <class T>
    void add(const std::string& className) {
        add(className, [](const Symbol& s) -> MovieClipPtr { return std::make_shared<T>(s); });
    }
    const Factory* find(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

// The art: symbol packages from <assets>/art/<package>.json and level maps
// from <assets>/levels/<map>.tmj, each read once and kept for the library's
// life (their textures only while something shows them). Everything missing
// or malformed gets one line on stderr naming the file and the element, and
// an empty stand-in, so the game goes on.
class ArtLibrary {
public:
    explicit ArtLibrary(std::string assetsDir);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const std::string& assetsDir() const;
    ClassRegistry& classes();

    // A symbol handle; invalid (after one line on stderr) when missing.
    Symbol symbol(const std::string& package, const std::string& name) const;
    // A new instance of any symbol: a clip (or its registered class), a
    // shape, a button, a bitmap, a text field or a level map.
    DisplayObjectPtr create(const std::string& package, const std::string& name) const;
    // A new instance as a clip: other kinds come inside a one-frame clip.
    MovieClipPtr createClip(const std::string& package, const std::string& name) const;
    // A new instance of a level map (assets/levels/<name>.tmj; the name may
    // lead through folders: "c5/aLevel_01").
    std::shared_ptr<LevelClip> createLevel(const std::string& mapName) const;

    // Whether a package or map file could be read (it is read on first use).
    bool hasPackage(const std::string& package) const;
    bool hasMap(const std::string& mapName) const;

private:
    std::shared_ptr<art::LibraryCore> core_;
};

} // namespace px
