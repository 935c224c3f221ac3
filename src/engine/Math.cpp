/*
 * Colours are read and packed through one 32-bit layout, with red in the top byte and alpha in the
 * lowest, so parsing and packing agree. The matrix functions use the column form given in the
 * header, and operations without a valid result return nullopt.
 */
#include "engine/Math.h"

#include <algorithm>
#include <numbers>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t v = 0;
    for (char ch : hex.substr(1)) {
        int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                  : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        v = v * 16 + static_cast<uint32_t>(digit);
    }
    // Six digits carry no alpha, so an opaque byte is appended: "#FF8000" becomes 0xFF8000FF and
    // both lengths unpack alike.
    if (hex.size() == 7) v = (v << 8) | 0xFF;
    auto ch = [&](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.f; };
    return Color{ch(24), ch(16), ch(8), ch(0)};
}

uint32_t Color::ToRGBA8() const {
    // The clamp keeps a channel from spilling into its neighbour, and adding 0.5 makes the
    // truncating cast round: 0.5 gives 128.
    auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
    return (q(r) << 24) | (q(g) << 16) | (q(b) << 8) | q(a);
}

Rect Rect::Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Disjoint spans would give a negative size: 0..2 and 5..6 yield 2 - 5, clamped to 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Matrix2D Matrix2D::Rotate(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Matrix2D> Matrix2D::Inverse() const {
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one negated and passed through the inverted linear part:
    // scale 2 with tx 6 gives -3.
    return Matrix2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Matrix2D::RotationDegrees() const {
    return std::atan2(b, a) * 180.f / std::numbers::pi_v<float>;
}

}  // namespace engine
