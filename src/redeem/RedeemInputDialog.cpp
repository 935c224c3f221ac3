/*
 * Asks for the account and cashes out the entry and game handed to OpenDialog. The Return key and
 * the OK button both lead to Submit, which checks the text, lets the presenter do the cash-out and
 * opens the success dialog. On a refusal it shows a tip and stays open, so the player can correct
 * the text. OnEnter must run before InitTouchListener, which uses the input found there.
 */
#include "redeem/RedeemInputDialog.h"

#include "redeem/AccountInputStyle.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSuccessDialog.h"
#include "reward/tips/BigTips.h"

namespace Redeem {

void RedeemInputDialog::InitData(const Args& args) {
    _showEntry = TryGetArgs<RedeemShowEntry>(args, 0, RedeemShowEntry{});
    _gameType = TryGetArgs<RedeemGameType>(args, 1, RedeemGameType::FF);
}

void RedeemInputDialog::OnEnter() {
    _skinInput = content().GetChild("skinInput")->asCom();
    _input = _skinInput->GetChild("input")->asTextInput();
    content().GetChild("gameTypeIcon")->SetIcon("ui://Redeems/gameIcon-" + GameName(_gameType));
    if (auto add = content().GetChild("addText"))
        add->SetText("+" + std::to_string(_showEntry.GetRewardValWithGameID(_gameType)));
    StyleAccountInput(*_skinInput, *_input);
}

void RedeemInputDialog::InitTouchListener() {
    _input->onSubmit.Add([this] { Submit(); });
    AddButtonClick("m_ok", [this] { Submit(); });
    AddButtonClick("m_btnClose", [this] { Close(); });
}

// The input keeps the focus while the dialog closes: a second Return must not cash out again.
void RedeemInputDialog::Submit() {
    if (!isOpen()) return;
    const std::string text = _input->text();
    if (!RedeemPresenter::IsValidAccount(text)) {
        Reward::BigTips::ShowTips(ResultCode::PleaseCheckTheFormat);
        return;
    }
    const ResultCode result = RedeemPresenter::Instance()->DoRedeem(_showEntry.redeemId, text, _gameType);
    if (result != ResultCode::Ok) {
        Reward::BigTips::ShowTips(result);
        return;
    }
    // Copied first, so that nothing reads this dialog's fields after Close.
    const RedeemGameType gameType = _gameType;
    Close();
    RedeemSuccessDialog::OpenDialog(gameType);
}

}  // namespace Redeem
