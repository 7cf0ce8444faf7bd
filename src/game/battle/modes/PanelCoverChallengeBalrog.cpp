// The challenge dungeon's cover panel.
#include "game/battle/modes/PanelCoverChallengeBalrog.h"

#include "engine/core/ResetRegistry.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/ui/PopupTooltip.h"

namespace {

// The handle is static and so outlives a single panel; this entry empties it in the Instances
// stage of a reset, before a later panel wakes and sets it again.
const engine::ResetEntry instanceReset("PanelCoverChallengeBalrog instance", engine::ResetStage::Instances,
                                       [] { PanelCoverChallengeBalrog::instance.reset(); });

// Null without a live in-game root, and the root's own answer may be null too, so callers test the
// result before reading from it.
BattleController* runningBattle() {
    InGameBase* root = InGameBase::instance.get();
    return root != nullptr ? root->GetBattleController() : nullptr;
}

}  // namespace

PanelCoverChallengeBalrog* PanelCoverChallengeBalrog::Build(engine::GameObject* row) {
    auto* panel = row->addComponent<PanelCoverChallengeBalrog>();
    panel->progress =
        ChallengeBalrogProgress::Build(row, {-40.0f, 0.0f}, 240.0f, ChallengeBalrogLayout::WaveMarkers());
    ChallengeBalrogGloveStatus* status = ChallengeBalrogGloveStatus::Build(row, {135.0f, 0.0f}, 56.0f);
    panel->gloveStatus = status;
    // The badge's tap callback holds a handle instead of the raw pointer, so a tap that comes
    // after the panel has gone does nothing.
    const engine::Handle<PanelCoverChallengeBalrog> self(panel);
    status->onShowGloveStat = [self] {
        if (PanelCoverChallengeBalrog* live = self.get()) live->ShowGloveStat();
    };
    return panel;
}

void PanelCoverChallengeBalrog::awake() {
    instance = this;
}

void PanelCoverChallengeBalrog::OnStartBattle() {
    OnStartWave(0);
    const BattleController* battle = runningBattle();
    // The grade is used as the number of an ItemRarity value; without a battle or a bonus model
    // the badge gets rarity 0.
    const int32_t grade = battle != nullptr && battle->challengeBalerogBonusModel
                              ? battle->challengeBalerogBonusModel->bonus_grade
                              : 0;
    SetGloveRarity(static_cast<ItemRarity>(grade));
}

void PanelCoverChallengeBalrog::OnStartWave(int32_t wave) {
    // Kept even when the bar is gone, because ShowGloveStat passes this number on to the popup.
    cur_wave = wave;
    if (ChallengeBalrogProgress* bar = progress.get()) bar->SetUI(wave, true);
}

void PanelCoverChallengeBalrog::SetGloveRarity(ItemRarity rarity) {
    if (ChallengeBalrogGloveStatus* status = gloveStatus.get()) status->SetGloveRank(rarity);
}

void PanelCoverChallengeBalrog::AddGloveBonus(const GloveBonusModel& bonus) {
    listBonus.push_back(bonus);
}

void PanelCoverChallengeBalrog::ShowGloveStat() {
    const BattleController* battle = runningBattle();
    const ChallengeBalrogGloveStatus* status = gloveStatus.get();
    // The list comes from the battle's own model, not from listBonus. Without a battle the popup
    // gets an empty list, and without a badge rarity 0.
    GloveBonusShows.callIfAny(
        cur_wave,
        battle != nullptr ? battle->challengeBalerogGloveBonusModel : std::vector<GloveBonusModel>{},
        status != nullptr ? static_cast<int32_t>(status->rarity) : 0);
}

void PanelCoverChallengeBalrog::ShowTooltipReward(const std::string& stat_desc) {
    ChallengeBalrogGloveStatus* status = gloveStatus.get();
    // The tooltip is anchored to the badge's object, so without a badge there is nothing to point
    // at and no tooltip opens.
    if (status == nullptr) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(stat_desc, &status->gameObject());
}
