#pragma once
// The rating prompt: five stars; five send the player to the store page, fewer to the support mail.
#include <array>

#include "presenter/dialog/SDialogX.h"

namespace app {

class EvaluateDialog : public Master::SDialogX<EvaluateDialog> {
public:
    struct StarItem {
        ui::GObject* starIcon = nullptr;  // the lit star
        ui::GObject* btnStar = nullptr;   // the grey star button
    };

    EvaluateDialog();

    void OnInit() override;
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("btnClose").get(); }

    int starCount() const { return m_starCount; }
    int ratingType() const { return m_ratingType; }

private:
    void OnStar(int star);

    std::array<StarItem, 5> m_starList{};
    ui::GComponent* m_star_node = nullptr;
    ui::GObject* m_btnMak = nullptr;
    ui::GObject* m_head = nullptr;
    int m_starCount = 0;
    int m_enterType = 0;
    int m_ratingType = 2;
    bool hasTouch = false;
};

}  // namespace app
