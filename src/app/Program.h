#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Share/IGame.h"

namespace px {
class ArtLibrary;
class Container;
class DisplayObject;
class Host;
class LocalStore;
class MovieClip;
class Renderer;
class Stage;
class TweenRunner;
} // namespace px

namespace Share {
class Input;
class Rocker;
} // namespace Share

namespace app {

// Builds a new instance of a screen class.
using ScreenFactory = std::function<std::shared_ptr<px::DisplayObject>()>;

// What the entry lends the application object before building it: the
// services that screens built with no argument reach through Program.
struct ProgramServices {
    px::ArtLibrary* art = nullptr;     // every symbol of the game
    px::Host* host = nullptr;          // the renderer, the window's size, touch, the frame rate
    px::TweenRunner* tweens = nullptr; // real-time tweens (the camera shake)
    std::string dataDir;               // where the save store "Pellix4" lives
};

// The application object: the one current screen, the save store "Pellix4",
// the fade curtain, rasterising, the maker's other games, and the pause of a
// running game when the application is deactivated. All static; the one
// instance holds the store, the curtain and the current screen.
class Program {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;

    // The running chapter game screen: set by its constructor, cleared by
    // its Quit. Held weakly.
    static Share::GameRef GAME;
    // The entry object, which holds the current screen.
    static std::shared_ptr<px::Container> ROOT;
    static std::shared_ptr<Share::Input> INPUT;
    static std::shared_ptr<Share::Rocker> rocker;

    // The entry's services; call before create(). Kept until reset().
    static void configure(ProgramServices services);
    // Builds the one instance on the root and the stage: opens (or creates,
    // or repairs) the save store, builds the keyboard state, the hidden
    // touch controls and the curtain, and listens for deactivation.
    static void create(const std::shared_ptr<px::Container>& root, const std::shared_ptr<px::Stage>& stage);
    // Drops the instance, the handles and the configuration (tests, exit).
    static void reset();

    // Replaces the current screen by a new instance of the screen class.
    template <class Screen>
    static void showScreen() {
        showScreen(screen<Screen>());
    }
    static void showScreen(const ScreenFactory& make);
    // The factory of a screen class built with no argument.
    template <class Screen>
    static ScreenFactory screen() {
        return [] { return std::make_shared<Screen>(); };
    }
    // The current screen, none before the first showScreen.
    static std::shared_ptr<px::DisplayObject> currentScreen();

    // Replaces every child of the sprite by one still picture of its bounds,
    // drawn where the art was and sharp at any window size. An empty sprite,
    // or no renderer, leaves it as it is.
    static void Rasterize(px::Container& sprite);

    // The save store's data object; its users read and change keys in
    // place and call Save() after every change.
    static nlohmann::json& Data();
    // Flushes the save store. A failure is reported on stderr; the data
    // stays in memory.
    static void Save();
    // A Boolean key of the store: a missing (or malformed) one reads as false.
    static bool DataFlag(const std::string& key);

    // Plays the whole curtain, cover then reveal, unless it is playing.
    static void Fade();
    // Plays the reveal only, from the curtain's label "fadeOut", unless it is playing.
    static void FadeOut();
    static std::shared_ptr<px::MovieClip> curtain();

    // Opens the store page of the maker's other games; nothing waits for it.
    static void MoreGame();

    // The services screens and game classes reach with no argument.
    static px::ArtLibrary& art();
    // None when nothing draws (then nothing can be rasterised).
    static px::Renderer* renderer();
    static px::Host* host();
    static px::TweenRunner* tweens();

private:
    Program() = default;
    void Load();
    void build(const std::shared_ptr<px::Stage>& stage);
    void onDeactivate();

    static std::unique_ptr<Program> inst;

    std::unique_ptr<px::LocalStore> save;
    std::shared_ptr<px::MovieClip> curtain_;
    std::shared_ptr<px::DisplayObject> screen_;
    std::shared_ptr<char> life_ = std::make_shared<char>();  // owner of the stage listener
};

} // namespace app
