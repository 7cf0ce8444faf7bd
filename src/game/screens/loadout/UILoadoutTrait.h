// The trait tab of the loadout screen: the five trait slots with their locks, the trait material, the
// re-roll price and its buttons, the synergy rows, the manual re-roll with its flip of the new cards and the
// automatic re-roll that repeats until a slot reaches the goal rank, and the catalogue and synergy buttons.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/TraitModel.h"
#include "game/screens/loadout/TraitItem.h"

struct DBGameData;
struct DBTrait;

class UILoadoutTrait : public engine::Component {
public:
    static constexpr int32_t kSlotCount = 5;
    static constexpr int32_t kSynergyRows = 5;
    // The tab's panel under `parent`, `topInset` points below its top edge; inactive until its tab opens.
    static UILoadoutTrait* Create(engine::GameObject* parent, float topInset);
    // The trait tab of the live home screen's loadout screen, or null.
    static UILoadoutTrait* Live();

    engine::Handle<engine::ui::Text> txtTraitMaterial, txtChangePrice;
    engine::Handle<engine::ui::Image> imgBtnSummon, imgBtnAutoChange, imgBtnStopAutoChange;
    std::vector<engine::Handle<TraitItem>> listTraitItem;
    std::vector<engine::Handle<TraitBonusInfoItem>> listBonusItem;
    std::vector<std::shared_ptr<DBTrait>> listDB;
    std::vector<float> list_rate;
    std::vector<int32_t> listPrice;
    bool first_load = true;
    // The price of the next re-roll; none while the price list has no entry for the locks shown.
    std::optional<int32_t> change_price = 5;
    int32_t lock_count = 0;
    int32_t cur_synergy = -1;
    bool is_auto_change = false;
    float auto_change_delta_time = 0.25f;
    ItemRank auto_change_goal_rank = ItemRank::A;
    engine::RoutineId ieAutoChange = 0;
    bool IS_PLAYING_ANIM = false;

    void InitPopup();
    void LoadTrait();
    void UpdateUI();
    void CheckSynergy();
    void SetSynergy(int32_t synergy);
    // With no record given, the cached game data.
    void UpdatePrice(const std::shared_ptr<DBGameData>& gameData = nullptr);
    void UpdateTrait(const std::map<int32_t, TraitModel>& trait_models);
    void CalcStat();
    void OnClickTraitItem(int32_t index);
    void OnClickSummonTrait();
    void OnClickAutoChange();
    void OnClickStopAutoChange();
    void OnClickShowCatalogue();
    void OnClickShowSnergyInfo();
    void StopAutoChange();
    void StopAnimFlipTrait();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<void> IEUpdateTraitWithFlipAnim(std::map<int32_t, TraitModel> trait_models);
    engine::Task<void> IEAutoChange(std::vector<int32_t> list_summon_index);
    // The slots not locked, in slot order (empty slots included).
    std::vector<int32_t> unlockedSlots() const;
    int32_t lockedSlots() const;
    static void toast(const std::string& text);
    void showNotEnoughMaterial();
};
