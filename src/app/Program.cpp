#include "app/Program.h"

#include "Share/Input.h"
#include "Share/Rocker.h"
#include "app/ChapterSave.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/TiledPicture.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/store/LocalStore.h"
#include "platform/helper/QorAD.h"

namespace app {

namespace {

constexpr const char* kStoreName = "Pellix4";
constexpr const char* kFlags[] = {"l1", "l2", "lop"};

ProgramServices& services() {
    static ProgramServices s;
    return s;
}

// Stands in for the store before the application object exists, so a
// reader finds nothing rather than crashing.
nlohmann::json& emptyData() {
    static nlohmann::json data;
    data = nlohmann::json::object();
    return data;
}

// Writes the first launch's store: intro false and three fresh chapter records.
void createStore(nlohmann::json& data) {
    data["intro"] = false;
    for (int chapter = 1; chapter <= 3; ++chapter) data[ChapterSave::key(chapter)] = ChapterSave::defaults();
}

// Mends a store that holds intro: its records field by field, flags of the
// wrong kind (read as false) removed. Answers what was mended.
std::string repairStore(nlohmann::json& data) {
    std::string mended;
    const auto note = [&](const std::string& what) { mended += (mended.empty() ? "" : "; ") + what; };
    if (!data["intro"].is_boolean()) {
        data["intro"] = false;
        note("intro was not true or false");
    }
    for (const char* flag : kFlags)
        if (data.contains(flag) && !data[flag].is_boolean()) {
            data.erase(flag);
            note(std::string(flag) + " was not true or false");
        }
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const std::string key = ChapterSave::key(chapter);
        const std::string fixed = ChapterSave::repair(data[key], ChapterSave::levelMaxima(chapter));
        if (!fixed.empty()) note("\"" + key + "\": " + fixed);
    }
    return mended;
}

} // namespace

Share::GameRef Program::GAME;
std::shared_ptr<px::Container> Program::ROOT;
std::shared_ptr<Share::Input> Program::INPUT;
std::shared_ptr<Share::Rocker> Program::rocker;
std::unique_ptr<Program> Program::inst;

void Program::configure(ProgramServices s) { services() = std::move(s); }

void Program::create(const std::shared_ptr<px::Container>& root, const std::shared_ptr<px::Stage>& stage) {
    if (inst) {
        px::logError("Program: the application object exists already; a second one is not built");
        return;
    }
    inst.reset(new Program());
    ROOT = root;
    inst->build(stage);
}

void Program::build(const std::shared_ptr<px::Stage>& stage) {
    // Keyboard focus cycling and the context menu do not exist in this
    // runtime: there is nothing to switch off.
    Load();
    if (!stage) {
        px::logError("Program: no stage; the application runs without input, touch controls or curtain");
        return;
    }
    INPUT = Share::Input::create(*stage);
    rocker = Share::Rocker::create(*stage);
    rocker->setVisible(false);
    curtain_ = art().createClip("root", "Curtain");
    curtain_->setName("curtain");
    curtain_->stop();  // it rests clear until played
    curtain_->setMouseEnabled(false);
    curtain_->setMouseChildren(false);
    stage->addChild(curtain_);
    stage->addEventListener(px::EventType::Deactivate, px::Owner(life_), [this](px::Event&) { onDeactivate(); });
}

void Program::reset() {
    // What Program put on the stage goes with it.
    if (inst && inst->curtain_ && inst->curtain_->parent()) inst->curtain_->parent()->removeChild(inst->curtain_);
    if (rocker)
        for (const auto& control : {rocker->left(), rocker->right(), rocker->up(), rocker->down(),
                                    rocker->layoutSwitch()})
            if (control && control->parent()) control->parent()->removeChild(control);
    inst.reset();
    GAME = nullptr;
    ROOT.reset();
    INPUT.reset();
    rocker.reset();
    services() = {};
}

void Program::Load() {
    save = std::make_unique<px::LocalStore>(services().dataDir, kStoreName);
    nlohmann::json& data = save->data();
    if (!data.contains("intro") || data["intro"].is_null()) {
        createStore(data);
        save->flush();
        return;
    }
    const std::string mended = repairStore(data);
    if (mended.empty()) return;
    px::logError("save store: mended what could not be read (" + mended + "); everything else is kept");
    save->flush();
}

void Program::onDeactivate() {
    // The advert gate's own pause holds the flag too, and must open no menu.
    if (Share::IGame* game = GAME.get(); game && !game->pause()) game->Pause();
}

void Program::showScreen(const ScreenFactory& make) {
    if (!inst || !ROOT) {
        px::logError("Program: showScreen before the application object exists; nothing is shown");
        return;
    }
    if (inst->screen_ && inst->screen_->parent() == ROOT.get()) ROOT->removeChild(inst->screen_);
    // The old screen goes before the new one is built, so the new one's
    // constructor runs with the old one off the display.
    inst->screen_.reset();
    std::shared_ptr<px::DisplayObject> next = make ? make() : nullptr;
    if (!next) {
        px::logError("Program: a screen could not be built; the display stays empty");
        return;
    }
    inst->screen_ = next;
    ROOT->addChild(next);
}

std::shared_ptr<px::DisplayObject> Program::currentScreen() { return inst ? inst->screen_ : nullptr; }

void Program::Rasterize(px::Container& sprite) {
    px::Renderer* r = renderer();
    const px::Rect bounds = sprite.localBounds();
    if (!r || bounds.empty()) return;
    // Tiles rasterised as they come into view at the window's own scale;
    // content only the renderer can draw takes a snapshot of view pixels.
    px::DisplayObjectPtr picture = px::TiledPicture::of(sprite);
    if (!picture) picture = px::bitmapOf(sprite, *r, bounds);
    sprite.removeChildren();
    sprite.addChild(picture);
}

nlohmann::json& Program::Data() {
    if (inst && inst->save) return inst->save->data();
    return emptyData();
}

void Program::Save() {
    if (inst && inst->save) inst->save->flush();
}

bool Program::DataFlag(const std::string& key) {
    const nlohmann::json& data = Data();
    const auto found = data.find(key);
    return found != data.end() && found->is_boolean() && found->get<bool>();
}

void Program::Fade() {
    if (!inst || !inst->curtain_ || inst->curtain_->isPlaying()) return;
    inst->curtain_->play();
}

void Program::FadeOut() {
    if (!inst || !inst->curtain_ || inst->curtain_->isPlaying()) return;
    inst->curtain_->gotoAndPlay("fadeOut");
}

std::shared_ptr<px::MovieClip> Program::curtain() { return inst ? inst->curtain_ : nullptr; }

void Program::MoreGame() { platform::QorAD::ShowMoreApps(); }

px::ArtLibrary& Program::art() {
    if (services().art) return *services().art;
    static px::ArtLibrary none("");
    static bool told = false;
    if (!told) px::logError("Program: no art library was configured; every symbol is empty");
    told = true;
    return none;
}

px::Renderer* Program::renderer() { return services().host ? services().host->renderer() : nullptr; }

px::Host* Program::host() { return services().host; }

px::TweenRunner* Program::tweens() { return services().tweens; }

} // namespace app
