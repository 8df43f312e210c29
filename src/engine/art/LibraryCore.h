#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/art/ArtLibrary.h"
#include "engine/art/LevelMap.h"
#include "engine/art/Package.h"
#include "engine/display/BitmapData.h"

namespace px::art {

// The library's shared state: what timelines reach back to when they build
// nested instances, so a clip keeps working whatever owns it.
class LibraryCore : public std::enable_shared_from_this<LibraryCore> {
public:
    explicit LibraryCore(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

    const std::string& assetsDir() const { return assetsDir_; }
    ClassRegistry& classes() { return classes_; }

    PackagePtr package(const std::string& name);
    std::shared_ptr<const MapDef> map(const std::string& name);
    // Pictures are shared while something shows them, then freed.
    BitmapDataPtr image(const std::string& assetsRelativePath);
    // A clip symbol's frames, shared by its instances in the same way, so
    // what a frame places is worked out once for all of them.
    TimelinePtr timeline(const PackagePtr& package, const SymbolDef* def);

    // "Name" is looked up in `from`, "package/Name" in that package.
    // Reports a missing symbol once.
    Symbol resolve(const std::string& ref, const PackagePtr& from);
    Symbol symbol(const std::string& package, const std::string& name);

    DisplayObjectPtr create(const Symbol& symbol);
    MovieClipPtr createClip(const Symbol& symbol);
    std::shared_ptr<LevelClip> createLevel(const std::string& mapName);
    DisplayObjectPtr instantiate(const ItemDef& item, const PackagePtr& from);

private:
    DisplayObjectPtr build(const Symbol& symbol);
    void reportOnce(const std::string& line);

    std::string assetsDir_;
    ClassRegistry classes_;
    std::map<std::string, PackagePtr> packages_;
    std::map<std::string, std::shared_ptr<const MapDef>> maps_;
    std::map<std::string, std::weak_ptr<BitmapData>> images_;
    std::map<const SymbolDef*, std::weak_ptr<const Timeline>> timelines_;
    std::set<std::string> reported_;
    int depth_ = 0;
};

// A clip symbol's frames, as the display runtime reads them.
class SymbolTimeline final : public Timeline {
public:
    SymbolTimeline(PackagePtr package, const SymbolDef* def) : package_(std::move(package)), def_(def) {}

    int totalFrames() const override { return def_->timeline.totalFrames; }
    const std::vector<FrameLabel>& labels() const override { return def_->timeline.labels; }
    // Worked out the first time a frame is asked for, then kept.
    const std::vector<Placement>& placements(int frame) const override;
    DisplayObjectPtr instantiate(const Placement& placement) const override;
    void runFrameActions(int frame, MovieClip& clip) const override;
    std::string describe() const override;

private:
    std::vector<Placement> framePlacements(int frame) const;

    PackagePtr package_;
    const SymbolDef* def_;
    mutable std::vector<std::optional<std::vector<Placement>>> frames_;
};

// A timeline of one empty frame, for clips whose symbol is missing.
class EmptyTimeline final : public Timeline {
public:
    explicit EmptyTimeline(std::string name) : name_(std::move(name)) {}
    int totalFrames() const override { return 1; }
    const std::vector<FrameLabel>& labels() const override { return labels_; }
    const std::vector<Placement>& placements(int) const override { return none_; }
    DisplayObjectPtr instantiate(const Placement&) const override;
    std::string describe() const override { return name_; }

private:
    std::string name_;
    std::vector<FrameLabel> labels_;
    std::vector<Placement> none_;
};

} // namespace px::art
