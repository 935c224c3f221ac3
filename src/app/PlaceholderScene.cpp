/*
 * Draws a static screen from code. BuildPlaceholderScene creates one game object whose behaviour
 * adds a background, a title and four tiles to the UI root in Awake, keeps them in a list, and
 * disposes them from that list in OnDestroy.
 */
#include "app/PlaceholderScene.h"

#include <array>
#include <memory>
#include <string>

#include "ui/GGraph.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"

namespace app {
namespace {

// Auto-sizing is off so that the text is centred in the given w by h box. The color must be one
// FromHex can read, as its result is dereferenced at once.
ui::GTextFieldPtr Label(const std::string& text, float size, const char* color, float x, float y, float w, float h) {
    auto field = std::make_shared<ui::GTextField>();
    ui::TextFormat format;
    format.size = size;
    format.bold = true;
    format.color = *engine::Color::FromHex(color);
    format.align = ui::AlignType::Center;
    format.verticalAlign = ui::VertAlignType::Middle;
    field->SetTextFormat(format);
    field->SetAutoSize(ui::AutoSizeType::None);
    field->SetXY(x, y);
    field->SetSize(w, h);
    field->SetText(text);
    return field;
}

ui::GGraphPtr Box(float x, float y, float w, float h, const char* color, float radius) {
    auto graph = std::make_shared<ui::GGraph>();
    graph->SetXY(x, y);
    graph->DrawRoundRect(w, h, *engine::Color::FromHex(color), radius);
    return graph;
}

// A title and a row of tiles on the UI root; they go with the scene.
class Placeholder final : public engine::Behaviour {
public:
    void Awake() override {
        // Goes in first, so that the title and tiles added later lie over it.
        Add(Box(0, 0, 1080, 1920, "#FFF4E0", 0));
        Add(Label("Mergeup", 120, "#5A3E2B", 0, 560, 1080, 200));
        const std::array<std::pair<const char*, const char*>, 4> tiles = {
            {{"2", "#F2B179"}, {"4", "#F59563"}, {"8", "#F67C5F"}, {"16", "#EDCF72"}}};
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Left edges fall at 120, 340, 560 and 780; the last tile ends at 960, leaving 120
            // free on both sides of the 1080 width.
            float x = 120 + static_cast<float>(i) * 220;
            Add(Box(x, 900, 180, 180, tiles[i].second, 28));
            Add(Label(tiles[i].first, 72, "#FFFFFF", x, 900, 180, 180));
        }
    }
    void OnDestroy() override {
        for (auto& object : objects_) object->Dispose();
    }

private:
    void Add(const ui::GObjectPtr& object) {
        // Without a root the object is not shown, but it is still kept for OnDestroy.
        if (ui::GRoot* root = ui::GRoot::inst()) root->AddChild(object);
        objects_.push_back(object);
    }
    std::vector<ui::GObjectPtr> objects_;
};

}  // namespace

void BuildPlaceholderScene(engine::SceneManager& scenes) {
    scenes.CreateGameObject("Placeholder").AddComponent<Placeholder>();
}

}  // namespace app
