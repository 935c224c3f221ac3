// The page as the window: the canvas fills the page and follows its size, mouse (touch 0), fingers
// (touches 1...) and keys arrive as the browser's events, mapped to design coordinates through the
// same letterbox fit as the desktop window, and a hidden page pauses the game. The browser schedules
// the frames (animation frames), so the backend never waits.
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/App.h"
#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/web/PageCalls.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebKeys.h"
#include "engine/web/WebRenderer.h"

namespace engine {
namespace {

// The browser's callbacks get no App, so each queues a closure that PollEvents later runs, in
// order of arrival, with the App it is given. What depends on the moment of the event is settled
// in the callback itself: the design position, the finger's id, whether the mouse is down. The
// object's address goes to the browser as user data and into some closures, so the object must
// stay where it is while listeners are registered.
class WebBackend final : public Backend {
public:
    // The renderer comes before the listeners, because PageToDesign reads it as soon as an event
    // arrives.
    explicit WebBackend(const AppOptions& options) {
        renderer_ = MakePageRenderer(options.designSize, PagePixels());
        Device::SetScreenSize(renderer_->pixelSize());
        const char* canvas = "#canvas";
        emscripten_set_mousedown_callback(canvas, this, true, &WebBackend::OnMouse);
        // Moves and releases are heard on the whole window while presses are heard on the canvas
        // alone, so a drag that leaves the canvas still moves and still ends.
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnMouse);
        emscripten_set_touchstart_callback(canvas, this, true, &WebBackend::OnTouch);
        emscripten_set_touchmove_callback(canvas, this, true, &WebBackend::OnTouch);
        emscripten_set_touchend_callback(canvas, this, true, &WebBackend::OnTouch);
        emscripten_set_touchcancel_callback(canvas, this, true, &WebBackend::OnTouch);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnKey);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnKey);
        emscripten_set_visibilitychange_callback(this, true, &WebBackend::OnVisibility);
        emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnFocus);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::OnFocus);
    }
    // The listeners hold a raw pointer to this object, so they go before its members do. The call
    // removes every listener registered through html5.h, not just those set here.
    ~WebBackend() override { emscripten_html5_remove_all_event_listeners(); }

    void PollEvents(App& app) override {
        // The page's size is read every frame: a resize, a zoom or a style change all move it.
        const Vector2 pixels = PagePixels();
        if (!(pixels == renderer_->pixelSize())) {
            renderer_->SetPixelSize(pixels);
            Device::SetScreenSize(pixels);
            exposed_ = true;
        }
        // The queue is swapped for an empty one first, so an event queued while a handler runs
        // waits for the next poll and does not grow the vector being walked.
        for (auto& event : std::exchange(queue_, {})) event(app);
    }
    Renderer* renderer() override { return renderer_.get(); }
    void Present() override { mergeup_presented(); }
    void Wait(double) override {}
    std::function<void()> Waker() override { return {}; }
    // Reading the flag clears it, so one exposure is reported once.
    bool TakeExposed() override { return std::exchange(exposed_, false); }
    std::unique_ptr<Audio> MakeAudio() override { return MakeWebAudio(); }
    bool OpenUrl(const std::string& url, std::string& error) override {
        char reason[256] = {};
        if (mergeup_open_url(url.c_str(), reason, sizeof reason)) return true;
        error = reason;
        return false;
    }

