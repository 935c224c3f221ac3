#pragma once
// Whether the rating prompt may be offered: once per install, and only while the rate switch is on.
#include <string>

#include "presenter/option/SDataOption.h"
#include "presenter/runtime/Presenter.h"
#include "sdk/share/EvaluateData.h"
#include "sdk/share/ResultCode.h"

namespace Quarn {

class EvaluatePresenter : public Master::Presenter<EvaluatePresenter> {
public:
    std::string logTag() const override { return "EvaluatePresenter"; }
    void OnInit() override;

    ResultCode AllowShowEvaluate() const;
    void SetEvaluateGuide(int val);
    int evaluateGuide() const { return _data->evaluateGuide; }

private:
    Master::SDataOption<EvaluateData>* _option = nullptr;
    EvaluateData* _data = nullptr;
};

}  // namespace Quarn
