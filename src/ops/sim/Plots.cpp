/*
 * Draws the report's three pictures, each on a Canvas of its own that is saved as a PNG and freed
 * when its function returns. The drawing functions work in fractions of the plot area, 0 to 1 on
 * both axes, and Canvas turns these into pixels. Balances and highest blocks come from the rows,
 * awards from the finished summary. DrawPlots runs the three in turn and then releases what the
 * font libraries hold.
 */
#include "ops/sim/Plots.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace ops {
namespace {

constexpr int kWidth = 800, kHeight = 400;
// Margins in pixels around the plot area; the tick labels, the title and the text under the axis
// are drawn inside them.
constexpr double kLeft = 70, kRight = 50, kTop = 40, kBottom = 50;

// Whole numbers on a large scale, one decimal on a small one.
std::string Label(double value, double scale) {
    char text[32];
    // The format follows the scale and not the value, so the labels of one axis all have the same
    // number of decimals.
    std::snprintf(text, sizeof text, scale < 10 ? "%.1f" : "%.0f", value);
    return text;
}

struct Canvas {
    // Members are initialised in the order they are declared, so the surface must stay above the
    // context that is created on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    Canvas(const std::string& title) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 16);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, kLeft, 24);
        cairo_show_text(cr, title.c_str());
        cairo_set_font_size(cr, 11);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would destroy the same cairo objects a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Fractions 0 and 1 fall on pixels 70 and 750.
    double X(double fraction) const { return kLeft + fraction * (kWidth - kLeft - kRight); }
    // Cairo's y grows downwards, so the fraction is subtracted: 0 falls on pixel 350, the axis,
    // and 1 on pixel 40, the top.
    double Y(double fraction) const { return kHeight - kBottom - fraction * (kHeight - kTop - kBottom); }

    void Text(double x, double y, const std::string& text) {
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text.c_str());
    }
    void Axes(const std::string& xLabel, double yMax) {
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, X(0), Y(1));
        cairo_line_to(cr, X(0), Y(0));
        cairo_line_to(cr, X(1), Y(0));
        cairo_stroke(cr);
        Text(X(0.45), kHeight - 12, xLabel);
        for (int i = 0; i <= 4; ++i) Text(4, Y(i / 4.0) + 4, Label(yMax * i / 4, yMax));
    }
    void Save(const std::filesystem::path& file) {
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }
};

// One band of a balance: p10 to p90 filled, the median as a line.
void Band(Canvas& c, const std::vector<std::vector<int64_t>>& byPoint, const std::vector<int64_t>& shots, double yMax,
          double r, double g, double b, double scale) {
    // Without points there is no last shot to scale by, and the heights are divided by yMax.
    if (shots.empty() || yMax <= 0) return;
    // The shots must be ascending, with byPoint parallel to them, so that the last one marks the
    // right end of the axis.
    const double last = static_cast<double>(shots.back());
    // `scale` turns stored units into those of the axis. With diamonds at scale 100 and a yMax of
    // 5, a percentile of 250 is 2.5, a fraction of 0.5 and so pixel 195.
    auto at = [&](std::size_t i, int p) { return c.Y(static_cast<double>(Percentile(byPoint[i], p)) / scale / yMax); };
    cairo_set_source_rgba(c.cr, r, g, b, 0.25);
    cairo_move_to(c.cr, c.X(shots[0] / last), at(0, 10));
    for (std::size_t i = 0; i < shots.size(); ++i) cairo_line_to(c.cr, c.X(shots[i] / last), at(i, 10));
    // The outline runs right along p10 and comes back left along p90, so that closing it encloses
    // the band. The index is unsigned, so it is tested before it is decremented and the loop ends
    // after 0.
    for (std::size_t i = shots.size(); i-- > 0;) cairo_line_to(c.cr, c.X(shots[i] / last), at(i, 90));
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    cairo_set_source_rgb(c.cr, r, g, b);
    cairo_set_line_width(c.cr, 2);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (i == 0) cairo_move_to(c.cr, c.X(shots[i] / last), at(i, 50));
        else cairo_line_to(c.cr, c.X(shots[i] / last), at(i, 50));
    }
    cairo_stroke(c.cr);
}

void DrawBalances(const std::filesystem::path& out, const std::vector<PlayerRow>& rows) {
    // Gathers, for each shot count, the gold and the diamonds of the players with a point there;
    // the map keeps the shot counts ascending, as Band needs.
    std::map<int64_t, std::pair<std::vector<int64_t>, std::vector<int64_t>>> points;
    for (const PlayerRow& row : rows)
        for (const BalancePoint& p : row.balances) {
            points[p.shot].first.push_back(p.gold);
            points[p.shot].second.push_back(p.diamondCents);
        }
    std::vector<int64_t> shots;
    std::vector<std::vector<int64_t>> gold, diamonds;
    // Starting at 1 keeps both scales above zero when there are no points or all balances are
    // zero.
    double goldMax = 1, diamondMax = 1;
    for (auto& [shot, values] : points) {
        shots.push_back(shot);
        gold.push_back(values.first);
        diamonds.push_back(values.second);
        // The axis ends at the highest 90th percentile, the top of the band; single balances above
        // it have no effect on the scale.
        goldMax = std::max(goldMax, static_cast<double>(Percentile(values.first, 90)));
        diamondMax = std::max(diamondMax, Percentile(values.second, 90) / 100.0);
    }
    Canvas c("Gold (orange, left scale) and diamonds (blue, right scale): median, 10th to 90th percentile");
    c.Axes("shots", goldMax);
    for (int i = 0; i <= 4; ++i)
        c.Text(kWidth - kRight + 6, c.Y(i / 4.0) + 4, Label(diamondMax * i / 4, diamondMax));
    Band(c, gold, shots, goldMax, 0.9, 0.55, 0.1, 1);
    Band(c, diamonds, shots, diamondMax, 0.15, 0.4, 0.85, 100);
    if (!shots.empty()) c.Text(c.X(1) - 30, kHeight - 28, std::to_string(shots.back()));
    c.Save(out / "balances.png");
}

