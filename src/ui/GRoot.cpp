/*
 * Connects the component tree to an app's frames and keeps track of what spans the tree: playing
 * clips, modal layers, the open popup and the focused object. Install registers the input, update
 * and draw hooks; Update then steps the clips and Draw paints the tree. Clips are held by plain
 * pointer, so they must be taken off the list before they are destroyed, which ForgetObject does
 * for a clip leaving the stage.
 */
#include "ui/GRoot.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "ui/GGraph.h"
#include "ui/GMovieClip.h"
#include "ui/GTextInput.h"
#include "ui/UIConfig.h"

namespace ui {
namespace {
GRoot* s_inst = nullptr;
}

GRoot::GRoot(Vector2 designSize) {
    SetName("GRoot");
    SetSize(designSize.x, designSize.y);
    s_inst = this;
    // The root has no parent to bring it on stage, so it enters by itself.
    GComponent::EnterStage();
}

GRoot::~GRoot() {
    // The hooks capture this, so they have to go before the root does.
    Uninstall();
    // Destroying an older root leaves inst() at the newer one; destroying the newest makes it
    // null, without going back to an older root.
    if (s_inst == this) s_inst = nullptr;
}

GRoot* GRoot::inst() { return s_inst; }

void GRoot::Install(engine::App& app) {
    Uninstall();
    app_ = &app;
    inputListener_ = app.input().AddListener([this](const engine::InputEvent& e) { HandleInput(e); });
    updateHook_ = app.AddUpdateHook([this] { Update(engine::Time::deltaTime()); });
    app.SetDrawHook([this](engine::Renderer& r) { Draw(r); });
}

void GRoot::Uninstall() {
    if (!app_) return;
    // The app may be gone before the root, so app_ is used only while it is still the current App;
    // otherwise the pointer is just dropped.
    if (engine::App::HasCurrent() && &engine::App::Current() == app_) {
        app_->input().RemoveListener(inputListener_);
        app_->RemoveUpdateHook(updateHook_);
        app_->SetDrawHook({});
    }
    app_ = nullptr;
}

void GRoot::Update(float deltaTime) {
    if (!tickers_.empty() && app_) app_->RequestFrame();  // a playing clip moves on every frame
    // Advance may lead to clips being added or removed, so the loop runs over a copy. Looking each
    // clip up again in tickers_ skips one removed during this pass, whose pointer may no longer be
    // valid; one added now waits for the next update.
    auto clips = tickers_;
    for (GMovieClip* clip : clips)
        if (std::find(tickers_.begin(), tickers_.end(), clip) != tickers_.end()) clip->Advance(deltaTime);
}

void GRoot::Draw(engine::Renderer& renderer) {
    GObject::Draw(renderer, Matrix2D{}, 1, false);
    // Resets the state left by the last object drawn, so that later drawing does not inherit it.
    renderer.SetTransform(Matrix2D{});
    renderer.SetAlpha(1);
    renderer.SetGrayed(false);
}

void GRoot::SetFocus(GObject* object) {
    GObjectPtr now = object ? object->shared_from_this() : nullptr;
    GObjectPtr before = focus_.lock();
    if (now == before) return;
    // Stored before the callbacks, so a focus handler that asks for focus() already sees the new
    // object.
    focus_ = now;
    if (before)
        if (auto* input = before->asTextInput()) input->FocusOut();
    if (now)
        if (auto* input = now->asTextInput()) input->FocusIn();
    bool typing = now && now->asTextInput();
    if (app_) app_->input().SetTextInputActive(typing);
}

Color GRoot::modalLayerColor() const { return UIConfig::modalLayerColor; }

void GRoot::SetModalLayerColor(Color color) {
    UIConfig::modalLayerColor = color;
    for (auto& m : modals_) m.layer->SetColor(color);
}

GGraphPtr GRoot::CreateModalLayer() const {
    auto layer = std::make_shared<GGraph>();
    layer->SetName("modalLayer");
    layer->DrawRect(width(), height(), 0, Color::Clear(), UIConfig::modalLayerColor);
    layer->AddRelation(const_cast<GRoot*>(this), RelationType::Size);
    return layer;
}

void GRoot::ShowModal(const GObjectPtr& object) {
    // An object that is already modal loses its old entry and layer first, so showing it again
    // moves it to the top under one layer.
    HideModal(object.get());
    Modal modal{object, CreateModalLayer()};
    AddChild(modal.layer);
    AddChild(object);
    modals_.push_back(std::move(modal));
}

void GRoot::HideModal(GObject* object) {
    for (auto it = modals_.begin(); it != modals_.end(); ++it) {
        if (it->object.lock().get() != object) continue;
        GGraphPtr layer = it->layer;
        // The entry goes before the layer and object are removed, so a nested call does not find
        // it again; the local pointer keeps the layer alive. A null object matches an entry whose
        // object no longer exists.
        modals_.erase(it);
        layer->Dispose();
        if (object && object->parent() == this) RemoveChild(object);
        return;
    }
}

void GRoot::ShowPopup(const GObjectPtr& popup, GObject* target) {
    HidePopup();
    if (target) {
        Vector2 at = target->LocalToGlobal({0, target->height()});
        // The inner max keeps the upper bound from falling below 0 when the popup is wider than
        // the root, as clamp needs ordered bounds. With a root of 1080 and a popup of 400, x = 900
        // becomes 680.
        float x = std::clamp(at.x, 0.f, std::max(0.f, width() - popup->width()));
        // Flips above the target when there is no room below: in a root 1920 high, a popup of 300
        // at 1800 would end at 2100, so for a target whose top is 1740 it goes to 1440.
        float y = at.y + popup->height() > height() ? target->LocalToGlobal({0, 0}).y - popup->height() : at.y;
        popup->SetXY(x, y);
    }
    AddChild(popup);
    popup_ = popup;
    popupTarget_ = target ? target->weak_from_this() : std::weak_ptr<GObject>();
}

void GRoot::HidePopup() {
    if (GObjectPtr popup = popup_.lock()) {
        // Cleared before the removal, so a nested HidePopup finds nothing to do.
        popup_.reset();
        if (popup->parent() == this) RemoveChild(popup);
    }
}

void GRoot::AddTicker(GMovieClip* clip) {
    if (std::find(tickers_.begin(), tickers_.end(), clip) == tickers_.end()) tickers_.push_back(clip);
}

void GRoot::RemoveTicker(GMovieClip* clip) { std::erase(tickers_, clip); }

// Call it while the object is still owned: once its destruction has begun the weak pointers no
// longer lock, and captures or focus would not match it. Dropping the focus through SetFocus also
// sends FocusOut and ends text input.
void GRoot::ForgetObject(GObject* object) {
    for (Touch& t : touches_)
        std::erase_if(t.captors, [object](const std::weak_ptr<GObject>& w) { return w.lock().get() == object; });
    if (focus_.lock().get() == object) SetFocus(nullptr);
    if (auto* clip = object->asMovieClip()) RemoveTicker(clip);
}

}  // namespace ui
