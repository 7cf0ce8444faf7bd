// The challenge run's result and its glove grant.
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/OfferData.h"
#include "game/gear/GlovesUtils.h"
#include "game/modes/dungeons/ChallengeBalrogUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/screens/widgets/GlovesSlotItem.h"
#include "game/screens/modes/dungeons/ChallengeBalrogTexts.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogLobby.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogSpin.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Installed as the battle's call for the end of a run. It answers false when the popup can't be
// obtained, so the caller can tell a refused call from a result that was shown.
const UpCallInstall resultShows(FightCalls::ChallengeResultShows, [](int32_t wave, int32_t level,
                                                                     int32_t rarity,
                                                                     std::vector<GloveBonusModel> bonuses) {
    PopupChallengeBalrogResult* popup = PopupChallengeBalrogResult::getInstance();
    if (popup == nullptr) return false;
    popup->Show(wave, level, rarity, bonuses);
    return true;
});

}  // namespace

// Hands over BuildTemplate along with the path, so this popup needs no separate registration
// method.
PopupChallengeBalrogResult* PopupChallengeBalrogResult::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrogResult", &BuildTemplate);
}

// Builds the whole tree in code and stores each part that Show or LoadReward fills later in a
// handle on the popup. The root is returned inactive, so nothing appears until Show.
engine::GameObject* PopupChallengeBalrogResult::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChallengeBalrogResult", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChallengeBalrogResult>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 820.0f})->gameObject();
    engine::ui::Text* title =
        DungeonEntryLayout::WhiteLabel("animVictory", body, {0.0f, 365.0f}, {460.0f, 56.0f}, 38.0f);
    title->setText(ChallengeBalrogTexts::Get("challenge_balrog_result", "Challenge Complete"));
    popup->animVictory = title;
    popup->progress =
        ChallengeBalrogProgress::Build(body, {0.0f, 290.0f}, 500.0f, ChallengeBalrogLayout::WaveMarkers());
    engine::GameObject* slot = engine::Template(GlovesSlotItem::kTemplatePath, &GlovesSlotItem::BuildTemplate)
                                   .instantiate(&body->transform());
    // If the slot can't be instantiated, glovesSlotItem stays unset. LoadReward checks that
    // handle, so the glove is still granted and named without its card.
    if (slot != nullptr) {
        engine::ui::ensureRect(*slot).setAnchoredPosition({0.0f, 170.0f});
        popup->glovesSlotItem = slot->getComponent<GlovesSlotItem>();
    }
    popup->txtGlovesName =
        DungeonEntryLayout::WhiteLabel("txtGlovesName", body, {0.0f, 80.0f}, {460.0f, 44.0f}, 30.0f);
    popup->panelGloveBonus = PanelDungeonGloveBonus::Build(body, {0.0f, -120.0f}, {480.0f, 320.0f});
    engine::ui::Button* ok = DungeonEntryLayout::SpriteButton(
        "BtnOK", body, {0.0f, -345.0f}, {220.0f, 80.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(ok, popup, &PopupChallengeBalrogResult::OnClickOK);
    root->setActive(false);
    return root;
}

// Each call grants a glove through LoadReward, so it must run once per finished run. The popup
// opens before the grant, which leaves the OK button usable even if granting or saving fails.
void PopupChallengeBalrogResult::Show(int32_t current_wave, int32_t level, int32_t rarity,
                                      const std::vector<GloveBonusModel>& bonuses) {
    // The run can end while the wheel is still up. Its Hide refuses during a spin or without a
    // chosen bonus and would also resume the fight, so the wheel is closed with Discard.
    if (PopupChallengeBalrogSpin* wheel = PopupChallengeBalrogSpin::Instance();
        wheel != nullptr && wheel->gameObject().activeSelf())
        wheel->Discard();
    SingletonPopup::Show();
    m_CurrentWave = current_wave;
    if (ChallengeBalrogProgress* bar = progress.get()) bar->SetUI(current_wave, true);
    if (PanelDungeonGloveBonus* panel = panelGloveBonus.get()) panel->LoadGloveBonus(bonuses);
    LoadReward(level, rarity, bonuses);
}

// Builds an offer holding one glove, passes it through the ordinary reward logic, saves the grant
// and only then fills in the card and name. Both failure paths log, blank the name and leave
// m_Reward null.
void PopupChallengeBalrogResult::LoadReward(int32_t level, int32_t rarity,
                                            const std::vector<GloveBonusModel>& bonuses) {
    m_Level = level;
    // The adjusted rarity is kept in the member because the offer, the error text and the card
    // must all use the same value.
    m_Rarity = ChallengeBalrogUtils::PrizeRarity(rarity);
    m_Reward.reset();
    // Converted once and used for both the offer and the card, so the stats displayed are the ones
    // requested for the grant.
    const std::vector<GlovesBonusStat> pairs = GlovesUtils::BonusStatsOf(bonuses);
    OfferData offer;
    auto item = std::make_shared<GlovesOfferItem>();
    item->level = level;
    item->rarity = m_Rarity;
    item->list_bonus = pairs;
    offer.gloves.push_back(item);
    // Extra details passed along with the grant; a level 30 glove gives the pair "level" and "30".
    OrderedMap<std::string, std::string> custom{{"level", std::to_string(level)}};
    const auto gameData = DBHelper::GetGameData();
    const auto result = OfflineLogic::GetReward(offer, gameData, kRewardSource, &custom);
    // Checks the result, the list and its first entry in that order, since the code below
    // dereferences front() directly.
    if (!result || result->gloves.empty() || !result->gloves.front()) {
        engine::log::error("PopupChallengeBalrogResult: no gloves of level {} and rarity {} were granted",
                           level, m_Rarity);
        PopupBuilder::SetText(txtGlovesName, std::string());
        return;
    }
    if (!rulereplies::saveGrant(kRewardSource, gameData, *result)) {
        engine::log::error("PopupChallengeBalrogResult: the granted gloves could not be saved");
        PopupBuilder::SetText(txtGlovesName, std::string());
        return;
    }
    // Set only after the save succeeded, so a non-null m_Reward means a granted and saved glove.
    m_Reward = result;
    // The kind of glove is known only from the grant, as the offer set just level, rarity and
    // bonuses. An absent code becomes an empty string.
    const std::string code = result->gloves.front()->name_code.value_or(std::string());
    if (GlovesSlotItem* card = glovesSlotItem.get())
        card->SetGlovesItem(code, level, 0, static_cast<ItemRarity>(m_Rarity), pairs);
    PopupBuilder::SetText(txtGlovesName, LanguageUtils::GetLocalizeShort(code, LanguageCategory::Gloves));
}

// Opens the challenge entry and refreshes the hub before closing this popup. With a battle root
// present, the battle is set up again before the pause is lifted, so the finished run doesn't
// start moving again.
void PopupChallengeBalrogResult::OnClickOK() {
    if (PopupChallengeBalrog* entry = PopupChallengeBalrog::getInstance()) entry->Show();
    FightCalls::DungeonHubRefreshes.callIfAny();
    if (InGameBase* root = InGameBase::instance.get()) {
        root->SetupBattle();
        root->DoPause(false);
    }
    Hide();
}
