#pragma once
// One segment of the lucky-spin wheel: the prize kind's icon and its amount, turned about the
// disc's centre to its place on the wheel.
#include "facade/GameRecords.h"
#include "ui/UI.h"

namespace RUVU {

class SpinItem {
public:
    SpinItem();

    // Shows the prize kind's page and its amount; a kind the wheel does not know leaves it as it is.
    void RefreshItem(const SpinItemData& data);

    float Angle() const { return m_Item->rotation(); }
    void SetAngle(float degrees) { m_Item->SetRotation(degrees); }
    ui::Vector2 Position() const { return m_Item->xy(); }
    void SetPosition(ui::Vector2 at) { m_Item->SetXY(at.x, at.y); }
    int ID() const { return m_ID; }
    void SetID(int id) { m_ID = id; }
    ui::GComponent* Parent() const { return m_Parent; }
    // Adds the item to `parent`.
    void SetParent(ui::GComponent* parent);
    ui::GComponent& Item() const { return *m_Item; }

private:
    ui::GComponentPtr m_Item;
    int m_ID = 0;
    ui::GComponent* m_Parent = nullptr;
    SpinItemData m_SpinItemData;
    ui::Controller* m_Controller = nullptr;
    ui::GObject* m_GTextField = nullptr;
};

}  // namespace RUVU
