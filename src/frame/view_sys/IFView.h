#pragma once
// A full-screen view of the view system: one UI component with its own behaviour.
#include "frame/sys_manager/IData.h"
#include "ui/GComponent.h"

namespace KXBASE {

class IFView {
public:
    virtual ~IFView() = default;
    virtual void _Init() {}
    virtual void _RefreshData(IData* /*data*/) {}
    virtual void _Show() {}
    virtual void _Close() {
        if (FairyComponent) FairyComponent->SetVisible(false);
    }

    ui::GComponentPtr FairyComponent;
};

}  // namespace KXBASE
