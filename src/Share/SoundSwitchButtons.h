#pragma once
#include <memory>

namespace px {
class Container;
class DisplayObject;
} // namespace px

namespace Share {

// The four switch buttons the main menu and the pause menu show, by their
// instance names music_on, music_off, sound_on and sound_off: exactly one of
// each pair is shown and takes clicks, following SoundManager's switches.
class SoundSwitchButtons {
public:
    // Finds the four buttons among the menu's children.
    void bind(px::Container& menu);
    // Shows and enables music_on exactly while music is on, music_off while
    // it is off, and the same for the effects pair.
    void update() const;

    const std::shared_ptr<px::DisplayObject>& musicOn() const { return musicOn_; }
    const std::shared_ptr<px::DisplayObject>& musicOff() const { return musicOff_; }
    const std::shared_ptr<px::DisplayObject>& soundOn() const { return soundOn_; }
    const std::shared_ptr<px::DisplayObject>& soundOff() const { return soundOff_; }

private:
    std::shared_ptr<px::DisplayObject> musicOn_, musicOff_, soundOn_, soundOff_;
};

// Shows the control and lets it take the pointer, or hides it and lets the
// pointer through.
void showControl(px::DisplayObject& control, bool shown);

} // namespace Share