void DrawHighest(const std::filesystem::path& out, const std::vector<PlayerRow>& rows) {
    std::map<int, int64_t> levels;
    // Counts players by the power of two at or below their highest block, so 2048 falls in level
    // 11. A value of zero or less has no logarithm and goes to level 0.
    for (const PlayerRow& row : rows)
        ++levels[row.values[HighestBlock] > 0 ? static_cast<int>(std::log2(row.values[HighestBlock])) : 0];
    // At least 1, since the bar heights are divided by it.
    int64_t most = 1;
    for (const auto& [level, count] : levels) most = std::max(most, count);
    Canvas c("Players by highest block");
    c.Axes("highest block", static_cast<double>(most));
    // With no rows there is no first or last level to read, so the picture keeps only its title
    // and axes.
    if (levels.empty()) return c.Save(out / "highest.png");
    const int low = levels.begin()->first, high = levels.rbegin()->first, n = high - low + 1;
    // Goes through the levels between low and high that no player has too, so they keep an empty
    // slot and the axis stays evenly spaced.
    for (int level = low; level <= high; ++level) {
        // The bar takes the middle 80 percent of its slot, which leaves a gap between neighbours.
        const double x0 = c.X((level - low + 0.1) / n), x1 = c.X((level - low + 0.9) / n);
        const double h = static_cast<double>(levels.count(level) ? levels[level] : 0) / static_cast<double>(most);
        cairo_set_source_rgb(c.cr, 0.3, 0.6, 0.3);
        cairo_rectangle(c.cr, x0, c.Y(h), x1 - x0, c.Y(0) - c.Y(h));
        cairo_fill(c.cr);
        // Turns the level back into its block: level 11 is labelled 2048, and level 12, 4096,
        // becomes 4K.
        const int64_t value = int64_t{1} << level;
        c.Text(x0, kHeight - 32, value >= 4096 ? std::to_string(value / 1024) + "K" : std::to_string(value));
    }
    c.Save(out / "highest.png");
}

void DrawAwards(const std::filesystem::path& out, const nlohmann::ordered_json& summary) {
    const auto& offered = summary["awards_per_100_shots"]["offered"];
    const auto& taken = summary["awards_per_100_shots"]["taken"];
    // A small floor keeps the division below defined when nothing was offered.
    double most = 0.01;
    for (const auto& [kind, value] : offered.items()) most = std::max(most, value.get<double>());
    Canvas c("Awards per 100 shots: offered (grey) and taken with a video (purple)");
    c.Axes("award kind", most);
    const double n = static_cast<double>(offered.size());
    int i = 0;
    for (const auto& [kind, value] : offered.items()) {
        // Each kind's slot holds two bars side by side. Five kinds give slots of 136 pixels, with
        // bars of 54.4 pixels each.
        const double x0 = c.X((i + 0.1) / n), width = (c.X((i + 0.9) / n) - x0) / 2;
        // `taken` must hold every kind that `offered` has, because looking up a missing key in a
        // const json is undefined. Summary fills both in the same loop.
        const double o = value.get<double>() / most, t = taken[kind].get<double>() / most;
        cairo_set_source_rgb(c.cr, 0.6, 0.6, 0.6);
        cairo_rectangle(c.cr, x0, c.Y(o), width, c.Y(0) - c.Y(o));
        cairo_fill(c.cr);
        cairo_set_source_rgb(c.cr, 0.5, 0.25, 0.7);
        cairo_rectangle(c.cr, x0 + width, c.Y(t), width, c.Y(0) - c.Y(t));
        cairo_fill(c.cr);
        c.Text(x0, kHeight - 32, kind);
        ++i;
    }
    c.Save(out / "awards.png");
}

}  // namespace

void DrawPlots(const std::filesystem::path& out, const std::vector<PlayerRow>& rows, const nlohmann::ordered_json& summary) {
    DrawBalances(out, rows);
    DrawHighest(out, rows);
    DrawAwards(out, summary);
    // The labels' font is found through fontconfig, whose patterns cairo and fontconfig keep until
    // they are reset; the report is the process's last drawing.
    cairo_debug_reset_static_data();
    // Comes after the cairo reset, because cairo's font cache still refers to fontconfig patterns
    // until then.
    FcFini();
}

}  // namespace ops
