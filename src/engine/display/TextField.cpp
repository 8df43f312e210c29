/*
 * Lays out text with SDL_ttf and draws it as one cached picture. Setters drop the stale caches,
 * layout() rebuilds the lines and their widths on demand, and drawContent() rebuilds the picture
 * when it is gone or the screen scale has changed. Layout is measured at the field's own size,
 * whereas the picture uses a font opened at the scaled size and is shrunk again when drawn, so
 * line breaks do not depend on the window. The caches are mutable because const measuring and
 * drawing methods fill them.
 */
#include "engine/display/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// Text is drawn at the screen's pixel scale, up to this much, so it stays
// sharp on a large window without huge pictures.
constexpr double kMaxTextScale = 4.0;
// The largest picture side a text is drawn into; a text larger than that (a
// huge size, thousands of lines) shows its top left part, with a line.
constexpr int kMaxPictureSide = 8192;

const char* fontFile(TextField::Font f, bool bold) {
    switch (f) {
    case TextField::Font::Serif: return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
    case TextField::Font::Mono: return bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
    case TextField::Font::Condensed: return bold ? "DejaVuSansCondensed-Bold.ttf" : "DejaVuSansCondensed.ttf";
    case TextField::Font::Sans: break;
    }
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// Open fonts by file and pixel size. Opening a font reads and parses the
// file, which a score counter would otherwise do every frame; a handful of
// sizes is all a game uses, and they stay open for the run.
TTF_Font* openFont(TextField::Font f, bool bold, int px) {
    // Shared by all fields, and keyed by rounded pixel size, so each drawing scale has its own
    // entry. Only successful opens are stored; a failed one is tried again at the next call.
    static std::map<std::tuple<int, bool, int>, TTF_Font*> open;
    static bool reported = false;
    const auto key = std::make_tuple(int(f), bold, px);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        // One flag covers both kinds of failure, so only the first is logged rather than one per
        // frame.
        if (!reported) logError(std::string("text: cannot start the font renderer: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    const std::string path = std::string(kFontDir) + fontFile(f, bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) {
        if (!reported) logError("text: cannot open the font " + path + ": " + TTF_GetError());
        reported = true;
        return nullptr;
    }
    open.emplace(key, font);
    return font;
}

int lineWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    // A text that cannot be measured counts as 0 wide, and so as fitting any box.
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy breaking at spaces; a word longer than the box stands on its own line.
void wrapInto(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& out) {
    // A width of 0 or less means no wrapping, which is how layout() turns it off.
    if (maxWidth <= 0 || lineWidth(font, paragraph) <= maxWidth) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    // With room for "a b" but not "a b c", the line grows to "a b", is pushed when "c" makes it
    // too wide, and "c" starts the next line. The bound includes the end position, so a trailing
    // space yields one last empty word.
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && lineWidth(font, candidate) > maxWidth) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        pos = space + 1;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // pending here.
    out.push_back(line);
}

// Straight RGBA, so overlapping glyph boxes of neighbouring lines merge by coverage.
void blitText(SDL_Surface* s, Image& img, int ox, int oy) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return;
    for (int y = 0; y < c->h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond 4 bytes a pixel.
        const auto* row = static_cast<const std::uint8_t*>(c->pixels) + std::size_t(y) * c->pitch;
        for (int x = 0; x < c->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            if (p[3] == 0) continue;
            const Color old = img.at(ox + x, oy + y);
            // The stronger coverage wins: a pixel already at alpha 200 is kept when a neighbouring
            // line brings 90.
            if (p[3] > old.a) img.set(ox + x, oy + y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(c);
}
} // namespace

TextField::TextField() = default;

// For changes that can alter line breaks or sizes. Colour and alignment affect neither, so their
// setters drop only the picture.
void TextField::changed() {
    layoutValid_ = false;
    picture_.reset();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}
void TextField::setTextColor(std::uint32_t rgb) {
    if (rgb == color_) return;
    color_ = rgb & 0xFFFFFF;
    picture_.reset();
}
void TextField::setSize(double px) {
    // NaN and infinities are caught first, because clamping cannot put NaN in range. The limits
    // also keep the rounded font size at 1 or more.
    px = std::isfinite(px) ? std::clamp(px, 1.0, 512.0) : 12.0;
    if (px == size_) return;
    size_ = px;
    changed();
}
void TextField::setBold(bool v) {
    if (v == bold_) return;
    bold_ = v;
    changed();
}
void TextField::setFont(Font f) {
    if (f == font_) return;
    font_ = f;
    changed();
}
void TextField::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    picture_.reset();
}
void TextField::setAutoSize(AutoSize a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    changed();
}
void TextField::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    changed();
}
void TextField::setBox(double width, double height) {
    boxWidth_ = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    boxHeight_ = std::isfinite(height) ? std::max(0.0, height) : 0.0;
    changed();
}

const TextField::Layout& TextField::layout() const {
    if (layoutValid_) return layout_;
    // Set before the work, so an empty result, whether from empty text or a font that did not
    // open, is also kept until the next change.
    layoutValid_ = true;
    layout_ = Layout{};
    if (text_.empty()) return layout_;
    TTF_Font* font = openFont(font_, bold_, int(std::lround(size_)));
    if (!font) return layout_;
    layout_.lineSkip = TTF_FontLineSkip(font);
    // With autoSize the box takes its width from the text, so there is no fixed width to wrap to.
    const bool wrap = wordWrap_ && autoSize_ == AutoSize::None;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text_.find('\n', start);
        std::string paragraph = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Lets "\r\n" break lines like "\n", without a stray character at the end of the line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapInto(font, paragraph, wrap ? int(boxWidth_) : 0, layout_.lines);
        // The test comes after the paragraph is added, so "a\n" gives two lines, the second empty,
        // and it counts in the height.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (const auto& l : layout_.lines) {
        layout_.widths.push_back(lineWidth(font, l));
        layout_.width = std::max(layout_.width, layout_.widths.back());
    }
    return layout_;
}

