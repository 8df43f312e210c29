#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter2 {

// Chapter 2's level base: chapter 1's, drawn on whole pixels. Every art
// child a body is bound to is snapped down to whole pixels first; the
// checkpoint flags are the shell's, and the ball smiles at a checkpoint.
class Level : public chapter1::Level {
public:
    std::string ArtPackage() const override { return "c5"; }
    chapter1::Player* CreatePlayer(const px::MovieClipPtr& s) override;

protected:
    explicit Level(int id) : chapter1::Level(id) {}

    void SnapArt(px::DisplayObject& art) const override;
    px::MovieClipPtr CreateCheckFlag() const override;
    void ShowCheckPointFace() override;
    void ShowNoWayFace() override;
};

} // namespace chapter2
