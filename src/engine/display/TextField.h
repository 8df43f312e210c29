#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace px {

// A text in one of the DejaVu fonts, UTF-8, drawn as a picture made once per
// change (of text, colour, size, font, box or the screen's pixel scale).
// The field has a box at (0,0) of width by height pixels; lines break at
// "\n" and, with wordWrap, at spaces to fit the box's width; each line is
// aligned in the box; the first line's top is the box's top. With autoSize
// the box follows the text instead: it takes the text's width and height and
// stays anchored at its left, centre or right. An empty text has no bounds.
// DejaVu has no CJK glyphs: such characters show as empty boxes.
class TextField : public DisplayObject {
public:
    enum class Align { Left, Center, Right };
    enum class AutoSize { None, Left, Center, Right };
    enum class Font { Sans, Serif, Mono, Condensed };

    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::uint32_t textColor() const { return color_; }
    void setTextColor(std::uint32_t rgb);
    double size() const { return size_; }
    void setSize(double px);
    bool bold() const { return bold_; }
    void setBold(bool v);
    Font font() const { return font_; }
    void setFont(Font f);
    Align align() const { return align_; }
    void setAlign(Align a);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // The box; with autoSize it is the anchor, not the size shown.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBox(double width, double height);

    // The laid-out text's width and height in pixels.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    bool isInteractive() const override { return true; }
    Rect contentBounds() const override;
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineSkip = 0;
        int width = 0;
    };
    void changed();
    const Layout& layout() const;
    // Where the text's own area (0,0)-(textWidth,textHeight) starts in the box.
    Point textOrigin() const;
    double shownWidth() const;

    std::string text_;
    std::uint32_t color_ = 0;
    double size_ = 12;
    bool bold_ = false;
    Font font_ = Font::Sans;
    Align align_ = Align::Left;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 20;

    mutable bool layoutValid_ = false;
    mutable Layout layout_;
    mutable std::shared_ptr<BitmapData> picture_;
    mutable double pictureScale_ = 0;
    // Where the picture's left edge lies in the box, in picture pixels.
    mutable double pictureLeft_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace px
