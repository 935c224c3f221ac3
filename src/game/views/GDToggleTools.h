#pragma once
// An on/off switch made of a button whose controller "c1" shows page "open" or "close": a click
// flips it and tells the callback the new state.
#include <functional>

#include "game/views/ToggleType.h"
#include "ui/UI.h"

namespace RUVU {

class GDToggleTools {
public:
    using Callback = std::function<void(ToggleType)>;

    explicit GDToggleTools(ui::GObjectPtr toggle);
    ~GDToggleTools();
    GDToggleTools(const GDToggleTools&) = delete;
    GDToggleTools& operator=(const GDToggleTools&) = delete;

    // Shows the state without calling back.
    void SetType(bool open);
    // Replaces any earlier callback.
    void AddClick(Callback callback) { m_Callback = std::move(callback); }
    ToggleType toggleType() const { return m_ToggleType; }

private:
    void OnClick();

    ui::GObjectPtr m_Toggle;
    ui::Controller* m_Controller = nullptr;
    int m_SelectID = 0;  // 0 on, 1 off
    Callback m_Callback;
    ToggleType m_ToggleType = ToggleType::Open;
    int m_ClickListener = 0;
};

}  // namespace RUVU
