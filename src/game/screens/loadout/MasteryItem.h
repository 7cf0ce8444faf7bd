// A node of a mastery tree on the mastery tab: its icon, level and background by its lock and level, and the
// lines from it to the nodes it requires.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/SkillTables.h"
#include "game/resources/ResourceEnums.h"
#include "game/ui/UIEffect.h"

// A line from a node to one node it requires: black while that node is below its max level, white at it.
class MasteryLineCondition : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Loadout/Mastery/LineCondition";
    static constexpr float kThickness = 6.0f;
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<DBMastery> dbMastery_condition;  // the required node's row
    engine::Handle<engine::ui::Image> line;

    // The line starts at `pos1`, points at `pos2` and is as long as the distance between them.
    void SetLine(engine::Vec2 pos1, engine::Vec2 pos2);
    // True (and white) when the required node is at or above its max level.
    bool UpdateLineActive();
};

class MasteryItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Loadout/Mastery/MasteryItem";
    static constexpr float kSize = 112.0f;
    // A max level above this shows the level alone.
    static constexpr int32_t kShownMaxLevel = 10000;
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<DBMastery> dbMastery;
    bool IS_UNLOCK = false;
    int32_t id = 0;  // position in its tree's list
    MasteryBoost m_Type = MasteryBoost::None;
    int32_t level = 0;  // the player's level as last shown
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::GameObject> bgMaxLevel;
    // The background looks (hidden; `bg` takes their picture and colour): locked, unlocked at level 0,
    // unlocked above 0.
    engine::Handle<engine::ui::Image> bgEmpty, bgActive1, bgActive2;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::GameObject> txtMaxLevel;
    engine::Handle<UIEffect> uIEffect;  // the locked look
    // Lines to the required nodes, by the required node's position in the tree.
    OrderedMap<int32_t, engine::Handle<MasteryLineCondition>> listLineCondition;
    std::function<void(int32_t)> onClickItem;

    void SetMastery(std::shared_ptr<DBMastery> mastery);
    // An unlocked node is tested again only when forced.
    void UpdateUI(bool force_check_unlock);
    void CheckUnlock();
    void UpdateBg();
    void OnClickItem();

    int32_t MaxLevel() const { return dbMastery ? dbMastery->max_level : 0; }
    int32_t Group() const { return dbMastery && dbMastery->condition ? dbMastery->condition->group : 0; }

private:
    void showBackground(const engine::Handle<engine::ui::Image>& look);
};
