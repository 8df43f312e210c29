#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

namespace px {
class Bitmap;
class Symbol;
class TextField;
} // namespace px

namespace app {

// A base of art symbols that show their text as a smoothed bitmap snapshot
// instead of the live field. The symbol holds the text field `txt`; the
// snapshot covers it exactly, with a 10 px margin on every side, and shows
// everything the symbol draws there. Leaving the stage frees the snapshot;
// coming back renders a new one.
class BmpText : public px::MovieClip {
public:
    // The snapshot is drawn at this scale and shown at its inverse.
    static constexpr double scaleup = 1;

    explicit BmpText(const px::Symbol& symbol);

    // Sets the text of txt, shows txt again and renders a new snapshot.
    void setText(const std::string& text);
    // Sets the colour of txt only: the snapshot on show keeps the old colour
    // until the next text.
    void setTextColor(std::uint32_t rgb);

    // The snapshot on show, none when there is none.
    const std::shared_ptr<px::Bitmap>& snapshot() const { return bitmap_; }
    const std::shared_ptr<px::TextField>& txt() const { return txt_; }

protected:
    // Replaces the snapshot by a new one of what the symbol shows around txt.
    void update();

private:
    void freeSnapshot();

    std::shared_ptr<px::TextField> txt_;
    std::shared_ptr<px::Bitmap> bitmap_;
};

} // namespace app
