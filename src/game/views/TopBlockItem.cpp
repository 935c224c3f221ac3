/*
 * Draws one slot of the target strip from a level: its name comes from the configuration and its
 * picture from a fixed table. The slot shares ownership of the block, which keeps the borrowed
 * child pointers valid.
 */
#include "game/views/TopBlockItem.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game/board/ConfigurationMgr.h"
#include "game/views/ViewChild.h"

namespace RUVU {
namespace {

constexpr std::array<const char*, 11> kPictures = {
    "ui://biuvi7g2eskh8", "ui://biuvi7g2eskh9", "ui://biuvi7g2eskha", "ui://biuvi7g2eskhb",
    "ui://biuvi7g2eskhc", "ui://biuvi7g2eskhd", "ui://biuvi7g2eskhe", "ui://biuvi7g2eskhf",
    "ui://biuvi7g2eskhg", "ui://biuvi7g2eskhh", "ui://biuvi7g2eskhi"};

// The pictures repeat every ten levels from level 12 on.
int64_t PictureIndex(int64_t level) {
    // Level 11 keeps index 11, while levels 12, 22 and 32 all give 2, and level 41 gives 11.
    if (level >= 32) return level - 30;
    if (level >= 22) return level - 20;
    if (level >= 12) return level - 10;
    return level;
}


}  // namespace

TopBlockItem::TopBlockItem(const ui::GComponentPtr& block, const ConfigurationMgr& configuration)
    : m_Block(block), m_ConfigurationMgr(configuration) {
    m_ComArrayLoader = ViewChild(*block, "_Img").asLoader();
    m_ComArrayText = &ViewChild(*block, "_Number");
    if (!m_ComArrayLoader) throw std::runtime_error("top item's _Img is not a loader");
    m_Controller = block->GetController("c1");
}

void TopBlockItem::RefreshItem(int64_t level) {
    m_ComArrayText->SetText(m_ConfigurationMgr.GetName(level));
    m_BlockID = level;
    const int64_t index = PictureIndex(level);
    // The index counts from 1 and the table from 0. An index outside 1 to 11 leaves the last
    // picture in place.
    if (index >= 1 && index <= 11) m_ComArrayLoader->SetURL(kPictures[static_cast<std::size_t>(index - 1)]);
}

void TopBlockItem::ShowReceive(bool onReceive) {
    if (m_Controller) m_Controller->SetSelectedPage(onReceive ? "onreceive" : "offreceive");
    m_Block->SetGrayed(!onReceive);
}

}  // namespace RUVU
