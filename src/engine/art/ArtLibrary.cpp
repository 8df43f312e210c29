/*
 * Turns art names into live display objects and keeps the caches behind them. ArtLibrary forwards
 * its calls to one LibraryCore, where a name leads to a Package, then to a Symbol, then through
 * create and build. Items nested in a button or a level go through instantiate, which comes back
 * to create for symbols; a clip's timeline takes the same road when it is asked for a child.
 * Packages refer back to the core weakly, so code that starts from a package must cope with the
 * core being gone. Missing art becomes an empty object instead of a null, and callers rely on
 * that.
 */
#include "engine/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtShape.h"
#include "engine/art/LevelClip.h"
#include "engine/art/LibraryCore.h"
#include "engine/art/Package.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace px {

namespace {
// Deeper than any sane art; a symbol that holds itself reaches it at once.
constexpr int kMaxNesting = 64;

// One path step: not empty, not a dot name, no slash of either kind. It is tested before a name is
// joined into a file path.
bool simpleName(const std::string& s) {
    if (s.empty() || s == "." || s == "..") return false;
    return s.find('/') == std::string::npos && s.find('\\') == std::string::npos;
}

// A map's name may name a folder below levels/ too ("c5/aLevel_01"), one
// simple name a step: never a way out of it.
bool mapName(const std::string& s) {
    // For "c5/aLevel_01" the loop checks "c5" and moves from to 3, and the last line checks
    // "aLevel_01". A leading, doubled or trailing slash leaves an empty step, which simpleName
    // refuses.
    std::size_t from = 0;
    for (std::size_t slash; (slash = s.find('/', from)) != std::string::npos; from = slash + 1)
        if (!simpleName(s.substr(from, slash - from))) return false;
    return simpleName(s.substr(from));
}

// Used for button states and level children, which are added by hand; timeline children carry the
// same values in their Placement. An empty item name leaves the object's own name alone.
void place(DisplayObject& o, const art::ItemDef& item) {
    if (!item.name.empty()) o.setName(item.name);
    o.setPosition(item.x, item.y);
    o.setRotation(item.rotation);
    o.setScaleX(item.scaleX);
    o.setScaleY(item.scaleY);
    o.setAlpha(item.alpha);
    o.setVisible(item.visible);
}

TextFieldPtr makeText(const art::TextDef& t) {
    auto f = std::make_shared<TextField>();
    f->setFont(t.font);
    f->setSize(t.size);
    f->setBold(t.bold);
    f->setTextColor(t.color);
    f->setAlign(t.align);
    f->setAutoSize(t.autoSize);
    f->setWordWrap(t.wordWrap);
    f->setBox(t.width, t.height);
    f->setText(t.text);
    return f;
}

// Mixes the straight line with a quadratic curve, weighted by the size of ease: positive ease
// starts fast, negative starts slow. At t = 0.5, ease 1 gives 0.75, ease -1 gives 0.25 and ease
// 0.5 gives 0.625. The ends 0 and 1 stay fixed. It counts on ease within -1..1, which readTimeline
// clamps.
double eased(double t, double ease) {
    if (ease == 0) return t;
    const double curved = ease > 0 ? 1 - (1 - t) * (1 - t) : t * t;
    return (1 - std::abs(ease)) * t + std::abs(ease) * curved;
}
} // namespace

// --- Symbol ---

std::string Symbol::fullName() const {
    if (!valid()) return "(missing)";
    return package_->name() + "/" + def_->name;
}

const std::string& Symbol::className() const {
    // Static because the function returns a reference, which must outlive the call even for an
    // invalid symbol.
    static const std::string none;
    return def_ ? def_->className : none;
}

const std::string& Symbol::baseName() const {
    static const std::string none;
    return def_ ? def_->baseName : none;
}

TimelinePtr Symbol::timeline() const {
    // With the core alive, instances of one symbol share its cached timeline. Without it a private
    // timeline is made, whose children come out as empty clips.
    if (valid() && def_->kind == art::SymbolDef::Kind::Clip) {
        if (const auto core = package_->core().lock()) return core->timeline(package_, def_);
        return std::make_shared<art::SymbolTimeline>(package_, def_);
    }
    return std::make_shared<art::EmptyTimeline>(fullName());
}

// --- ClassRegistry ---

void ClassRegistry::add(const std::string& className, Factory factory) {
    // An empty name is refused because build looks up className and baseName without testing them
    // for empty; such an entry would catch symbols that name no class.
    if (className.empty() || !factory) return;
    // Adding a name again replaces the earlier factory.
    factories_[className] = std::move(factory);
}

