/*
 * Decides whether the rating prompt may be shown, from a stored flag and a remote-style switch
 * read through CoreDataPresenter. OnInit must run first, as the other methods use the pointers it
 * sets.
 */
#include "sdk/share/EvaluatePresenter.h"

#include "presenter/option/SDataManager.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Quarn {

void EvaluatePresenter::OnInit() {
    _option = &Master::SDataManager::GetOption<EvaluateData>();
    _data = &_option->data;
}

ResultCode EvaluatePresenter::AllowShowEvaluate() const {
    // The stored flag wins: once it is 1, the switch is not consulted.
    if (_data->evaluateGuide == 1) {
        if (Master::Util::IsLog()) {
            LogDebug("评分引导 不允许弹出， 弹过了");
            LogDebug("clickEvaluate evaluateGuide:" + std::to_string(_data->evaluateGuide));
        }
        return ResultCode::Error;
    }
    return CoreDataPresenter::GameAbData().openRate() ? ResultCode::Ok : ResultCode::Evaluate_Ab_Close;
}

void EvaluatePresenter::SetEvaluateGuide(int val) {
    // An unchanged value does not mark the record dirty.
    if (_data->evaluateGuide == val) return;
    _data->evaluateGuide = val;
    _option->SetDirty(true);
}

}  // namespace Quarn
