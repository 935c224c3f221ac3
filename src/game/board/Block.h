#pragma once
// One block: on the board, waiting in the launch row, as the aiming shadow or in flight. It borrows
// its visual from a pool and gives it back on recycle; a recycled block is not used again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/board/GameConfig.h"
#include "ui/GComponent.h"

namespace RUVU {

class ConfigurationMgr;
class Block;
using BlockPtr = std::shared_ptr<Block>;

// The movement trail: on while the block moves, tinted by its display colour.
struct BlockTrail {
    bool emitting = false;
    engine::Color color = engine::Color::White();
    std::string material;
};

class Block : public std::enable_shared_from_this<Block> {
public:
    // A normal block, visual from BlockPool.
    Block();
    // A block of `kind`; the rainbow kind takes its visual from RainBowBlockPool.
    explicit Block(BlockEnum kind);

    void SetType(int64_t value);
    // Value x 2^(count - 1): a merge of n blocks raises the value by n - 1 levels, but never above
    // GameConfig::MaxLevel.
    void Uplevel(int count);
    void SetName(const std::string& name);
    void SetPropType(BlockEnum kind) { m_BlockEnum = kind; }

    int64_t GetBlockType() const { return m_Type; }
    int64_t GetLevel() const { return m_Level; }
    BlockEnum GetBlockEnum() const { return m_BlockEnum; }
    Vector2Int GetArrayPos() const { return m_ArrayPos; }
    void SetArrayPos(Vector2Int cell) { m_ArrayPos = cell; }
    bool GetSearch() const { return m_IsSearch; }
    void SetSearch(bool search) { m_IsSearch = search; }
    Block* GetUpNode() const { return m_UpNode; }
    void SetUpNode(Block* node) { m_UpNode = node; }
    double GetIsolated() const { return m_Isolated; }
    void SetIsolated(double score);
    double GetAffinity() const { return m_Affinity; }
    void SetAffinity(double score);

    void SetParent(const ui::GComponentPtr& container);
    void ResetParent();
    void SetPos(engine::Vector3 pos);
    engine::Vector3 GetPos() const;
    void SetScale(engine::Vector3 scale);
    // Where world-space effects aim at this block: its position in root (design) coordinates.
    engine::Vector3 GetRealPos() const;

    // Pop-in: from scale 0 to the resting scale with a slight overshoot.
    void SetScale();
    void MovePos(engine::Vector3 target);
    void MoveRainBowPos(engine::Vector3 target);
    void MoveRainBowPos(engine::Vector3 start, engine::Vector3 end);
    // Slides along the points, then recycles itself.
    void RecycleMove(const std::vector<engine::Vector3>& points);
    void SelectBlock();
    void OnAlpha();
    // Turns left and right and back: the board cannot take a shot now.
    void ShakeHead();
    void ShowBoxLight();
    void HighCombine();
    void HighLevel();
    void HighLight();

    void RecycleSelf();
    void AddlisionClick(std::function<void(int64_t)> callback) { m_ClickCallBack = std::move(callback); }
    void ClickHundler();

    const ui::GComponentPtr& component() const { return m_Block; }
    const BlockTrail& trail() const { return m_TrailRenderer; }
    bool recycled() const { return m_Recycled; }

private:
    void Borrow(std::string_view pool, std::string_view url);
    void SetTraiRender();
    void SetTrail(bool on);
    // An overlay this block shows; `live` is cleared once it is back in its pool, so that a late
    // callback or this block's recycle never touches it after another block has taken it.
    struct Overlay {
        ui::GObjectPtr object;
        std::shared_ptr<bool> live;
    };
    // Takes an overlay from HighLightPool and fades it in, then out after `hold` seconds.
    ui::GObjectPtr ShowOverlay(std::string_view url, ui::GComponent& into, engine::Vector2 at, float hold);
    void RecycleOverlays();
    void ScaleBump(const ui::GObjectPtr& target, float peak, float rest);

    ui::GComponentPtr m_Block;
    ui::GObjectPtr m_Hight;
    ui::GObjectPtr m_HighLevel;
    ui::GObjectPtr m_CombineTarget;
    Vector2Int m_ArrayPos;
    ui::GObjectPtr m_Text;
    ui::GObjectPtr m_SolatedText;
    ui::GObjectPtr m_AffinityText;
    ui::GObjectPtr m_Img;
    int64_t m_Type = 0;
    int64_t m_Level = 0;
    std::function<void(int64_t)> m_ClickCallBack;
    BlockEnum m_BlockEnum = BlockEnum::NormalBlock;
    BlockTrail m_TrailRenderer;
    std::string m_Material;
    std::string m_RainBowMaterial;
    Block* m_UpNode = nullptr;
    bool m_IsSearch = false;
    double m_Isolated = 0;
    ui::GComponentPtr m_Parent;
    double m_Affinity = 0;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    ui::GObjectPtr m_BlockLight;
    ui::GObjectPtr m_BlockBox;
    ui::Transition* m_Transition = nullptr;
    bool m_Recycled = false;
    std::vector<Overlay> m_Overlays;
    // The visual goes back to the pool it came from, whatever kind the block was given since.
    bool m_FromRainbowPool = false;
};

}  // namespace RUVU
