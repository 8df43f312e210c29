/*
 * Gives access by name and index to the outlines of a shared level map, and keeps working without
 * a map. Lookups go through levelData, which answers an empty list for an unknown name; find adds
 * the index check and the log line, and points and polygons turn its null into empty results.
 */
#include "engine/art/LevelClip.h"

#include "engine/art/LevelMap.h"
#include "engine/core/Log.h"

namespace px {

LevelClip::LevelClip(std::shared_ptr<const art::MapDef> map) : map_(std::move(map)) {
    if (map_) setName(map_->name);
}

const std::vector<Outline>& LevelClip::levelData(const std::string& name) const {
    // A static list, so the returned reference stays valid when there is nothing to refer to.
    static const std::vector<Outline> none;
    if (!map_) return none;
    const auto it = map_->outlines.find(name);
    return it == map_->outlines.end() ? none : it->second;
}

const Outline* LevelClip::find(const std::string& name, std::size_t index) const {
    const auto& list = levelData(name);
    if (index < list.size()) return &list[index];
    // The message counts from one and leaves out the first: index 2 reads "number 3", index 0 has
    // no number.
    logError("art: the level map " + mapFile() + " has no level data \"" + name + "\"" +
             (index ? " number " + std::to_string(index + 1) : std::string()) + "; an empty outline is used");
    return nullptr;
}

std::vector<Point> LevelClip::points(const std::string& name, std::size_t index) const {
    const Outline* o = find(name, index);
    // Only the first piece is returned; an outline of several pieces needs polygons.
    return o && !o->pieces.empty() ? o->pieces.front() : std::vector<Point>{};
}

std::vector<std::vector<Point>> LevelClip::polygons(const std::string& name, std::size_t index) const {
    const Outline* o = find(name, index);
    return o ? o->pieces : std::vector<std::vector<Point>>{};
}

std::vector<std::string> LevelClip::levelDataNames() const {
    std::vector<std::string> out;
    if (map_)
        for (const auto& [name, list] : map_->outlines) out.push_back(name);
    return out;
}

const std::string& LevelClip::mapFile() const {
    static const std::string none = "(no map)";
    return map_ ? map_->file : none;
}

std::string LevelClip::describe() const { return "level map " + mapFile(); }

} // namespace px
