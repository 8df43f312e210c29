/*
 * Turns path text into absolute steps in one pass. parseSvgPath takes a command letter, reads its
 * numbers through Scanner, appends steps and moves the pen; arcs go through arcToCubics, and
 * quadratic curves are raised to cubics in place. Between commands the loop carries the pen, the
 * subpath start, the last control point and the previous command, which relative coordinates, Z
 * and the smooth curves S and T depend on. A failed read ends the parse with the steps gathered so
 * far.
 */
#include "engine/art/SvgPath.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace px::art {

namespace {

class Scanner {
public:
    // Holds a reference, so the string must outlive the scanner.
    explicit Scanner(const std::string& s) : s_(s) {}

    void skipSeparators() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    bool atEnd() {
        skipSeparators();
        return i_ >= s_.size();
    }
    // True for a lone sign or dot as well. number() then rejects it, and the caller reports a
    // missing value instead of an unknown command.
    bool atNumber() {
        skipSeparators();
        if (i_ >= s_.size()) return false;
        const char c = s_[i_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Has no bounds check of its own: call it only after atEnd() has returned false.
    char command() {
        skipSeparators();
        return s_[i_++];
    }
    // Finds the longest valid number by hand and gives strtod just that piece. "1.5.5" reads as
    // 1.5 then .5, and "10-5" as 10 then -5, with no separator needed.
    bool number(double& out) {
        skipSeparators();
        // strtod would read "1.5.5" whole and "1e" badly; scan the syntax ourselves.
        std::size_t j = i_;
        if (j < s_.size() && (s_[j] == '-' || s_[j] == '+')) ++j;
        bool digits = false;
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) { ++j; digits = true; }
        if (j < s_.size() && s_[j] == '.') {
            ++j;
            while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) { ++j; digits = true; }
        }
        // i_ has not moved past the bad token, so the error position is where the number was
        // expected.
        if (!digits) return false;
        // The exponent counts only if a digit follows. "1e" reads as 1 and leaves the e to be
        // taken as the next command.
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            std::size_t k = j + 1;
            if (k < s_.size() && (s_[k] == '-' || s_[k] == '+')) ++k;
            if (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) {
                while (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) ++k;
                j = k;
            }
        }
        out = std::strtod(s_.substr(i_, j - i_).c_str(), nullptr);
        i_ = j;
        return std::isfinite(out);
    }
    // Arc flags may be written without separators ("a5 5 0 011 1").
    bool flag(double& out) {
        skipSeparators();
        // Takes a single character, so "011" yields the flags 0 and 1 and leaves the last 1 for x.
        // number() would swallow all three digits.
        if (i_ < s_.size() && (s_[i_] == '0' || s_[i_] == '1')) {
            out = s_[i_++] - '0';
            return true;
        }
        return false;
    }
    std::size_t position() const { return i_; }

private:
    const std::string& s_;
    std::size_t i_ = 0;
};

// Converts the end point form of an arc to a centre, a start angle and a sweep, then emits a cubic
// for each quarter turn or less. Equal end points add nothing; a zero radius adds a straight line.
void arcToCubics(Point from, double rx, double ry, double angleDeg, bool large, bool sweep, Point to,
                 std::vector<PathStep>& out) {
    if (from == to) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        out.push_back({PathStep::Kind::Line, {}, {}, to});
        return;
    }
    const double phi = angleDeg * M_PI / 180.0, cs = std::cos(phi), sn = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    // Half the chord, turned into the ellipse's own axes, where the equations below need no
    // rotation.
    const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to span the chord grow until they just do. With both radii 5 and end points
    // 20 apart, lambda is 100/25 = 4, and the radii become 10.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding can make num slightly negative when the ellipse just fits, hence the clamp before
    // the root.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two ellipses pass through both points; the sign picks the centre that suits the two flags.
    if (large == sweep) coef = -coef;
    const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    const double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2, cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // atan2 gives at most half a turn either way, so a full turn is added or taken off to match
    // the sweep direction. With sweep set, -90 degrees becomes 270, drawn in three pieces.
    if (!sweep && dt > 0) dt -= 2 * M_PI;
    if (sweep && dt < 0) dt += 2 * M_PI;
    // The small tolerance stops rounding from adding a piece to an exact quarter turn, and the
    // minimum of one avoids dividing by zero. A half circle gives 2 pieces, with k about 0.5523.
    const int pieces = std::max(1, int(std::ceil(std::abs(dt) / (M_PI / 2) - 1e-9)));
    const double step = dt / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    auto onEllipse = [&](double t) {
        return Point{cx + rx * std::cos(t) * cs - ry * std::sin(t) * sn, cy + rx * std::cos(t) * sn + ry * std::sin(t) * cs};
    };
    auto derivative = [&](double t) {
        return Point{-rx * std::sin(t) * cs - ry * std::cos(t) * sn, -rx * std::sin(t) * sn + ry * std::cos(t) * cs};
    };
    for (int i = 0; i < pieces; ++i) {
        const double a = t1 + i * step, b = a + step;
        // The last piece ends exactly on the requested point, so rounding cannot open a gap before
        // the next step.
        const Point p0 = onEllipse(a), p3 = i == pieces - 1 ? to : onEllipse(b);
        const Point d0 = derivative(a), d3 = derivative(b);
        out.push_back({PathStep::Kind::Cubic, p0 + d0 * k, p3 - d3 * k, p3});
    }
}

} // namespace

