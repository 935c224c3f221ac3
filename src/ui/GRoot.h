#pragma once
// The UI root: the one component of the design size under which every screen lives. It turns input
// into touch events (bubbling up the parent chain, with capture and clicks), keeps the keyboard
// focus, shows modal objects over a dimming layer and popups, steps movie clips and draws the tree.
// It runs on an App (Install) or alone: feed it input events, step it and draw it. Make it with
// std::make_shared. Tweens of UI objects are stepped by the tween package, not by the root.
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "ui/GComponent.h"

namespace engine {
class App;
class Renderer;
}  // namespace engine

namespace ui {

class GRoot : public GComponent {
public:
    explicit GRoot(Vector2 designSize = {1080, 1920});
    ~GRoot() override;

    // The root most recently made and still alive; nullptr when there is none.
    static GRoot* inst();

    // Listens to the app's input, steps with its frame and becomes the app's draw hook.
    void Install(engine::App& app);
    void Uninstall();

    void HandleInput(const engine::InputEvent& event);
    void Update(float deltaTime);
    void Draw(engine::Renderer& renderer);

    // Touches.
    void CaptureTouch(int touchId, GObject* object);
    void UncaptureTouch(int touchId, GObject* object);
    // The touch no longer clicks when it ends (a drag began).
    void CancelClick(int touchId);
    bool IsTouching(int touchId) const;
    Vector2 TouchPosition(int touchId) const;

    // Keyboard focus (text inputs).
    GObject* focus() const { return focus_.lock().get(); }
    void SetFocus(GObject* object);

    // Modal objects: each is shown above a full-screen dimming layer that catches touches.
    Color modalLayerColor() const;
    void SetModalLayerColor(Color color);
    // A full-screen dimming graph that follows the root's size (not yet added anywhere).
    GGraphPtr CreateModalLayer() const;
    void ShowModal(const GObjectPtr& object);
    void HideModal(GObject* object);
    bool hasModal() const { return !modals_.empty(); }

    // Popups: shown on top, below `target` when given; a touch outside closes the popup.
    void ShowPopup(const GObjectPtr& popup, GObject* target = nullptr);
    void HidePopup();
    bool hasPopup() const { return !popup_.expired(); }

    // Movie clips that play while on stage.
    void AddTicker(GMovieClip* clip);
    void RemoveTicker(GMovieClip* clip);
    // An object left the stage: it loses captures, focus and ticking.
    void ForgetObject(GObject* object);

private:
    struct Touch {
        int id = 0;
        bool down = false;
        Vector2 pos;
        std::weak_ptr<GObject> began;
        std::vector<std::weak_ptr<GObject>> captors;
        bool clickCancelled = false;
    };
    struct Modal {
        std::weak_ptr<GObject> object;
        GGraphPtr layer;
    };

    Touch& TouchFor(int id);
    const Touch* FindTouch(int id) const;
    GObjectPtr TargetAt(Vector2 point);
    std::vector<GObjectPtr> Bubble(const GObjectPtr& target, TouchPhase phase, const Touch& touch);
    void CallCaptors(const std::vector<GObjectPtr>& reached, TouchPhase phase, const Touch& touch,
                     GObject* initiator);
    void Begin(Touch& touch, Vector2 point);
    void Move(Touch& touch, Vector2 point);
    void End(Touch& touch, Vector2 point);
    void Key(const std::string& key);
    void Type(const std::string& text);

    std::vector<Touch> touches_;
    std::weak_ptr<GObject> focus_;
    std::vector<Modal> modals_;
    std::weak_ptr<GObject> popup_;
    std::weak_ptr<GObject> popupTarget_;  // touches on it leave the popup to it
    std::vector<GMovieClip*> tickers_;
    engine::App* app_ = nullptr;
    int inputListener_ = 0, updateHook_ = 0;
};

}  // namespace ui