// The pointer leads into the map, where later additions do not move it; adding the same name again
// changes what it points to.
const ClassRegistry::Factory* ClassRegistry::find(const std::string& className) const {
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

namespace art {

// --- Timelines ---

const std::vector<Placement>& SymbolTimeline::placements(int frame) const {
    // Sized once, at least one slot, then filled a frame at a time on demand. As the vector is not
    // resized again here, returned references stay good while other frames are computed.
    if (frames_.empty()) frames_.resize(std::size_t(std::max(1, totalFrames())));
    const int f = std::clamp(frame, 1, int(frames_.size()));
    auto& cached = frames_[std::size_t(f - 1)];
    if (!cached) cached = framePlacements(f);
    return *cached;
}

std::vector<Placement> SymbolTimeline::framePlacements(int frame) const {
    std::vector<Placement> out;
    const TimelineDef& tl = def_->timeline;
    for (std::size_t l = 0; l < tl.layers.size(); ++l) {
        const auto& keys = tl.layers[l].keys;
        // The keyframe that holds the frame: the last one starting at or before it.
        auto it = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const KeyframeDef& k) { return f < k.frame; });
        // With keys at 1, 10 and 20, frame 12 finds 20 as the first later key, so 10 holds it and
        // 20 is next. A frame before the first key shows nothing from this layer.
        if (it == keys.begin()) continue;
        const KeyframeDef& key = *(it - 1);
        if (frame > key.end) continue;
        const KeyframeDef* next = it != keys.end() ? &*it : nullptr;
        for (std::size_t i = 0; i < key.items.size(); ++i) {
            const ItemDef& item = key.items[i];
            Placement p;
            // Item 3 of layer 2 gets 20003. Layers keep apart as long as none has more than 10000
            // items.
            p.depth = int(l) * 10000 + int(i);
            // The slot names one continuous instance: an item present since frame 5 keeps
            // "0/ball@5" over later keyframes, while one that left and came back gets a new start
            // frame and so a new slot.
            p.slot = Name(std::to_string(l) + "/" + item.key + "@" + std::to_string(key.spanStart[i]));
            p.name = Name(item.name);
            p.x = item.x;
            p.y = item.y;
            p.rotation = item.rotation;
            p.scaleX = item.scaleX;
            p.scaleY = item.scaleY;
            p.alpha = item.alpha;
            p.visible = item.visible;
            // A bare pointer into the package's definition, good only while the package lives;
            // instantiate casts it back to ItemDef.
            p.content = &item;
            // On the keyframe itself the mix would change nothing, and without a next key there is
            // nothing to move towards.
            if (key.tween && next && frame > key.frame) {
                for (const ItemDef& to : next->items) {
                    // Partners are found by key, so an item the next keyframe lacks holds still
                    // until then.
                    if (to.key != item.key) continue;
                    // From key 1 to key 11, frame 6 is 5/10 = 0.5 before easing.
                    const double t = eased(double(frame - key.frame) / double(next->frame - key.frame), key.ease);
                    auto mix = [t](double a, double b) { return a + (b - a) * t; };
                    p.x = mix(item.x, to.x);
                    p.y = mix(item.y, to.y);
                    // Mixed as a plain number, not along the shorter arc: 350 to 10 passes 180 at
                    // the middle, while 350 to 370 passes 360.
                    p.rotation = mix(item.rotation, to.rotation);
                    p.scaleX = mix(item.scaleX, to.scaleX);
                    p.scaleY = mix(item.scaleY, to.scaleY);
                    p.alpha = mix(item.alpha, to.alpha);
                    break;
                }
            }
            out.push_back(std::move(p));
        }
    }
    return out;
}

DisplayObjectPtr SymbolTimeline::instantiate(const Placement& placement) const {
    const auto* item = static_cast<const ItemDef*>(placement.content);
    const auto core = package_->core().lock();
    // The result is not positioned here; the placement holds the position.
    if (!item || !core) return std::make_shared<MovieClip>();
    return core->instantiate(*item, package_);
}

void SymbolTimeline::runFrameActions(int frame, MovieClip& clip) const {
    const auto it = def_->timeline.actions.find(frame);
    if (it == def_->timeline.actions.end()) return;
    const FrameAction& a = it->second;
    switch (a.kind) {
    case FrameAction::Kind::Stop: clip.stop(); break;
    case FrameAction::Kind::Play: clip.play(); break;
    case FrameAction::Kind::GotoAndStop:
        // readAction fills either the label or the frame, so an empty label means the number
        // counts.
        if (a.label.empty()) clip.gotoAndStop(a.frame);
        else clip.gotoAndStop(a.label);
        break;
    case FrameAction::Kind::GotoAndPlay:
        if (a.label.empty()) clip.gotoAndPlay(a.frame);
        else clip.gotoAndPlay(a.label);
        break;
    }
}