PathParse parseSvgPath(const std::string& d) {
    PathParse result;
    auto& out = result.steps;
    Scanner sc(d);
    Point pen, start, lastControl;
    char previous = 0;
    char cmd = 0;
    auto fail = [&](const std::string& what) {
        result.error = what + " at character " + std::to_string(sc.position() + 1);
        return result;
    };
    while (!sc.atEnd()) {
        // A number here means the previous command repeats with new values: "L 0 0 5 5" makes two
        // lines.
        if (!sc.atNumber()) {
            cmd = sc.command();
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", cmd)) return fail(std::string("unknown command '") + cmd + "'");
        } else if (!cmd) {
            return fail("a number before any command");
        } else if (cmd == 'Z' || cmd == 'z') {
            // Z reads no numbers, so repeating it would leave the scan in place and loop for ever.
            return fail("a number after Z");
        }
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Every point of a relative command, control points included, is measured from the pen as
        // it stood before the command.
        const Point base = rel ? pen : Point{};
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!sc.number(v[i])) return false;
            return true;
        };
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
        case 'M':
            if (!read(2)) return fail("M needs x y");
            pen = base + Point{v[0], v[1]};
            start = pen;
            out.push_back({PathStep::Kind::Move, {}, {}, pen});
            cmd = rel ? 'l' : 'L';  // further pairs are lines
            break;
        case 'L':
            if (!read(2)) return fail("L needs x y");
            pen = base + Point{v[0], v[1]};
            out.push_back({PathStep::Kind::Line, {}, {}, pen});
            break;
        case 'H':
            if (!read(1)) return fail("H needs x");
            pen = {rel ? pen.x + v[0] : v[0], pen.y};
            out.push_back({PathStep::Kind::Line, {}, {}, pen});
            break;
        case 'V':
            if (!read(1)) return fail("V needs y");
            pen = {pen.x, rel ? pen.y + v[0] : v[0]};
            out.push_back({PathStep::Kind::Line, {}, {}, pen});
            break;
        case 'C':
            if (!read(6)) return fail("C needs x1 y1 x2 y2 x y");
            out.push_back({PathStep::Kind::Cubic, base + Point{v[0], v[1]}, base + Point{v[2], v[3]},
                           base + Point{v[4], v[5]}});
            lastControl = out.back().c2;
            pen = out.back().to;
            break;
        case 'S': {
            if (!read(4)) return fail("S needs x2 y2 x y");
            const bool smooth = std::strchr("CcSs", previous) != nullptr;
            // Mirrors the last control point through the pen: pen (10, 0) and control (8, 3) give
            // (12, -3). After a command that is not a cubic curve, the pen itself serves.
            const Point c1 = smooth ? pen * 2 - lastControl : pen;
            out.push_back({PathStep::Kind::Cubic, c1, base + Point{v[0], v[1]}, base + Point{v[2], v[3]}});
            lastControl = out.back().c2;
            pen = out.back().to;
            break;
        }
        case 'Q':
        case 'T': {
            const bool isT = std::toupper(static_cast<unsigned char>(cmd)) == 'T';
            if (!read(isT ? 2 : 4)) return fail(isT ? "T needs x y" : "Q needs x1 y1 x y");
            Point q;
            Point to;
            if (isT) {
                q = std::strchr("QqTt", previous) ? pen * 2 - lastControl : pen;
                to = base + Point{v[0], v[1]};
            } else {
                q = base + Point{v[0], v[1]};
                to = base + Point{v[2], v[3]};
            }
            // Puts each cubic control two thirds of the way from an end point to q. From (0, 0) to
            // (6, 0) with q (3, 3), they are (2, 2) and (4, 2).
            out.push_back({PathStep::Kind::Cubic, pen + (q - pen) * (2.0 / 3.0), to + (q - to) * (2.0 / 3.0), to});
            // Keeps the quadratic control, not the cubic ones just derived, because a following T
            // mirrors this one.
            lastControl = q;
            pen = to;
            break;
        }
        case 'A': {
            if (!sc.number(v[0]) || !sc.number(v[1]) || !sc.number(v[2]) || !sc.flag(v[3]) || !sc.flag(v[4]) ||
                !sc.number(v[5]) || !sc.number(v[6]))
                return fail("A needs rx ry angle large-arc sweep x y");
            const Point to = base + Point{v[5], v[6]};
            arcToCubics(pen, v[0], v[1], v[2], v[3] != 0, v[4] != 0, to, out);
            pen = to;
            break;
        }
        case 'Z':
            out.push_back({PathStep::Kind::Close, {}, {}, start});
            // Relative commands after Z measure from the subpath's start.
            pen = start;
            break;
        }
        previous = cmd;
    }
    return result;
}

} // namespace px::art
