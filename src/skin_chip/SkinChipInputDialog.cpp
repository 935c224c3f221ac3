#include "skin_chip/SkinChipInputDialog.h"

#include <algorithm>

#include "redeem/AccountInputStyle.h"
#include "reward/tips/BigTips.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipSuccessDialog.h"

namespace Redeem {

SkinChipInputDialog::SkinChipInputDialog() { SetContentWith("SkinChip", "皮肤兑换-提交页面", FixMode::Center); }

void SkinChipInputDialog::InitData(const Args& args) {
    _showEntry = TryGetArgs<SkinChipShowEntry>(args, 0, SkinChipShowEntry{});
}

ui::GObject* SkinChipInputDialog::Input() const { return contentPane()->GetChildByPath("skinInput.input").get(); }

void SkinChipInputDialog::OnEnter() {
    contentPane()->GetChild("gameTypeIcon")->SetIcon("ui://Redeems/gameIcon-" + GameName(_showEntry.gameType));
    ui::GComponent* box = contentPane()->GetChild("skinInput")->asCom();
    if (auto* input = dynamic_cast<ui::GTextInput*>(Input())) {
        StyleAccountInput(*box, *input);
        input->onSubmit.Add([this] { Submit(); });
    }
}

void SkinChipInputDialog::InitTouchListener() {
    AddButtonClick("m_ok", [this] { Submit(); });
    AddButtonClick("m_btnClose", [this] { Close(); });
}

bool SkinChipInputDialog::IsAccountValid(const std::string& account) {
    return account.size() >= MinAccountLength && account.size() <= MaxAccountLength &&
           std::all_of(account.begin(), account.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A failed exchange says why instead of closing silently.
void SkinChipInputDialog::Submit() {
    if (!isOpen()) return;
    const std::string account = Input()->text();
    if (!IsAccountValid(account)) return Reward::BigTips::ShowTips(ResultCode::PleaseCheckTheFormat);
    const bool paid = SkinChipPresenter::Instance()->CostSkinChip(_showEntry.gameType, _showEntry.skinChipId, account);
    Close();
    if (paid) SkinChipSuccessDialog::OpenDialog(_showEntry);
    else Reward::BigTips::ShowTips(ResultCode::NotEnoughSkinChip);
}

}  // namespace Redeem
