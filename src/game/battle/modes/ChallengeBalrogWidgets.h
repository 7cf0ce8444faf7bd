// The challenge dungeon's widgets shared by its cover panel, bonus wheel and result: the wave progress bar
// with its markers, the prize glove's rarity badge and the list of collected glove bonuses; and the layout
// values of its template data.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SideModeTables.h"

namespace ChallengeBalrogLayout {
// Read from templates/ui/ChallengeBalrog.json; the built-in value (logged) when missing or not a positive
// whole number.
int32_t WaveMarkers();      // 10
int32_t WheelGloveLevel();  // 10
int32_t WheelSlots();       // 6
}  // namespace ChallengeBalrogLayout

class ChallengeBalrogGloveStatus : public engine::Component {
public:
    std::vector<std::string> listRankSprite;
    std::vector<engine::Color> rankColor;
    engine::Handle<engine::ui::Image> iconRank, iconGlove;
    engine::Handle<engine::ui::Text> txtRank;
    std::function<void()> onShowGloveStat;
    ItemRarity rarity = ItemRarity::Common;

    // A rarity past the end of a list takes its last entry.
    void SetGloveRank(ItemRarity value);
    // The badge tap.
    void ShowGloveStats();
    // The entry of the badge sprites and of the colours shown for the rarity.
    size_t RankIndex() const;

    // A badge under `parent` at `position`.
    static ChallengeBalrogGloveStatus* Build(engine::GameObject* parent, engine::Vec2 position, float size);
};

class ChallengeBalrogProgressBarItem : public engine::Component {
public:
    int32_t wave = 0;
    int32_t type = 0;  // 1 big, 0 small
    engine::Handle<engine::GameObject> activeBar, bigSphere, smallSphere, activeBigSphere, activeSmallSphere,
        curBigSphere, curSmallSphere;

    // Big at wave 0 and at every wave whose number plus one is a multiple of 5.
    void UpdateSize();
    void UpdateUI(int32_t cur_wave);
};

class ChallengeBalrogProgress : public engine::Component {
public:
    std::vector<engine::Handle<ChallengeBalrogProgressBarItem>> listBarItem;
    int32_t current_wave = 0;

    void SetUI(int32_t cur_wave, bool load_all);

    // A bar of `markers` markers (waves 0..markers-1) across `width`.
    static ChallengeBalrogProgress* Build(engine::GameObject* parent, engine::Vec2 position, float width,
                                          int32_t markers);
};

class DungeonGloveBonusItem : public engine::Component {
public:
    GloveBonusModel model;
    engine::Handle<engine::ui::Text> txtDesc;

    void SetBonus(const GloveBonusModel& bonus);
};

// A list of glove bonus lines; lines are kept and reused, those past the list stay hidden.
class PanelDungeonGloveBonus : public engine::Component {
public:
    std::vector<engine::Handle<DungeonGloveBonusItem>> listBonusItem;
    std::vector<GloveBonusModel> listModel;
    engine::Handle<engine::GameObject> bonusItemHolder;
    float lineHeight = 40.0f;

    void LoadGloveBonus(const std::vector<GloveBonusModel>& list);
    void HideAllItem();
    void LoadListItem();
    // The lines shown, in order.
    std::vector<std::string> ShownTexts() const;

    static PanelDungeonGloveBonus* Build(engine::GameObject* parent, engine::Vec2 position,
                                         engine::Vec2 size);
};
