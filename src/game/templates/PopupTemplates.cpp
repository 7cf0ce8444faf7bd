// The popup template table and its registration.
#include "game/templates/PopupTemplates.h"

#include "engine/resources/Resources.h"
#include "game/battle/skills/PopupBlackMarket.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/battle/skills/PopupSpeedUp.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/battle/skills/UIFight.h"
#include "game/battle/skills/UIGameOver.h"
#include "game/battle/skills/UIMissionComplete.h"
#include "game/home/PopupFeedback.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupMailLetter.h"
#include "game/home/PopupMainMenu.h"
#include "game/home/PopupSettings.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/mail/PopupMailContent.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/account/PopupChangeName.h"
#include "game/screens/account/PopupClearData.h"
#include "game/screens/account/PopupGiftCode.h"
#include "game/screens/account/PopupLinkFB.h"
#include "game/screens/account/PopupLoginSelect.h"
#include "game/screens/account/PopupMedalInfo.h"
#include "game/screens/account/PopupUserProfile.h"
#include "game/screens/ads/FlyingBoxObject.h"
#include "game/screens/ads/PopupAdBoost.h"
#include "game/screens/ads/PopupAdRewards.h"
#include "game/screens/ads/PopupFavour.h"
#include "game/screens/ads/PopupFlyingBox.h"
#include "game/screens/ads/PopupHomeAdsRuby.h"
#include "game/screens/ads/PopupInterRewards.h"
#include "game/screens/ads/PopupStartChest.h"
#include "game/screens/ads/PopupVipAds.h"
#include "game/screens/ads/PopupWatchAdReward.h"
#include "game/screens/ads/UIApplyAdBoost.h"
#include "game/screens/gear/PopupEnhance.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/screens/gear/PopupFuse.h"
#include "game/screens/gear/PopupFusionAll.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/screens/gear/PopupGloves.h"
#include "game/screens/gear/PopupUpgradeEquipmentResult.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/screens/hero/PopupPlayerLevelUp.h"
#include "game/screens/hero/PopupPowerDelicate.h"
#include "game/screens/hero/PopupPowerUp.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/hero/PopupUpgradeHeroResult.h"
#include "game/screens/hero/PopupUpgradeTalent.h"
#include "game/screens/liveops/PopupDailyReward.h"
#include "game/screens/liveops/PopupLogin7Days.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/screens/liveops/PopupQuickPatrol.h"
#include "game/screens/liveops/PopupSeasonEventOffer.h"
#include "game/screens/liveops/PopupSeasonEventSpin.h"
#include "game/screens/liveops/PopupSeasonEventSpinBuyToken.h"
#include "game/screens/liveops/PopupWeeklyGift.h"
#include "game/screens/loadout/PetScreenTemplates.h"
#include "game/screens/loadout/PopupPetStat.h"
#include "game/screens/loadout/SkillSlotItem.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogGloveBonus.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogLobby.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogSpin.h"
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"
#include "game/screens/modes/dungeons/PopupRewardTyrantDragon.h"
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"
#include "game/screens/modes/minievents/PopupSpecialEvent.h"
#include "game/screens/modes/monopoly/PopupChooseDice.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/screens/quests/PopupAchievementComplete.h"
#include "game/screens/quests/PopupChallenge7Days.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/quests/PopupRefundEvent.h"
#include "game/screens/quests/PopupWorldAchievement.h"
#include "game/screens/shop/PopupAutoSummon.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/screens/shop/PopupChestOpen.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/screens/shop/PopupPurchaseRemoveAd.h"
#include "game/screens/shop/PopupRarityChance.h"
#include "game/screens/shop/PopupShop.h"
#include "game/screens/shop/PopupShopIngame.h"
#include "game/screens/shop/PopupShopToken.h"
#include "game/startup/PopupRate.h"
#include "game/startup/PopupTerm.h"
#include "game/startup/PopupTransition.h"
#include "game/startup/PopupUpdate.h"
#include "game/tutorial/InGameTutorialController.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/PopupIngameTutorial.h"
#include "game/tutorial/PopupStoryIntro.h"
#include "game/tutorial/PopupTutorialDialog.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/PopupTutorialMask2.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/LayoutShareImage.h"
#include "game/ui/PopupError.h"
#include "game/ui/PopupLanguage.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupReward.h"
#include "game/ui/PopupSmallInfo.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"

