#include "app/PlaceholderScene.h"

#include <array>
#include <string>

#include "engine/App.h"

namespace app {
namespace {

void DrawTile(engine::Renderer& r, float x, float y, engine::Color fill, const std::string& label) {
    r.SetTransform(engine::Matrix2D::Translate(x, y));
    r.DrawShape({0, 0, 180, 180}, {engine::ShapeKind::RoundedRect, fill, 0, engine::Color::Black(), 28});
    engine::TextStyle style{"", 72, engine::Color::White(), true};
    auto m = r.MeasureText(label, style);
    r.DrawText(label, {90 - m.width / 2, 90 - m.lineHeight / 2}, style);
}

class Placeholder final : public engine::Behaviour {
public:
    void Awake() override { engine::App::Current().SetDrawHook([](engine::Renderer& r) { Draw(r); }); }
    void OnDestroy() override { engine::App::Current().SetDrawHook(nullptr); }

private:
    static void Draw(engine::Renderer& r) {
        r.SetTransform({});
        r.DrawShape({0, 0, 1080, 1920}, {engine::ShapeKind::Rect, *engine::Color::FromHex("#FFF4E0")});
        engine::TextStyle title{"", 120, *engine::Color::FromHex("#5A3E2B"), true};
        auto m = r.MeasureText("Mergeup", title);
        r.DrawText("Mergeup", {540 - m.width / 2, 600}, title);
        const std::array<std::pair<const char*, const char*>, 4> tiles = {
            {{"2", "#F2B179"}, {"4", "#F59563"}, {"8", "#F67C5F"}, {"16", "#EDCF72"}}};
        for (std::size_t i = 0; i < tiles.size(); ++i)
            DrawTile(r, 120 + static_cast<float>(i) * 220, 900, *engine::Color::FromHex(tiles[i].second), tiles[i].first);
    }
};

}  // namespace

void BuildPlaceholderScene(engine::SceneManager& scenes) {
    scenes.CreateGameObject("Placeholder").AddComponent<Placeholder>();
}

}  // namespace app
