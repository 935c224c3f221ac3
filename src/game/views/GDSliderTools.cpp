/*
 * Shows four target values in four slots and plays a leftward slide when the award block id rises.
 * RefreshData stores the new data and either redraws the slots or starts ChangeNext, whose longest
 * tween ends in EndSlide. The slot objects never change order: after the slide each returns to its
 * own place and is redrawn with the new values. m_IsMove is set for the length of the slide and
 * turns refreshes away.
 */
#include "game/views/GDSliderTools.h"

#include <stdexcept>
#include <string>

#include "game/views/ViewChild.h"
#include "tween/Tween.h"

namespace RUVU {
namespace {

// Children are numbered from 1, so k = 0 finds _Start_1; a child that is not a component throws.
ui::GComponentPtr Slot(ui::GComponent& strip, int k) {
    const std::string name = "_Start_" + std::to_string(k + 1);
    auto slot = ViewChild(strip, name.c_str()).As<ui::GComponent>();
    if (!slot) throw std::runtime_error("strip slot " + name + " is not a component");
    return slot;
}

}  // namespace

GDSliderTools::GDSliderTools(const ui::GComponentPtr& strip, const ConfigurationMgr& configuration)
    : m_Gcom(strip),
      m_Slider(&ViewChild(*strip, "_Slider")),
      m_ComArray{Slot(*strip, 0), Slot(*strip, 1), Slot(*strip, 2), Slot(*strip, 3)},
      m_TopBlockItems{TopBlockItem(m_ComArray[0], configuration), TopBlockItem(m_ComArray[1], configuration),
                      TopBlockItem(m_ComArray[2], configuration), TopBlockItem(m_ComArray[3], configuration)} {
    // The places at rest are read once here; slides start from them and return to them.
    for (std::size_t k = 0; k < m_ComArray.size(); ++k) m_Pos[k] = m_ComArray[k]->xy();
}

void GDSliderTools::RefreshData(const MainData& data) {
    if (m_IsMove) return;
    // Beyond level 30 the strip only follows which slots are reached.
    for (std::size_t k = 1; k < 4; ++k) {
        // One of slots 1 to 3 above 30 is enough: with levels 28, 29, 30, 31 the loop gets past
        // this test at k = 3. That path returns before m_MainData and m_MaxID change, so it starts
        // no slide.
        if (data.topItemDatas[k].blocklevel <= 30) continue;
        for (TopBlockItem& item : m_TopBlockItems) item.ShowReceive(item.blockID() >= data.awardblockid);
        return;
    }
    if (!m_MainData) {
        m_MainData = data;
        m_MaxID = data.awardblockid;
        RefreshBlock();
        return;
    }
    m_MainData = data;
    if (data.awardblockid > m_MaxID) {
        m_MaxID = data.awardblockid;
        ChangeNext();
    } else {
        RefreshBlock();
    }
}

void GDSliderTools::RefreshBlock() {
    for (std::size_t k = 0; k < 4; ++k) m_TopBlockItems[k].RefreshItem(m_MainData->topItemDatas[k].blocklevel);
    for (std::size_t k = 0; k < 4; ++k) m_TopBlockItems[k].ShowReceive(m_MainData->topItemDatas[k].isreserve);
}

void GDSliderTools::ChangeNext() {
    m_IsMove = true;
    m_ComArray[3]->SetAlpha(0);
    m_ComArray[0]->TweenFade(0, 0.2f);
    m_ComArray[0]->SetGrayed(true);
    // This tween lasts 0.3 s and the other moves 0.2 s, so the other slots have arrived when
    // EndSlide runs.
    m_ComArray[0]->TweenMoveX(m_Pos[0].x - 100, 0.3f)->OnComplete([this] { EndSlide(); });
    for (std::size_t k = 1; k < 4; ++k) m_ComArray[k]->TweenMoveX(m_Pos[k - 1].x, 0.2f);
    m_ComArray[3]->TweenFade(1, 0.2f);
    m_ComArray[1]->SetGrayed(false);
    m_ComArray[2]->SetGrayed(true);
    m_ComArray[3]->SetGrayed(true);
}

void GDSliderTools::EndSlide() {
    m_ComArray[0]->SetXY(m_Pos[3].x, m_Pos[3].y);
    ResetStrip();
    RefreshBlock();
    m_IsMove = false;
}

void GDSliderTools::ResetStrip() {
    m_ComArray[3]->SetAlpha(0);
    for (std::size_t k = 0; k < 3; ++k) m_ComArray[k]->SetAlpha(1);
    for (std::size_t k = 0; k < 4; ++k) m_ComArray[k]->SetXY(m_Pos[k].x, m_Pos[k].y);
}

}  // namespace RUVU
