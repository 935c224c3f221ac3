/*
 * Keeps a controller page, an index and a ToggleType in step by setting them together in SetType.
 */
#include "game/views/GDToggleTools.h"

namespace RUVU {

GDToggleTools::GDToggleTools(ui::GObjectPtr toggle) : m_Toggle(std::move(toggle)) {
    m_Controller = m_Toggle->asCom()->GetController("c1");
    m_ClickListener = m_Toggle->onClick.Add([this] { OnClick(); });
}

// The button may outlive the switch built on it.
GDToggleTools::~GDToggleTools() { m_Toggle->onClick.Remove(m_ClickListener); }

void GDToggleTools::SetType(bool open) {
    m_SelectID = open ? 0 : 1;
    m_ToggleType = open ? ToggleType::Open : ToggleType::Close;
    m_Controller->SetSelectedPage(open ? "open" : "close");
}

void GDToggleTools::OnClick() {
    // Index 0 means on, so a click while on passes false and selects the close page; the state is
    // set before the callback hears of it.
    SetType(m_SelectID != 0);
    if (m_Callback) m_Callback(m_ToggleType);
}

}  // namespace RUVU
