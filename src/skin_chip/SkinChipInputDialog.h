#pragma once
// The exchange of a complete set: the player types the account the skin goes to; a valid one takes
// the set and keeps the exchange with it, an invalid one is refused with a tip.
#include <string>

#include "skin_chip/SkinChipEntries.h"
#include "skin_chip/SkinUIDialog.h"

namespace Redeem {

class SkinChipInputDialog : public SkinUIDialog<SkinChipInputDialog> {
public:
    static constexpr std::size_t MinAccountLength = 3;
    static constexpr std::size_t MaxAccountLength = 32;

    SkinChipInputDialog();
    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("m_btnClose").get(); }

    // ASCII digits only, the whole text, of a sensible length.
    static bool IsAccountValid(const std::string& account);
    void Submit();

private:
    ui::GObject* Input() const;

    SkinChipShowEntry _showEntry;
};

}  // namespace Redeem
