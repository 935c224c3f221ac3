#pragma once
// The dimming mask drawn over the board while a prop is in use; the blocks it acts on and the
// power bar are lifted above it.
#include "frame/view_sys/IFView.h"

namespace RUVU {

class PropView : public KXBASE::IFView {
public:
    void _Init() override;
    void _Close() override {}
    void ShowMask();
    void CloseMask();

private:
    ui::GObjectPtr m_Mask;
};

}  // namespace RUVU