std::string SymbolTimeline::describe() const { return package_->name() + "/" + def_->name; }

DisplayObjectPtr EmptyTimeline::instantiate(const Placement&) const { return std::make_shared<MovieClip>(); }

// --- LibraryCore ---

void LibraryCore::reportOnce(const std::string& line) {
    // insert tells whether the line is new, so a repeated problem is logged one time.
    if (reported_.insert(line).second) logError(line);
}

PackagePtr LibraryCore::package(const std::string& name) {
    if (const auto it = packages_.find(name); it != packages_.end()) return it->second;
    PackagePtr p;
    if (!simpleName(name)) {
        reportOnce("art: \"" + name + "\" is not a package name");
        // A refused name never becomes a file path; it gets a package made from an empty object.
        p = Package::fromJson(name, name, Json::object(), weak_from_this());
    } else {
        // The package gets a weak pointer back, since the core owns its packages and a strong one
        // would keep both alive for good.
        p = Package::load(name, assetsDir_ + "/art/" + name + ".json", weak_from_this());
    }
    // Failed loads are kept too, so a missing file is not read again at each request.
    packages_[name] = p;
    return p;
}

std::shared_ptr<const MapDef> LibraryCore::map(const std::string& name) {
    if (const auto it = maps_.find(name); it != maps_.end()) return it->second;
    std::shared_ptr<const MapDef> m;
    if (!mapName(name)) {
        reportOnce("art: \"" + name + "\" is not a level map name");
        auto empty = std::make_shared<MapDef>();
        empty->name = empty->file = name;
        m = empty;
    } else {
        m = readMap(name, assetsDir_ + "/levels/" + name + ".tmj", assetsDir_);
    }
    maps_[name] = m;
    return m;
}

BitmapDataPtr LibraryCore::image(const std::string& path) {
    // The cache holds images weakly: once the last user lets go, the entry expires and the next
    // request reads the file again.
    if (const auto it = images_.find(path); it != images_.end())
        if (BitmapDataPtr d = it->second.lock()) return d;
    const std::string full = assetsDir_ + "/" + path;
    Image img;
    // A failed path is remembered under an "image:" key in the same set reportOnce uses. Later
    // calls skip the disk and get an empty image.
    if (!reported_.count("image:" + path)) {
        if (!loadPng(full, img)) reported_.insert("image:" + path);  // loadPng said why
    }
    BitmapDataPtr d = BitmapData::from(std::move(img));
    images_[path] = d;
    return d;
}

TimelinePtr LibraryCore::timeline(const PackagePtr& package, const SymbolDef* def) {
    // Keyed by the definition's address and held weakly, so the computed frames go when the last
    // clip using them does.
    std::weak_ptr<const Timeline>& held = timelines_[def];
    if (TimelinePtr t = held.lock()) return t;
    TimelinePtr t = std::make_shared<SymbolTimeline>(package, def);
    held = t;
    return t;
}

Symbol LibraryCore::symbol(const std::string& packageName, const std::string& name) {
    const PackagePtr p = package(packageName);
    if (const SymbolDef* def = p->find(name)) return Symbol(p, def);
    reportOnce("art: the package " + p->file() + " has no symbol \"" + name + "\"; an empty clip stands in");
    return {};
}

Symbol LibraryCore::resolve(const std::string& ref, const PackagePtr& from) {
    // The first slash splits: "ui/a/b" is symbol "a/b" of package "ui". A bare name is looked up
    // in the package the reference came from.
    const std::size_t slash = ref.find('/');
    if (slash != std::string::npos) return symbol(ref.substr(0, slash), ref.substr(slash + 1));
    if (!from) {
        reportOnce("art: the symbol \"" + ref + "\" names no package (write \"package/" + ref +
                   "\"); an empty clip stands in");
        return {};
    }
    return symbol(from->name(), ref);
}

DisplayObjectPtr LibraryCore::create(const Symbol& s) {
    if (!s.valid()) return std::make_shared<MovieClip>();
    // depth_ counts the create and createLevel calls now on the stack, not how many objects exist,
    // so wide art does not reach the limit.
    if (depth_ >= kMaxNesting) {
        reportOnce("art: the symbol " + s.fullName() + " nests itself; the inner copy is left empty");
        return std::make_shared<MovieClip>();
    }
    ++depth_;
    DisplayObjectPtr made = build(s);
    --depth_;
    if (!made) made = std::make_shared<MovieClip>();
    // Set after build, so the constructor of a registered class runs before create has given the
    // object its symbol name.
    made->setSymbolName(s.fullName());
    return made;
}

