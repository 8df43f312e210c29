/*
 * Looks up the two pairs of switch buttons and shows one of each pair according to SoundManager's
 * flags; callers run update again after changing a flag.
 */
#include "Share/SoundSwitchButtons.h"

#include "app/SoundManager.h"
#include "engine/display/Container.h"
#include "engine/display/SimpleButton.h"

namespace Share {

void showControl(px::DisplayObject& control, bool shown) {
    control.setVisible(shown);
    control.setMouseEnabled(shown);
    // Only a SimpleButton has the extra enabled flag; other kinds of control are covered by the
    // two calls above.
    if (auto* button = dynamic_cast<px::SimpleButton*>(&control)) button->setEnabled(shown);
}

void SoundSwitchButtons::bind(px::Container& menu) {
    musicOn_ = menu.child<px::DisplayObject>("music_on");
    musicOff_ = menu.child<px::DisplayObject>("music_off");
    soundOn_ = menu.child<px::DisplayObject>("sound_on");
    soundOff_ = menu.child<px::DisplayObject>("sound_off");
}

void SoundSwitchButtons::update() const {
    const app::SoundManager& sm = app::SoundManager::getInstance();
    // The null checks let update run before bind, with no effect.
    if (musicOn_) showControl(*musicOn_, sm.music);
    if (musicOff_) showControl(*musicOff_, !sm.music);
    if (soundOn_) showControl(*soundOn_, sm.sound);
    if (soundOff_) showControl(*soundOff_, !sm.sound);
}

} // namespace Share
