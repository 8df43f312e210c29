#pragma once
#include <memory>

#include "chapter1/Levels/Level.h"
#include "chapter2/GameObjects/NinjaBox.h"
#include "chapter2/GameObjects/TaranBox.h"

namespace chapter2 {

class Blade;
class Button;
class ContactListener;
class Door;
class OneSide;
class Platform;

// Chapter 2's level base: chapter 1's, drawn on whole pixels, with
// collision categories, wood and limit bodies, one-way ledges and the
// one-way contact rule. Every art child a body is bound to is floored to
// whole pixels first, and so are the level clip and the parallax layers
// every frame; the checkpoint flags are the shell's, and the ball smiles at
// a checkpoint.
class Level : public chapter1::Level {
public:
    // Collision categories (bit sets; PLATFORM shares LIMIT's and WOOD's bits).
    enum Category : int { ALL = 0xFFFF, LIMIT = 2, WOOD = 4, BUTTON = 8, PLATFORM = 22 };

    ~Level() override;

    std::string ArtPackage() const override { return "c5"; }
    chapter1::Player* CreatePlayer(const px::MovieClipPtr& s) override;
    chapter1::Water* CreateWater(const px::MovieClipPtr& s) override;
    chapter1::Star* CreateStar(const px::MovieClipPtr& s, int score) override;
    // The boxes, culled at and left of the checkpoint reached (never on the
    // boss level). A box built on art that an older object still holds (a
    // box a rule builds again where one drowned) takes the art over: the
    // old object lets go of it first.
    RollBox* CreateRollBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1) override;
    TaranBox* CreateTaranBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1) override;
    NinjaBox* CreateNinjaBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1);

    // A static wood body on the art child (rasterised): platforms, doors and
    // hold buttons pass through it.
    px::Body* CreateWoodBody(const px::MovieClipPtr& s, const chapter1::GeomInfo& geomInfo);
    // A sliding platform's travel stop: a 40 px upright edge whose origin
    // stands 5 px above `position`, so that it is above the platform's top
    // and the one-way rule keeps the platform's contacts with it.
    px::Body* CreateLimitBody(px::Point position);
    // A box that stands and only looks around; culled like the rolling boxes.
    RollBox* CreateStaticBox(const px::MovieClipPtr& s);
    // The player jumps by setting its upward speed only in a few stretches
    // of a few levels; every other creature always does.
    JumpMode JumpModeOf(const chapter1::LiveObject& creature) const override;
    bool CreatureTouchResetsCrush() const override { return true; }
    bool LandingAwaitsJumpDelay() const override { return true; }
    // Right above the ball's sprite.
    void PlaceBubbles(const px::MovieClipPtr& bubbles) override;

    // A one-way ledge from the first of two points (relative to the art
    // child) to the second's x at the first's height; the art is not moved.
    OneSide* CreateOneSide(const px::MovieClipPtr& s, const chapter1::GeomInfo& geomInfo);

    // The machines, never culled (a level restarted from a checkpoint
    // builds them all again). Each answers none, after one line on stderr,
    // without its art (or a door without its button).
    // A buzz saw running between x1 and x2 (level px).
    Blade* CreateBlade(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1);
    // A hold button, on only while pressed; orient 1 faces right.
    Button* CreateButton(const px::MovieClipPtr& s, int orient);
    // A switch, latched on for good once pressed home.
    Button* CreateSwitcher(const px::MovieClipPtr& s, int orient);
    Door* CreateDoor(const px::MovieClipPtr& s, Button* button, double fullDelay = 0);
    // A sliding platform on its button, or shuttling by itself without one.
    Platform* CreatePlatform(const px::MovieClipPtr& s, int orient, int startPhase, Button* button = nullptr,
                             double fullDelay = 0);

protected:
    explicit Level(int id);
    // The chapter's maps have their own folder (levels/c5/): their names are
    // chapter 1's.
    static std::shared_ptr<px::LevelClip> LevelArt(const std::string& mapName);

    void WatchContacts() override;
    void SnapArt(px::DisplayObject& art) const override;
    px::MovieClipPtr CreateCheckFlag() const override;
    void ShowCheckPointFace() override;
    void ShowNoWayFace() override;
    void MoveBackgrounds() override;
    double ParallaxProgress() const override;
    double ParallaxRange(double layerWidth) const override { return layerWidth - 100 - 640; }
    void PlaceBackground(px::DisplayObject& layer, double x, double y) const override;

private:
    // Whether the art is there to build `what` on; says so when not.
    bool HasArt(const px::MovieClipPtr& s, const char* what) const;
    template <class Box>
    Box* CreateBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase);
    // Older objects holding the art no longer move or play it.
    void TakeArtFromOlderObjects(const px::DisplayObject& art);

    std::unique_ptr<ContactListener> contacts_;
};

} // namespace chapter2