namespace PopupTemplates {

namespace {

using enum BackKey;

// Pairs each template path with what the back key does to it; "using enum BackKey" is what lets
// the rows say plain Closes or None. The choice is made per template and not per folder:
// PopupTooltip is None while PopupTooltipItemReward is Closes, and PopupSettingInGame is Closes
// while the perk choices are None. A popup with two paths needs two rows, as PopupBuyGold and
// PopupBuyRuby have. A row registers nothing, so a new popup also needs a registration in Register
// or in a group that Register calls. Being constexpr, the table accepts only paths that are
// compile-time constants.
constexpr Entry kEntries[] = {
    // ui/
    {PopupMessage::kTemplatePath, Closes},
    {UI::Common::PopupError::kTemplatePath, Closes},
    {PopupSmallInfo::kTemplatePath, Closes},
    {UI::Home::PopupLanguage::kTemplatePath, Closes},
    {PopupReward::kTemplatePath, Closes},
    {UI::Common::PopupTooltip::kTemplatePath, None},
    {PopupTooltipItemReward::kTemplatePath, Closes},
    {LayoutShareImage::kTemplatePath, Closes},
    // server/, startup/
    {PopupFeedback::kTemplatePath, Closes},
    {PopupUpdate::kTemplatePath, None},
    {PopupRate::kTemplatePath, Closes},
    {PopupLoading::kTemplatePath, None},
    {PopupTransition::kTemplatePath, None},
    {ScreenLoading::kTemplatePath, None},
    {PopupTerm::kTemplatePath, None},
    // hero/
    {PopupChangeHero::kTemplatePath, Closes},
    {PopupLevelupHeroInformation::kTemplatePath, Closes},
    {PopupHeroes::kTemplatePath, Closes},
    {PopupUnlockHero2::kTemplatePath, Closes},
    {PopupPlayerLevelUp::kTemplatePath, Closes},
    {PopupUpgradeHeroResult::kTemplatePath, Closes},
    {PopupUpgradeTalent::kTemplatePath, Closes},
    {UI::Equipment::PopupPowerUp::kTemplatePath, None},
    {PopupPowerDelicate::kTemplatePath, None},
    // account/
    {PopupLinkFB::kTemplatePath, Closes},
    {PopupChangeName::kTemplatePath, Closes},
    {PopupClearData::kTemplatePath, Closes},
    {PopupMedalInfo::kTemplatePath, Closes},
    {PopupUserProfile::kTemplatePath, Closes},
    {PopupGiftCode::kTemplatePath, Closes},
    {PopupLoginSelect::kTemplatePath, Closes},
    // home/, tutorial/
    {PopupSettings::kTemplatePath, Closes},
    {PopupMainMenu::kTemplatePath, Closes},
    {PopupMailBox::kTemplatePath, Closes},
    {PopupUnlockWorld::kTemplatePath, Closes},
    {PopupHandTutorial::kTemplatePath, None},
    {PopupTutorialMask::kTemplatePath, None},
    {PopupTutorialMask2::kTemplatePath, None},
    {PopupTutorialDialog::kTemplatePath, None},
    {PopupStoryIntro::kTemplatePath, None},
    {InGameTutorialController::kTemplatePath, None},
    {PopupIngameTutorial::kTemplatePath, None},
    // battle/skills/
    {PopupSettingInGame::kTemplatePath, Closes},
    {PopupSpeedUp::kTemplatePath, Closes},
    {PopupBlackMarket::kTemplatePath, Closes},
    {PopupDefeated::kTemplatePath, Closes},
    {PopupPerkStart::kTemplatePath, None},
    {PopupPerkLevelUp::kTemplatePath, None},
    {PopupPerkInstant::kTemplatePath, None},
    {UIMissionComplete::kTemplatePath, None},
    {UIGameOver::kTemplatePath, None},
    {UIFight::kTemplatePath, None},
    {UIApplyPerkInGame::kTemplatePath, None},
    // shop/
    {PopupBuyGold::kTemplatePath, Closes},
    {PopupBuyGold::kShopTemplatePath, Closes},
    {PopupBuyRuby::kTemplatePath, Closes},
    {PopupBuyRuby::kShopTemplatePath, Closes},
    {PopupOffer::kTemplatePath, Closes},
    {PopupPurchaseRemoveAd::kTemplatePath, Closes},
    {PopupNotEnoughResource::kTemplatePath, Closes},
    {PopupNotEnoughResource2::kTemplatePath, Closes},
    {UI::Shop::PopupShopToken::kTemplatePath, Closes},
    {UI::Shop::PopupRarityChance::kTemplatePath, Closes},
    {UI::Shop::PopupAutoSummon::kTemplatePath, Closes},
    {UI::Shop::PopupShop::kTemplatePath, Closes},
    {UI::Shop::PopupShopIngame::kTemplatePath, Closes},
    {PopupChestOpen2::kTemplatePath, Closes},
    {PopupConfirmRuby::kTemplatePath, Closes},
    {PopupChestOpen::kTemplatePath, Closes},
    // modes/
    {PopupDungeonReward::kTemplatePath, Closes},
    {PopupBossRaid::kTemplatePath, Closes},
    {PopupGoldRush::kTemplatePath, Closes},
    {PopupFallenWarrior::kTemplatePath, Closes},
    {PopupTyrantDragon::kTemplatePath, Closes},
    {PopupRewardTyrantDragon::kTemplatePath, Closes},
    {PopupChallengeBalrog::kTemplatePath, Closes},
    {PopupChallengeBalrogLobby::kTemplatePath, Closes},
    {PopupChallengeBalrogGloveBonus::kTemplatePath, Closes},
    {PopupChallengeBalrogSpin::kTemplatePath, None},
    {PopupChallengeBalrogResult::kTemplatePath, Closes},
    {PopupDungeonInformation::kTemplatePath, Closes},
    {PopupMonopoly::kTemplatePath, Closes},
    {PopupChooseDice::kTemplatePath, Closes},
    {PopupSpecialEvent::kTemplatePath, Closes},
    // quests/
    {PopupWorldAchievement::kTemplatePath, Closes},
    {PopupAchievementComplete::kTemplatePath, None},
    {PopupRefundEvent::kTemplatePath, Closes},
    {PopupDailyQuest::kTemplatePath, Closes},
    {PopupChallenge7Days::kTemplatePath, Closes},
    // loadout/
    {PopupPetStat::kTemplatePath, Closes},
    // ads/
    {PopupInterRewards::kTemplatePath, Closes},
    {PopupWatchAdReward::kTemplatePath, Closes},
    {PopupAdBoost::kTemplatePath, Closes},
    {UIApplyAdBoost::kTemplatePath, None},
    {PopupFavour::kTemplatePath, Closes},
    {PopupVipAds::kTemplatePath, Closes},
    {PopupFlyingBox::kTemplatePath, Closes},
    {FlyingBoxObject::kTemplatePath, None},
    {PopupAdRewards::kTemplatePath, Closes},
    {PopupHomeAdsRuby::kTemplatePath, Closes},
    {UI::Mediation::PopupStartChest::kTemplatePath, Closes},
    // gear/
    {PopupGloves::kTemplatePath, Closes},
    {PopupWeapon::kTemplatePath, Closes},
    {PopupArmor::kTemplatePath, Closes},
    {PopupBelt::kTemplatePath, Closes},
    {PopupEnhance::kTemplatePath, Closes},
    {PopupFuse::kTemplatePath, Closes},
    {PopupFusionAll::kTemplatePath, None},
    {PopupFusionResult::kTemplatePath, Closes},
    {PopupUpgradeEquipmentResult::kTemplatePath, Closes},
    // liveops/
    {PopupDailyReward::kTemplatePath, Closes},
    {PopupLogin7Days::kTemplatePath, Closes},
    {PopupWeeklyGift::kTemplatePath, Closes},
    {PopupPatrol::kTemplatePath, Closes},
    {PopupPatrolBonus::kTemplatePath, Closes},
    {PopupQuickPatrol::kTemplatePath, Closes},
    {PopupSeasonEventSpin::kTemplatePath, Closes},
    {PopupSeasonEventOffer::kTemplatePath, Closes},
    {PopupSeasonEventSpinBuyToken::kTemplatePath, Closes},
    // home/mail/ and the older mailbox shell's letter
    {PopupMailbox::kTemplatePath, Closes},
    {PopupMailContent::kTemplatePath, Closes},
    {PopupMailLetter::kTemplatePath, Closes},
};

}  // namespace

// Can be called before Register, since the table is constant data and does not depend on what has
// been registered. The span refers to static storage, so callers may keep it for the life of the
// program, and no call allocates or copies. The rows are grouped by source folder; the order
// carries no priority.
std::span<const Entry> All() {
    // The span takes its length from the array, so adding or removing a row needs no count to be
    // updated.
    return kEntries;
}

// Does not walk kEntries, because a row names a path and a key but no builder. The two lists are
// kept in step by hand: a path in the table must be covered here by a group call or by a line of
// its own. The group calls come first, then the single templates. Only builders are handed over,
// so this method itself creates no popup objects for the single templates.
void Register(engine::Resources& resources) {
    // Brings in the table of GameUiTemplates.cpp through its hook. That is why many rows of
    // kEntries have no line below: PopupMessage, PopupReward, PopupUpdate, PopupClearData,
    // PopupUnlockHero2, PopupSpeedUp and the shop popups from PopupBuyGold to PopupChestOpen are
    // registered there. Before adding a line here, look in that table first.
    GameUiTemplates::EnsureRegistered(resources);
    // BuiltInResources::Register has already made this call when it gets here. It is repeated so
    // that this method gives the full set when it is called by itself.
    HeroUiTemplates::Register(resources);
    // PopupDungeonReward, PopupBossRaid, PopupGoldRush and PopupDungeonInformation have rows in
    // kEntries but no line of their own in this method, so they depend on a group call such as
    // this one.
    DungeonPopups::RegisterTemplates(resources);
    // This class and the next two each register their own templates, apart from the dungeon group,
    // so removing one of these calls affects that popup alone.
    PopupFallenWarrior::RegisterTemplates(resources);
    PopupTyrantDragon::RegisterTemplates(resources);
    PopupRewardTyrantDragon::RegisterTemplates(resources);
    // The five Balrog rows of kEntries have no single lines below and depend on this group. They
    // do not all treat the back key alike: PopupChallengeBalrogSpin is None and the other four are
    // Closes.
    ChallengeBalrogPopups::RegisterTemplates(resources);
    // Stands for PopupPerkStart, PopupPerkLevelUp and PopupPerkInstant, which have rows in the
    // table but no lines below. All three are None there, so the back key does not dismiss a perk
    // popup.
    PerkPopups::RegisterTemplates(resources);
    // Unlike its neighbours, the black market is not among the direct calls in
    // BuiltInResources::Register, so on that path its templates arrive through this line.
    PopupBlackMarket::RegisterTemplates(resources);
    // From here to the tutorial dialog the calls repeat ones made directly by
    // BuiltInResources::Register. During start-up each of them thus runs twice on the same
    // resources, and the second run must leave a usable template behind.
    PopupDefeated::RegisterTemplate(resources);
    PopupHandTutorial::RegisterTemplate(resources);
    PopupTutorialMask::RegisterTemplate(resources);
    PopupTutorialMask2::RegisterTemplate(resources);
    PopupTutorialDialog::RegisterTemplate(resources);
    // The in-game tutorial has two templates, this controller and PopupIngameTutorial. They are
    // registered by separate calls, and both are None in kEntries.
    InGameTutorialController::RegisterTemplate(resources);
    PopupIngameTutorial::RegisterTemplate(resources);
    // The game-over and fight screens are also registered earlier by BuiltInResources::Register.
    // Neither is closed by the back key.
    UIGameOver::RegisterTemplate(resources);
    UIFight::RegisterTemplate(resources);
    // The popups that otherwise register on their first use.
    resources.registerTemplateOnce(PopupLoading::kTemplatePath, &PopupLoading::BuildTemplate);
    // With the once form the order against a popup's own first use does not matter: whichever
    // registration comes first supplies the template, and since both are meant to name the same
    // BuildTemplate the result is the same.
    resources.registerTemplateOnce(PopupOffer::kTemplatePath, &PopupOffer::BuildTemplate);
    resources.registerTemplateOnce(PopupPurchaseRemoveAd::kTemplatePath,
                                   &PopupPurchaseRemoveAd::BuildTemplate);
    // This path and the one for ScreenLoading were registered with plain registerTemplate in
    // BuiltInResources::Register, using the same builders. Here the once form leaves those in
    // place and still fills the gap when this method runs without that one.
    resources.registerTemplateOnce(PopupTransition::kTemplatePath, &PopupTransition::BuildTemplate);
    resources.registerTemplateOnce(ScreenLoading::kTemplatePath, &ScreenLoading::BuildTemplate);
    resources.registerTemplateOnce(PopupRate::kTemplatePath, &PopupRate::BuildTemplate);
    // Listed as None in kEntries, unlike PopupRate above, so code that shows it cannot count on
    // the back key to take it down.
    resources.registerTemplateOnce(PopupTerm::kTemplatePath, &PopupTerm::BuildTemplate);
    resources.registerTemplateOnce(PopupStoryIntro::kTemplatePath, &PopupStoryIntro::BuildTemplate);
    // Has a row in kEntries and closes on the back key like a popup, although its name does not
    // say that it is one.
    resources.registerTemplateOnce(LayoutShareImage::kTemplatePath, &LayoutShareImage::BuildTemplate);
    resources.registerTemplateOnce(PopupUpgradeHeroResult::kTemplatePath,
                                   &PopupUpgradeHeroResult::BuildTemplate);
    // The board and the dice choice are separate templates with separate paths; registering
    // PopupMonopoly does not bring PopupChooseDice with it.
    resources.registerTemplateOnce(PopupMonopoly::kTemplatePath, &PopupMonopoly::BuildTemplate);
    resources.registerTemplateOnce(PopupChooseDice::kTemplatePath, &PopupChooseDice::BuildTemplate);
    resources.registerTemplateOnce(PopupSpecialEvent::kTemplatePath, &PopupSpecialEvent::BuildTemplate);
    resources.registerTemplateOnce(PopupUpgradeTalent::kTemplatePath, &PopupUpgradeTalent::BuildTemplate);
    // The class lives in UI::Equipment, though its header is in the hero folder and its row stands
    // under hero/ in the table. Like PopupPowerDelicate, it is None for the back key.
    resources.registerTemplateOnce(UI::Equipment::PopupPowerUp::kTemplatePath,
                                   &UI::Equipment::PopupPowerUp::BuildTemplate);
    // The account popups. PopupClearData is the one account/ row of kEntries missing from this run
    // of lines, because the shared table in GameUiTemplates.cpp already registers it.
    resources.registerTemplateOnce(PopupLinkFB::kTemplatePath, &PopupLinkFB::BuildTemplate);
    resources.registerTemplateOnce(PopupChangeName::kTemplatePath, &PopupChangeName::BuildTemplate);
    resources.registerTemplateOnce(PopupMedalInfo::kTemplatePath, &PopupMedalInfo::BuildTemplate);
    resources.registerTemplateOnce(PopupUserProfile::kTemplatePath, &PopupUserProfile::BuildTemplate);
    resources.registerTemplateOnce(PopupGiftCode::kTemplatePath, &PopupGiftCode::BuildTemplate);
    resources.registerTemplateOnce(PopupLoginSelect::kTemplatePath, &PopupLoginSelect::BuildTemplate);
    // The settings popup of the home screens; the one for use during a fight is a different class,
    // PopupSettingInGame, with its own path and its own line below.
    resources.registerTemplateOnce(PopupSettings::kTemplatePath, &PopupSettings::BuildTemplate);
    resources.registerTemplateOnce(PopupMainMenu::kTemplatePath, &PopupMainMenu::BuildTemplate);
    // Not the same class as PopupMailbox further down: the two names differ only in the case of
    // the "b". Both are registered and both have rows in kEntries, so their paths must differ;
    // with equal paths the once form would keep this one and the other would never be built.
    resources.registerTemplateOnce(PopupMailBox::kTemplatePath, &PopupMailBox::BuildTemplate);
    resources.registerTemplateOnce(PopupSettingInGame::kTemplatePath, &PopupSettingInGame::BuildTemplate);
    // This template and UIApplyPerkInGame are None in kEntries, while PopupSettingInGame just
    // above is Closes, although all three belong to the fight.
    resources.registerTemplateOnce(UIMissionComplete::kTemplatePath, &UIMissionComplete::BuildTemplate);
    resources.registerTemplateOnce(UIApplyPerkInGame::kTemplatePath, &UIApplyPerkInGame::BuildTemplate);
    // The five quest popups start here, and each has its own line, so this run can be checked one
    // for one against the quests/ rows of the table.
    resources.registerTemplateOnce(PopupWorldAchievement::kTemplatePath,
                                   &PopupWorldAchievement::BuildTemplate);
    // The one quest popup that is None in kEntries; the other four close on the back key.
    resources.registerTemplateOnce(PopupAchievementComplete::kTemplatePath,
                                   &PopupAchievementComplete::BuildTemplate);
    resources.registerTemplateOnce(PopupRefundEvent::kTemplatePath, &PopupRefundEvent::BuildTemplate);
    resources.registerTemplateOnce(PopupDailyQuest::kTemplatePath, &PopupDailyQuest::BuildTemplate);
    resources.registerTemplateOnce(PopupChallenge7Days::kTemplatePath, &PopupChallenge7Days::BuildTemplate);
    // PopupPetStat has a row in kEntries but no line of its own in this method, so it depends on a
    // group call such as this one.
    PetScreenTemplates::Register(resources);
    // The ad popups start here and run to PopupStartChest, in the order of the ads/ rows of the
    // table, which makes a missing line easy to spot.
    resources.registerTemplateOnce(PopupInterRewards::kTemplatePath, &PopupInterRewards::BuildTemplate);
    resources.registerTemplateOnce(PopupWatchAdReward::kTemplatePath, &PopupWatchAdReward::BuildTemplate);
    resources.registerTemplateOnce(PopupAdBoost::kTemplatePath, &PopupAdBoost::BuildTemplate);
    // PopupAdBoost and UIApplyAdBoost are two templates with different key rules: the popup closes
    // on the back key and this one does not.
    resources.registerTemplateOnce(UIApplyAdBoost::kTemplatePath, &UIApplyAdBoost::BuildTemplate);
    resources.registerTemplateOnce(PopupFavour::kTemplatePath, &PopupFavour::BuildTemplate);
    resources.registerTemplateOnce(PopupVipAds::kTemplatePath, &PopupVipAds::BuildTemplate);
    resources.registerTemplateOnce(PopupFlyingBox::kTemplatePath, &PopupFlyingBox::BuildTemplate);
    // The box object is registered apart from PopupFlyingBox, the popup of the line above. It is
    // None in kEntries, so the back key leaves it alone while it closes the popup.
    resources.registerTemplateOnce(FlyingBoxObject::kTemplatePath, &FlyingBoxObject::BuildTemplate);
    resources.registerTemplateOnce(PopupAdRewards::kTemplatePath, &PopupAdRewards::BuildTemplate);
    resources.registerTemplateOnce(PopupHomeAdsRuby::kTemplatePath, &PopupHomeAdsRuby::BuildTemplate);
    resources.registerTemplateOnce(UI::Mediation::PopupStartChest::kTemplatePath,
                                   &UI::Mediation::PopupStartChest::BuildTemplate);
    // Registered here but without a row in kEntries, so All() does not report it. The table is
    // therefore not a full list of the registered paths, and code that needs to know whether a
    // template exists has to ask the resources.
    resources.registerTemplateOnce(SkillSlotItem::kTemplatePath, &SkillSlotItem::BuildTemplate);
    // Gloves register themselves, apart from the gear group on the next line; both calls are
    // needed to cover the gear/ rows.
    PopupGloves::RegisterTemplates(resources);
    // PopupWeapon, PopupArmor, PopupBelt and the enhance, fuse, fusion and upgrade-result popups
    // have rows in kEntries but no single lines here, so they depend on this group. Among them
    // PopupFusionAll is None, while PopupFusionResult closes on the back key.
    GearPopups::RegisterTemplates(resources);
    resources.registerTemplateOnce(PopupDailyReward::kTemplatePath, &PopupDailyReward::BuildTemplate);
    resources.registerTemplateOnce(PopupLogin7Days::kTemplatePath, &PopupLogin7Days::BuildTemplate);
    resources.registerTemplateOnce(PopupWeeklyGift::kTemplatePath, &PopupWeeklyGift::BuildTemplate);
    // The season event uses three templates: the spin, its offer and the token purchase. Each is
    // loaded by its own path, so all three lines are needed.
    resources.registerTemplateOnce(PopupSeasonEventSpin::kTemplatePath, &PopupSeasonEventSpin::BuildTemplate);
    resources.registerTemplateOnce(PopupSeasonEventOffer::kTemplatePath,
                                   &PopupSeasonEventOffer::BuildTemplate);
    resources.registerTemplateOnce(PopupSeasonEventSpinBuyToken::kTemplatePath,
                                   &PopupSeasonEventSpinBuyToken::BuildTemplate);
    resources.registerTemplateOnce(PopupPatrol::kTemplatePath, &PopupPatrol::BuildTemplate);
    // No header named after this class is included; its declaration comes in through another
    // header, so tidying the patrol includes can break this line.
    resources.registerTemplateOnce(PopupPatrolBonus::kTemplatePath, &PopupPatrolBonus::BuildTemplate);
    resources.registerTemplateOnce(PopupQuickPatrol::kTemplatePath, &PopupQuickPatrol::BuildTemplate);
    // The mailbox of the home/mail folder, which goes with PopupMailContent on the next line.
    // PopupMailBox, registered above, is the other one and goes with PopupMailLetter.
    resources.registerTemplateOnce(PopupMailbox::kTemplatePath, &PopupMailbox::BuildTemplate);
    resources.registerTemplateOnce(PopupMailContent::kTemplatePath, &PopupMailContent::BuildTemplate);
    // Still needed while PopupMailBox is registered, since the letter belongs to that older
    // mailbox and not to PopupMailbox.
    resources.registerTemplateOnce(PopupMailLetter::kTemplatePath, &PopupMailLetter::BuildTemplate);
}

}  // namespace PopupTemplates
