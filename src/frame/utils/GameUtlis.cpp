/*
 * Small stateless helpers: powers of two become levels and levels become display indexes and
 * suffixes, and geometry helpers turn points into angles and curves. ExpToLog and GetArrayId are
 * meant to be chained, the first one's result feeding the second.
 */
#include "frame/utils/GameUtlis.h"

#include <bit>
#include <cmath>

#include "engine/Random.h"

namespace KXBASE {

int64_t GameUtlis::ExpToLog(int64_t value) {
    // Exact on the integer: a floating logarithm can land just below a power of two.
    if (value < 1) return 0;
    // The width counts bits up to the highest one set: 8 is 1000 in binary, width 4, so level 3; 9
    // gives 3 too.
    return std::bit_width(static_cast<uint64_t>(value)) - 1;
}

int64_t GameUtlis::GetArrayId(int64_t level) {
    // Level 12 gives 2 and 21 gives 11; level 22 starts again at 2, as does 32.
    if (level >= 32) return level - 30;
    if (level >= 22) return level - 20;
    if (level >= 12) return level - 10;
    return level;
}

std::string GameUtlis::GetSuffix(int64_t level) {
    if (level >= 32) return "M";
    if (level >= 22) return "B";
    if (level >= 12) return "K";
    return "";
}

engine::Routine GameUtlis::Wait(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds{seconds};
    if (callback) callback();
}

engine::Color GameUtlis::ChangeColor(std::string_view html) {
    return engine::Color::FromHex(html).value_or(engine::Color::Clear());
}

int GameUtlis::RandomAmount(int n) { return engine::Random::Range(0, n); }

bool GameUtlis::GetArrayIsHaveItem(const std::vector<int64_t>& list, int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

float GameUtlis::Angle(engine::Vector3 start, engine::Vector3 end) {
    const engine::Vector3 d = end - start;
    const double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    // No direction: no angle.
    if (length < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double cosine = std::clamp(d.x / length, -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    // acos covers 0 to 180 only, so a downward direction is mirrored: (0, -1) has acos 90 and
    // gives 270.
    return static_cast<float>(d.y < 0 ? 360.0 - degrees : degrees);
}

std::vector<engine::Vector3> GameUtlis::Path(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center,
                                             int segments) {
    std::vector<engine::Vector3> points;
    for (int i = 1; i <= segments; ++i)
        points.push_back(GetBezierPoint(static_cast<float>(i) / static_cast<float>(segments), start, center, end));
    return points;
}

engine::Vector3 GameUtlis::GetBezierPoint(float t, engine::Vector3 start, engine::Vector3 center,
                                          engine::Vector3 end) {
    const float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return start * (u * u) + center * (2 * t * u) + end * (t * t);
}

}  // namespace KXBASE
