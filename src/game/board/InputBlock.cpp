/*
 * Wraps a pooled UI component as a column highlight that InPutMgr places, shows and hides. The
 * constructor throws unless it gets a component, so the other methods use m_GComponent unchecked,
 * while the "_Img" child may be absent and is tested before each use.
 */
#include "game/board/InPutMgr.h"

namespace RUVU {

InputBlock::InputBlock(KXBASE::InputBlockPool& pool) {
    ui::GObjectPtr object = pool.GetFGobj(std::string(ResoursesConfig::InputBlockUrl));
    m_GComponent = object ? object->As<ui::GComponent>() : nullptr;
    if (!m_GComponent) throw std::runtime_error(std::string(ResoursesConfig::InputBlockUrl) + " is not a component");
    // The highlight only shows the column; the touch area underneath takes the touches.
    m_GComponent->SetTouchable(false);
    m_Loader = m_GComponent->GetChild("_Img");
    if (m_Loader) {
        m_Loader->SetIcon("ui://biuvi7g2bxct2");
        m_Loader->SetAlpha(0.05f);
    }
}

void InputBlock::Init() { m_GComponent->SetVisible(false); }

void InputBlock::SetSize(engine::Vector2 size) {
    if (m_Loader) m_Loader->SetSize(size.x, size.y);
}

void InputBlock::SetPosition(engine::Vector3 pos) {
    // The image sits at the component's origin, so the position GetPosition returns is also the
    // highlight's corner.
    if (m_Loader) m_Loader->SetXY(0, 0);
    m_GComponent->SetXY(pos.x, pos.y);
}

void InputBlock::SetParent(const ui::GComponentPtr& container) {
    if (container) container->AddChild(m_GComponent);
}

engine::Vector3 InputBlock::GetPosition() const { return {m_GComponent->x(), m_GComponent->y(), 0}; }

void InputBlock::OnSelect() { m_GComponent->SetVisible(true); }

void InputBlock::OffSelect() { m_GComponent->SetVisible(false); }

// Visibility is the selection state itself; no separate flag is kept.
bool InputBlock::selected() const { return m_GComponent->visible(); }

void InputBlock::MouseDown() {
    if (m_ClickCallBack) m_ClickCallBack(m_Type);
}

}  // namespace RUVU
