// One node of the research tree as the research popup and the castle's research cell draw it: the node's
// icon on a background by state (locked or not started, in progress, at its last level), its level against
// its last level with a progress bar, the selection highlight and the grey-out of a locked node.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/research/CastleResearchUtils.h"
#include "game/castle/research/ResearchType.h"
#include "game/database/RecordList.h"
#include "game/database/records/CastleTables.h"
#include "game/ui/UIEffect.h"

class ResearchItem : public engine::Component {
public:
    static constexpr float kSize = 66.0f;
    static constexpr float kProgressSeconds = 0.75f;
    static constexpr const char* kBgEmpty = "Images/UI/Common/Item_Box/itembox_silver";
    static constexpr const char* kBgIng = "Images/UI/Common/Item_Box/itembox_blue";
    static constexpr const char* kBgMax = "Images/UI/Common/Item_Box/itembox_yellow";

    // A node widget named `name` under `parent`, centred at `position` from the parent's centre; its level
    // text below it, or at its right with `levelBeside`.
    static ResearchItem* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                float size = kSize, bool levelBeside = false);

    RecordList<DBResearch> dbResearch;  // the node's rows, level order
    ResearchType researchType = ResearchType::ImprovedCooking;
    bool IS_UNLOCK = false;
    int32_t current_level = 0;

    engine::Handle<engine::ui::Image> bg, icon, progressBar;
    std::string bgResearchEmpty = kBgEmpty;
    std::string bgResearchIng = kBgIng;
    std::string bgResearchMax = kBgMax;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::GameObject> bgSelected;
    engine::Handle<UIEffect> uIEffect, uiEffectBg;
    std::vector<engine::Handle<engine::ui::Image>> listConditionLine;
    std::function<void(ResearchItem*)> onClickItem;

    // Binds the node at `level` (capped at its last level); nothing changes for a node without rows.
    void SetResearch(ResearchType type, int32_t level, bool is_unlock);
    // Binds the node at the player's level (capped), keeping IS_UNLOCK.
    void SetResearch(ResearchType type);
    // The level given, capped at the last level.
    void UpdateResearch(int32_t level);
    // The player's level, as stored.
    void UpdateResearch();
    void UpdateUI();
    void UpdateBG();
    // The lines leading here: white when `active`, black otherwise.
    void SetLine(bool active);
    void SetSelected(bool b);
    void SetUnlock(bool b);
    void OnClickItem();

    int32_t RowCount() const;
    float GetResearchValue(int32_t L) const;
    int32_t GetResearchPrice(int32_t L) const;
    double GetResearchTime(int32_t L) const;
    bool CanResearch() const;
    std::string TypeName() const;

private:
    ResearchNodeModel node() const;
    static void setGrey(const engine::Handle<UIEffect>& effect, bool on);
};