DisplayObjectPtr LibraryCore::build(const Symbol& s) {
    const SymbolDef& def = *s.def();
    switch (def.kind) {
    case SymbolDef::Kind::Clip: {
        // className goes first, then baseName. A factory that returns null passes the choice on,
        // at the end to a plain clip.
        for (const std::string* cls : {&def.className, &def.baseName})
            if (const ClassRegistry::Factory* f = classes_.find(*cls))
                if (MovieClipPtr c = (*f)(s)) return c;
        return std::make_shared<MovieClip>(s.timeline());
    }
    case SymbolDef::Kind::Shape: return std::make_shared<ArtShape>(def.shape);
    case SymbolDef::Kind::Button: {
        DisplayObjectPtr states[4];
        for (int i = 0; i < 4; ++i) {
            if (!def.hasState[i]) continue;
            auto sprite = std::make_shared<Sprite>();
            for (const ItemDef& item : def.states[std::size_t(i)]) {
                // A button's items resolve bare names against the button's own package.
                DisplayObjectPtr o = instantiate(item, s.package());
                place(*o, item);
                sprite->addChild(o);
            }
            states[i] = sprite;
        }
        // Other missing states are handed over as null, but the first is replaced by an empty
        // sprite.
        if (!states[0]) states[0] = std::make_shared<Sprite>();
        return std::make_shared<SimpleButton>(states[0], states[1], states[2], states[3]);
    }
    case SymbolDef::Kind::Bitmap:
        return std::make_shared<Bitmap>(def.image.empty() ? BitmapData::from(Image()) : image(def.image));
    case SymbolDef::Kind::Text: return makeText(def.text ? *def.text : TextDef{});
    case SymbolDef::Kind::Map: return createLevel(def.map);
    }
    return nullptr;
}

MovieClipPtr LibraryCore::createClip(const Symbol& s) {
    DisplayObjectPtr o = create(s);
    // The aliasing constructor shares ownership with o while pointing at its clip part, so no
    // second owner arises.
    if (MovieClip* clip = o->asMovieClip()) return MovieClipPtr(o, clip);
    auto clip = std::make_shared<MovieClip>();
    clip->addChild(o);
    return clip;
}

DisplayObjectPtr LibraryCore::instantiate(const ItemDef& item, const PackagePtr& from) {
    switch (item.kind) {
    case ItemDef::Kind::Symbol: return create(resolve(item.symbol, from));
    case ItemDef::Kind::Shape: return std::make_shared<ArtShape>(item.shape);
    case ItemDef::Kind::Text: return makeText(item.text ? *item.text : TextDef{});
    case ItemDef::Kind::Image: return std::make_shared<Bitmap>(image(item.image));
    }
    return std::make_shared<MovieClip>();
}

std::shared_ptr<LevelClip> LibraryCore::createLevel(const std::string& mapName) {
    const auto def = map(mapName);
    auto clip = std::make_shared<LevelClip>(def);
    // A level reached through a symbol counts twice, in create and here, so a map that holds
    // itself stops here or there.
    if (depth_ >= kMaxNesting) return clip;
    ++depth_;
    for (const auto& child : def->children) {
        // No package is passed, so symbols in a level must be written "package/Symbol".
        DisplayObjectPtr o = instantiate(child.item, nullptr);
        // Every child of a level is a clip, so builders can rasterise any of them.
        if (child.wrapped || !o->asMovieClip()) {
            auto holder = std::make_shared<MovieClip>();
            // The holder takes over the symbol name and, below, the item's name and position; the
            // object inside keeps its own origin.
            holder->setSymbolName(o->symbolName());
            holder->addChild(o);
            o = holder;
        }
        place(*o, child.item);
        clip->addChild(o);
    }
    --depth_;
    return clip;
}

} // namespace art

// --- ArtLibrary ---

ArtLibrary::ArtLibrary(std::string assetsDir) : core_(std::make_shared<art::LibraryCore>(std::move(assetsDir))) {}
ArtLibrary::~ArtLibrary() = default;

const std::string& ArtLibrary::assetsDir() const { return core_->assetsDir(); }
ClassRegistry& ArtLibrary::classes() { return core_->classes(); }

Symbol ArtLibrary::symbol(const std::string& package, const std::string& name) const { return core_->symbol(package, name); }

DisplayObjectPtr ArtLibrary::create(const std::string& package, const std::string& name) const {
    return core_->create(core_->symbol(package, name));
}

MovieClipPtr ArtLibrary::createClip(const std::string& package, const std::string& name) const {
    return core_->createClip(core_->symbol(package, name));
}

std::shared_ptr<LevelClip> ArtLibrary::createLevel(const std::string& mapName) const { return core_->createLevel(mapName); }

bool ArtLibrary::hasPackage(const std::string& package) const { return core_->package(package)->readable(); }

bool ArtLibrary::hasMap(const std::string& mapName) const { return core_->map(mapName)->readable; }

} // namespace px