private:
    using Event = std::function<void(App&)>;

    // The canvas's CSS size in device pixels: what the page shows it at.
    static Vector2 PagePixels() {
        // The page fills in width, height, left, top and the pixel ratio. A canvas of 1280 x 720
        // CSS pixels at a ratio of 1.25 gives 1600 x 900. The lower bound of 1 keeps a collapsed
        // canvas from giving a zero size.
        float box[5] = {};
        mergeup_canvas_css(mergeup_canvas_page(), box);
        return {std::max(1.f, std::round(box[0] * box[4])), std::max(1.f, std::round(box[1] * box[4]))};
    }

    // A point on the page (CSS pixels from the viewport's corner) in design coordinates.
    Vector2 PageToDesign(long clientX, long clientY) const {
        float box[5] = {};
        mergeup_canvas_css(mergeup_canvas_page(), box);
        const Vector2 pixels = renderer_->pixelSize();
        // The scale comes from the renderer's current size, which may lag the page until the next
        // poll, so a point matches what is drawn. With 800 pixels over 400 CSS pixels and a left
        // edge at 10, clientX 110 becomes (110 - 10) * 2 = 200. An axis with no CSS size uses 1
        // and avoids a division by zero.
        const float sx = box[0] > 0 ? pixels.x / box[0] : 1, sy = box[1] > 0 ? pixels.y / box[1] : 1;
        return renderer_->PixelToDesign({(static_cast<float>(clientX) - box[2]) * sx,
                                         (static_cast<float>(clientY) - box[3]) * sy});
    }

    void Touch(InputEventType type, int id, Vector2 design) {
        // The values are captured by copy, so the position stays as mapped on arrival even if the
        // canvas is resized before the closure runs.
        queue_.push_back([=](App& app) {
            InputEvent event;
            event.type = type;
            event.touchId = id;
            event.position = design;
            app.input().Inject(event);
        });
    }

    // Returning true tells Emscripten to prevent the browser's default action.
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        auto& b = *static_cast<WebBackend*>(self);
        const Vector2 at = b.PageToDesign(e->clientX, e->clientY);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            if (e->button != 0) return false;
            b.mouseDown_ = true;
            b.Touch(InputEventType::TouchBegin, 0, at);
            return true;
        }
        // Without a press on the canvas there is no touch 0 to move or end, so hovering and
        // releases of presses begun elsewhere are dropped.
        if (!b.mouseDown_) return false;
        if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
            // Releasing another button during a drag does not end it.
            if (e->button != 0) return false;
            b.mouseDown_ = false;
            b.Touch(InputEventType::TouchEnd, 0, at);
        } else {
            b.Touch(InputEventType::TouchMove, 0, at);
        }
        return true;
    }

    // Handled touches are not turned into mouse events by the browser, so nothing counts twice.
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
        auto& b = *static_cast<WebBackend*>(self);
        // A cancelled touch ends like a lifted one, so no finger stays down in the game.
        const InputEventType kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? InputEventType::TouchBegin
                                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE  ? InputEventType::TouchMove
                                                                        : InputEventType::TouchEnd;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The event also lists fingers that did not change, and those must not be reported
            // again.
            if (!t.isChanged) continue;
            auto it = b.fingers_.find(t.identifier);
            if (it == b.fingers_.end()) {
                // A move or an end of a finger whose start was not seen is ignored.
                if (kind != InputEventType::TouchBegin) continue;
                // Ids count up and are not reused: if the browser gives identifier 0 to two
                // touches in turn, the game sees 1 and then 2. Starting at 1 leaves 0 to the
                // mouse.
                it = b.fingers_.emplace(t.identifier, b.nextFinger_++).first;
            }
            b.Touch(kind, it->second, b.PageToDesign(t.clientX, t.clientY));
            if (kind == InputEventType::TouchEnd) b.fingers_.erase(it);
        }
        return true;
    }

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
        auto& b = *static_cast<WebBackend*>(self);
        const std::string name = KeyName(e->key, e->location);
        const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
        // With Ctrl or Meta held the key is a command, not text. Alt is not excluded.
        const bool typed = down && !e->ctrlKey && !e->metaKey && IsTypedText(e->key);
        if (typed) {
            const std::string text = e->key;
            b.queue_.push_back([text](App& app) {
                // Checked when the closure runs, so an event handled earlier in the same poll can
                // still switch text input on or off.
                if (!app.input().textInputActive()) return;
                InputEvent event;
                event.type = InputEventType::TextInput;
                event.text = text;
                app.input().Inject(event);
            });
        }
        // A held key goes on typing text but sends KeyDown once.
        if (name.empty() || (down && e->repeat)) return typed;
        b.queue_.push_back([name, down](App& app) {
            InputEvent event;
            event.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
            event.key = name;
            app.input().Inject(event);
        });
        // The browser keeps its own keys (reload, developer tools); the game's do not scroll the page.
        return !IsBrowserKey(name);
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        auto& b = *static_cast<WebBackend*>(self);
        const bool hidden = e->hidden != 0;
        b.queue_.push_back([&b, hidden](App& app) {
            // Repeated notices of the same state are dropped, so Pause is called just on a change.
            if (hidden == b.paused_) return;
            b.paused_ = hidden;
            app.Pause(hidden);
            if (!hidden) b.exposed_ = true;
        });
        return false;
    }

    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
        const bool focused = type == EMSCRIPTEN_EVENT_FOCUS;
        static_cast<WebBackend*>(self)->queue_.push_back([focused](App& app) { app.Focus(focused); });
        return false;
    }

    std::unique_ptr<Renderer> renderer_;
    std::vector<Event> queue_;  // the browser's events since the last frame, in order
    // From the browser's touch identifier to the game's touch id, for the fingers now down.
    std::map<long, int> fingers_;
    int nextFinger_ = 1;
    bool mouseDown_ = false;
    // The state last given to App::Pause; it changes while the queue runs, not in the callback.
    bool paused_ = false;
    // Starts true, so the first TakeExposed() asks for a drawing.
    bool exposed_ = true;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const AppOptions& options) { return std::make_unique<WebBackend>(options); }

}  // namespace engine