double TextField::textWidth() const { return layout().width; }
double TextField::textHeight() const { return double(layout().lineSkip) * double(layout().lines.size()); }
int TextField::numLines() const { return int(layout().lines.size()); }

double TextField::shownWidth() const { return autoSize_ == AutoSize::None ? boxWidth_ : textWidth(); }

Point TextField::textOrigin() const {
    switch (autoSize_) {
    // A 40 pixel text on a 100 pixel box starts at 30; a 140 pixel one starts at -20 and sticks
    // out evenly on both sides.
    case AutoSize::Center: return {(boxWidth_ - textWidth()) / 2, 0};
    case AutoSize::Right: return {boxWidth_ - textWidth(), 0};
    default: return {0, 0};
    }
}

Rect TextField::contentBounds() const {
    if (text_.empty()) return {};
    if (autoSize_ == AutoSize::None) return {0, 0, boxWidth_, boxHeight_};
    const Point o = textOrigin();
    return {o.x, o.y, textWidth(), textHeight()};
}

void TextField::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const {
    if (text_.empty()) return;
    // Rounds to the nearest half step, so 1.3 becomes 1.5 and 1.25 becomes 1. Small changes of
    // window size then mostly reuse the picture. Below 1 the text is still drawn at full size.
    const double scale = std::clamp(std::ceil(ctx.pixelScale * 2 - 0.5) / 2, 1.0, kMaxTextScale);
    if (!picture_ || pictureScale_ != scale) {
        // Dropped first, so leaving early below draws nothing instead of an outdated picture, and
        // the next draw tries again.
        picture_.reset();
        pictureScale_ = scale;
        pictureLeft_ = 0;
        const Layout& lay = layout();
        TTF_Font* font = openFont(font_, bold_, int(std::lround(size_ * scale)));
        if (!font || lay.lines.empty()) return;
        const int skip = TTF_FontLineSkip(font);
        const double boxW = shownWidth() * scale;
        // Each line's place in the box, in pixels; the picture spans the
        // lines only, so a box far wider than the text costs nothing.
        std::vector<SDL_Surface*> surfaces(lay.lines.size(), nullptr);
        std::vector<double> xs(lay.lines.size(), 0.0);
        double left = 0, right = 0;
        bool any = false;
        const SDL_Color fg{std::uint8_t(color_ >> 16), std::uint8_t(color_ >> 8), std::uint8_t(color_), 255};
        for (std::size_t i = 0; i < lay.lines.size(); ++i) {
            // An empty line has no surface but keeps its index, which sets the vertical place of
            // the lines after it.
            if (lay.lines[i].empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, lay.lines[i].c_str(), fg);
            if (!s) continue;
            double x = 0;
            if (align_ == Align::Center) x = std::round((boxW - s->w) / 2);
            else if (align_ == Align::Right) x = std::round(boxW - s->w);
            if (autoSize_ != AutoSize::None) {
                // The box is the text itself: lines align within the widest one.
                const double w = lay.width * scale;
                x = align_ == Align::Center ? std::round((w - s->w) / 2) : align_ == Align::Right ? std::round(w - s->w) : 0;
            }
            // A line wider than its box starts at the left edge whatever the alignment, and runs
            // over on the right.
            x = std::max(0.0, x);
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, x + s->w) : x + s->w;
            any = true;
            surfaces[i] = s;
            xs[i] = x;
        }
        // Two right-aligned lines, 40 and 100 wide in a box of 300, start at 260 and 200. The
        // picture then spans 200 to 300, is 102 wide with the spare pixels, and holds the first
        // line at 60.
        const double wantW = any ? right - left + 2 : 1, wantH = double(skip) * double(lay.lines.size()) + 2;
        if (wantW > kMaxPictureSide || wantH > kMaxPictureSide)
            logError("text: " + describe() + " needs a picture of " + std::to_string(std::llround(wantW)) + "x" +
                     std::to_string(std::llround(wantH)) + " pixels; only " + std::to_string(kMaxPictureSide) +
                     " a side of it is shown");
        // Clamped while still double, so a huge size cannot overflow the conversion to int.
        Image img(int(std::clamp(wantW, 1.0, double(kMaxPictureSide))), int(std::clamp(wantH, 1.0, double(kMaxPictureSide))));
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
            if (!surfaces[i]) continue;
            // Lines below the picture's foot are not drawn at all.
            if (double(i) * skip < img.height) blitText(surfaces[i], img, int(xs[i] - left), int(i) * skip);
            // Freed here even when the line was below the foot and not copied.
            SDL_FreeSurface(surfaces[i]);
        }
        pictureLeft_ = any ? left : 0;
        picture_ = BitmapData::from(std::move(img));
    }
    const TexturePtr& tex = picture_->texture(ctx.renderer);
    if (!tex) return;
    const Point o = textOrigin();
    // Read from the right: shrink picture pixels to field units, move to the text's place, then
    // apply the field's own matrix. pictureLeft_ is in picture pixels, hence its division by the
    // scale.
    ctx.renderer.drawTexture(
        *tex, m * Matrix::translation(o.x + pictureLeft_ / scale, o.y) * Matrix::scaling(1 / scale, 1 / scale), alpha);
}

} // namespace px
