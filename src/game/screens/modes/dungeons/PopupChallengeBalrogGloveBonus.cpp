// The challenge run's glove bonus list.
#include "game/screens/modes/dungeons/PopupChallengeBalrogGloveBonus.h"

#include "game/battle/modes/PanelCoverChallengeBalrog.h"
#include "game/screens/modes/dungeons/ChallengeBalrogTexts.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Installed while static objects are set up, before anything can open the list. The slot's wave
// arrives in Show as its level, and the call does nothing when the popup can't be had.
const UpCallInstall gloveBonusShows(PanelCoverChallengeBalrog::GloveBonusShows,
                                    [](int32_t wave, std::vector<GloveBonusModel> bonuses, int32_t rarity) {
                                        if (PopupChallengeBalrogGloveBonus* popup =
                                                PopupChallengeBalrogGloveBonus::getInstance())
                                            popup->Show(wave, bonuses, rarity);
                                    });

}  // namespace

PopupChallengeBalrogGloveBonus* PopupChallengeBalrogGloveBonus::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrogGloveBonus", &BuildTemplate);
}

// Builds the popup once as an inactive object tree. The three widgets are kept as handles on the
// component, because Show reaches them through those and not by name.
engine::GameObject* PopupChallengeBalrogGloveBonus::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChallengeBalrogGloveBonus", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChallengeBalrogGloveBonus>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 700.0f})->gameObject();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 305.0f}, {420.0f, 56.0f}, 36.0f)
        ->setText(ChallengeBalrogTexts::Get("challenge_balrog_wheel", "Glove Bonus"));
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {232.0f, 305.0f}, {64.0f, 64.0f}), popup,
                          &PopupChallengeBalrogGloveBonus::OnClickClose);
    popup->progress =
        ChallengeBalrogProgress::Build(body, {0.0f, 230.0f}, 500.0f, ChallengeBalrogLayout::WaveMarkers());
    popup->gloveStatus = ChallengeBalrogGloveStatus::Build(body, {0.0f, 120.0f}, 120.0f);
    popup->panelGloveBonus = PanelDungeonGloveBonus::Build(body, {0.0f, -130.0f}, {480.0f, 360.0f});
    // Left inactive so the finished tree stays out of sight until Show.
    root->setActive(false);
    return root;
}

// Opens the popup first, then fills it. Each widget is looked up through its handle and skipped if
// gone, so a missing one doesn't keep the others from updating. The rarity is cast to ItemRarity
// without a range check, so callers must pass a value of that enum.
void PopupChallengeBalrogGloveBonus::Show(int32_t level, const std::vector<GloveBonusModel>& list,
                                          int32_t rarity) {
    SingletonPopup::Show();
    if (ChallengeBalrogGloveStatus* status = gloveStatus.get())
        status->SetGloveRank(static_cast<ItemRarity>(rarity));
    if (ChallengeBalrogProgress* bar = progress.get()) bar->SetUI(level, true);
    if (PanelDungeonGloveBonus* panel = panelGloveBonus.get()) panel->LoadGloveBonus(list);
}
