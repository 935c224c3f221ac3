/*
 * Builds one wheel segment from its UI package and fills it with a prize. The constructor insists
 * on the item and its "_Amount" child, so later calls use them unchecked, whereas the "c1"
 * controller may be absent and is tested before use.
 */
#include "game/views/SpinItem.h"

#include <stdexcept>
#include <string>

#include "game/board/GameConfig.h"
#include "game/views/ViewChild.h"
#include "presenter/util/Util.h"
#include "ui/UIPackage.h"

namespace RUVU {

// The item stands on the disc's centre and turns about its own bottom middle.
SpinItem::SpinItem() {
    m_Item = std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObjectFromURL(std::string(ResoursesConfig::SpinItemUrl)));
    if (!m_Item) throw std::runtime_error("the lucky spin's segment item is missing");
    m_Item->SetPivot(0.5f, 1, true);
    m_Controller = m_Item->GetController("c1");
    m_GTextField = &ViewChild(*m_Item, "_Amount");
}

void SpinItem::SetParent(ui::GComponent* parent) {
    m_Parent = parent;
    if (parent) parent->AddChild(m_Item);
}

// The kind is turned into a page name first, and an unknown kind returns before anything is
// stored, so the record, the icon and the amount stay in step.
void SpinItem::RefreshItem(const SpinItemData& data) {
    const char* page = data.lucyAwardType == LucyAwardType::Diomond ? "dimiond"
                       : data.lucyAwardType == LucyAwardType::Gold  ? "gold"
                       : data.lucyAwardType == LucyAwardType::Skin  ? "skin"
                                                                    : nullptr;
    if (!page) return;
    m_SpinItemData = data;
    if (m_Controller) m_Controller->SetSelectedPage(page);
    m_GTextField->SetText(Master::Util::ToText(data.amount));
}

}  // namespace RUVU
