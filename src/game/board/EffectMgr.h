#pragma once
// Short-lived effects of the board: combo counter and sound, praise words, gold amounts and bursts,
// the burst of a removed block, the level-up trail and the lightning. Each takes an object from its
// pool, shows it on the effect layer (the "EffectView" view) and gives it back after a fixed time.
// The trail and the lightning are pooled scene objects (prefabs "Effect/UpLevel" and "Effect/Light")
// whose pictures on the effect layer follow them; their positions are in root (design) space.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "frame/pool_sys/PoolConfig.h"
#include "frame/sys_manager/IMgr.h"
#include "ui/GComponent.h"

namespace RUVU {

class EffectMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    void ShowComBoEffect(int count, engine::Vector3 pos);
    void ShowTextEffect(int count);
    void ShowGoldTextEffect(engine::Vector3 pos, int count);
    void ShowGoldBoomEffect(engine::Vector3 pos);
    void ShowBlockEffect(int64_t level, engine::Vector3 pos);
    // `callback` runs 0.4 s after the start, just before the trail arrives.
    void ShowUpLevelEffect(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback);
    void ShowLight(engine::Vector3 start, engine::Vector3 end);

private:
    // The effect layer, found on first use; nullptr while "EffectView" is not open.
    ui::GComponent* Parent();
    // Shows `obj` on the layer at `pos` and gives it back to `pool` after `seconds`.
    void ShowFor(const std::shared_ptr<KXBASE::IPool>& pool, const ui::GObjectPtr& obj, engine::Vector3 pos,
                 float seconds);

    std::shared_ptr<KXBASE::TextEffectPool> m_TextEffectPool;
    std::shared_ptr<KXBASE::ComBoEffectPool> m_ComBoEffectPool;
    std::shared_ptr<KXBASE::LightEffectPool> m_LightEffectPool;
    std::shared_ptr<KXBASE::ElemtEffectPool> m_ElemtEffectPool;
    std::shared_ptr<KXBASE::BlockGGEffectPool> m_BlockGGEffectPool;
    std::shared_ptr<KXBASE::UpLevelPool> m_UpLevelPool;
    ui::GComponentPtr m_Parent;
    engine::Vector3 m_Center;
};

}  // namespace RUVU
