// One hole of the whack-a-mole field: shows a mole of a kind for a time set by the game level, takes
// hammer strikes, reports a finished mole (its kind, then its position) and closes. It keeps no score.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/database/models/MiniEventKinds.h"
#include "game/database/records/MiniEventTables.h"

class MoleHole : public engine::Component {
public:
    static constexpr const char* MOLE_NORMAL_SKIN = "act1_orc1";
    static constexpr const char* MOLE_HAT_SKIN = "act1_orc2";
    static constexpr const char* MOLE_BOOM_SKIN = "orc_boom";
    static constexpr const char* MOLE_GOLD_SKIN = "orc_gold";
    static constexpr const char* MOLE_SPECIAL_SKIN = "orc_S";

    static constexpr const char* ANIM_MOLE_APPEAR_NAMECODE = "appear";
    static constexpr const char* ANIM_MOLE_IDLE_NAMECODE = "idle";
    static constexpr const char* ANIM_MOLE_IDLE_NOHAT_NAMECODE = "idle_nohat";
    static constexpr const char* ANIM_MOLE_SHOCK_NAMECODE = "shocked";
    static constexpr const char* ANIM_MOLE_DISAPPEAR_NAMECODE = "disappear";
    static constexpr const char* ANIM_MOLE_DISAPEAR_NOHAT_NAMECODE = "disappear_nohat";
    static constexpr const char* ANIM_MOLE_EXPLODE_NAMECODE = "explode";
    static constexpr const char* ANIM_MOLE_PIT_NAMECODE = "pit_no";
    static constexpr const char* ANIM_MOLE_PIT_NOTHAT_NAMECODE = "pit_no_nohat";

    // The skeleton of the mole and its pit.
    static constexpr const char* kSkeletonName = "WhackAMoleMole";
    // The slot that shows the hat of the hatted kinds.
    static constexpr const char* kHatSlot = "hat";

    engine::Handle<engine::ui::RectTransform> hitbox;
    engine::Handle<engine::SkeletonGraphic> animHole;
    engine::Handle<engine::ui::Text> txtHealth;
    MoleHoleType holeType = MoleHoleType::Normal;
    int32_t health = 1;
    bool isShowing = false;
    int32_t level = 1;
    std::vector<float> showTimes;
    std::shared_ptr<const DBMiniEventWhackAMoleHole> dbWhackAMoleHole;
    double showTimer = 0.0;
    engine::ui::UiEvent<engine::Vec3> onDie;
    engine::ui::UiEvent<MoleHoleType> onGetMoleReward;

    // Stores the level clamped to 1 to 3.
    void SetLevel(int32_t value);
    // Brings up a mole of the row's kind at the current level; nothing while a mole is up, and the mole
    // stays down (with a log line) when the row has no show time at all.
    void Show(std::shared_ptr<const DBMiniEventWhackAMoleHole> row);
    // Moves the field's hammer onto this hole and swings it; the strike itself comes later.
    void OnClickHole(engine::GameObject* hammer, engine::SkeletonGraphic* animHammer,
                     const std::string& animSmashNamecode);
    // The hammer struck somewhere: every hole sounds it, the hole under it takes a hit.
    void OnHammerSmashDown(const engine::ui::RectTransform* hammerHitbox);
    // Closes the hole; nothing when no mole is up.
    void Hide();

    // The seconds a mole of these show times stays up at a level: the value at the level, else the last
    // one; none for an empty list.
    static std::optional<float> ShowTimeAt(const std::vector<float>& times, int32_t level);
    // Two boxes, each with its minimum corner at (x, y), overlap; boxes that only touch do not.
    static bool BoxesOverlap(engine::Vec2 aMin, engine::Vec2 aSize, engine::Vec2 bMin, engine::Vec2 bSize);
    static const char* SkinOf(MoleHoleType type);
    static bool IsHatted(MoleHoleType type) {
        return type == MoleHoleType::Hat || type == MoleHoleType::Gold;
    }

protected:
    void update() override;

private:
    bool HitTest(const engine::ui::RectTransform* hammerHitbox) const;
    void TakeHit();
    void Die();
    void UpdateHealthText();
    void TickShowTimer();
    // Hatted and already hit: the "_nohat" forms apply.
    bool LostHat() const;
    void SetFigureShown(bool shown);

    bool timerRunning_ = false;
    int64_t lastTickFrame_ = -1;
};
