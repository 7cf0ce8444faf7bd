// The popup template table and its registration.
#include "game/scene/PopupTemplates.h"

#include "engine/resources/Resources.h"
#include "game/account/screens/PopupChangeName.h"
#include "game/account/screens/PopupClearData.h"
#include "game/account/screens/PopupGiftCode.h"
#include "game/account/screens/PopupLinkFB.h"
#include "game/account/screens/PopupLoginSelect.h"
#include "game/account/screens/PopupMedalInfo.h"
#include "game/account/screens/PopupUserProfile.h"
#include "game/ads/screens/FlyingBoxObject.h"
#include "game/ads/screens/PopupAdBoost.h"
#include "game/ads/screens/PopupFavour.h"
#include "game/ads/screens/PopupFlyingBox.h"
#include "game/ads/screens/PopupInterRewards.h"
#include "game/ads/screens/PopupVipAds.h"
#include "game/ads/screens/PopupWatchAdReward.h"
#include "game/ads/screens/UIApplyAdBoost.h"
#include "game/battle/skills/PopupBlackMarket.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/battle/skills/PopupSpeedUp.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/battle/skills/UIFight.h"
#include "game/battle/skills/UIGameOver.h"
#include "game/battle/skills/UIMissionComplete.h"
#include "game/gear/screens/PopupEnhance.h"
#include "game/gear/screens/PopupEquipment.h"
#include "game/gear/screens/PopupFuse.h"
#include "game/gear/screens/PopupFusionAll.h"
#include "game/gear/screens/PopupFusionResult.h"
#include "game/gear/screens/PopupGloves.h"
#include "game/gear/screens/PopupUpgradeEquipmentResult.h"
#include "game/hero/screens/HeroUiTemplates.h"
#include "game/hero/screens/PopupChangeHero.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/hero/screens/PopupPlayerLevelUp.h"
#include "game/hero/screens/PopupPowerDelicate.h"
#include "game/hero/screens/PopupPowerUp.h"
#include "game/hero/screens/PopupUnlockHero2.h"
#include "game/hero/screens/PopupUpgradeHeroResult.h"
#include "game/hero/screens/PopupUpgradeTalent.h"
#include "game/home/PopupFeedback.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupMailLetter.h"
#include "game/home/PopupMainMenu.h"
#include "game/home/PopupSettings.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/mail/PopupMailContent.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/liveops/screens/PopupDailyReward.h"
#include "game/liveops/screens/PopupLogin7Days.h"
#include "game/liveops/screens/PopupPatrol.h"
#include "game/liveops/screens/PopupQuickPatrol.h"
#include "game/liveops/screens/PopupWeeklyGift.h"
#include "game/loadout/screens/PetScreenTemplates.h"
#include "game/loadout/screens/PopupPetStat.h"
#include "game/loadout/screens/SkillSlotItem.h"
#include "game/modes/dungeons/screens/DungeonPopups.h"
#include "game/quests/screens/PopupAchievementComplete.h"
#include "game/quests/screens/PopupRefundEvent.h"
#include "game/quests/screens/PopupWorldAchievement.h"
#include "game/shop/screens/PopupBuyGold.h"
#include "game/shop/screens/PopupBuyRuby.h"
#include "game/shop/screens/PopupChestOpen.h"
#include "game/shop/screens/PopupChestOpen2.h"
#include "game/shop/screens/PopupConfirmRuby.h"
#include "game/shop/screens/PopupNotEnoughResource.h"
#include "game/shop/screens/PopupNotEnoughResource2.h"
#include "game/shop/screens/PopupShopToken.h"
#include "game/startup/PopupRate.h"
#include "game/startup/PopupTerm.h"
#include "game/startup/PopupTransition.h"
#include "game/startup/PopupUpdate.h"
#include "game/startup/ScreenLoading.h"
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

// Pairs each template path with what the back key does to that popup. Register() never reads this
// table, so a new popup needs both a row here and a registration there; a row alone makes the path
// known to callers of All() but gives Resources nothing to build from. Nothing in this file acts
// on the BackKey value either. Because the array is constexpr, every kTemplatePath listed has to
// be a compile-time constant, or the table stops compiling. No check rejects a path listed twice:
// All() would hand out both rows.
constexpr Entry kEntries[] = {
    // ui/
    {PopupMessage::kTemplatePath, None},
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
    {PopupBuyRuby::kTemplatePath, Closes},
    {PopupNotEnoughResource::kTemplatePath, Closes},
    {PopupNotEnoughResource2::kTemplatePath, Closes},
    {UI::Shop::PopupShopToken::kTemplatePath, Closes},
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
    {PopupChallengeBalrogResult::kTemplatePath, Closes},
    {PopupDungeonInformation::kTemplatePath, Closes},
    // quests/
    {PopupWorldAchievement::kTemplatePath, Closes},
    {PopupAchievementComplete::kTemplatePath, None},
    {PopupRefundEvent::kTemplatePath, Closes},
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
    // home/mail/ and the older mailbox shell's letter
    {PopupMailbox::kTemplatePath, Closes},
    {PopupMailContent::kTemplatePath, Closes},
    {PopupMailLetter::kTemplatePath, Closes},
};

// Adds a factory only when the path is still free, so the first registration wins and a later one
// for the same path is dropped without a message. That makes a popup which has already registered
// itself on first use harmless here, and lets these lines run again on the same Resources. The
// factory is taken by value because it is handed on for keeping; callers pass a plain function
// pointer, which converts to it.
void registerOnce(engine::Resources& resources, const char* path, engine::TemplateFactory factory) {
    // The test and the registration are two separate calls on the same object, with no lock around
    // them here. The move is the last use of the factory, and it does not happen when the path is
    // taken.
    if (!resources.hasTemplate(path)) resources.registerTemplate(path, std::move(factory));
}

}  // namespace

// Gives read access to the table without copying it. The span points into a namespace-scope
// constant, so a caller may keep it for the whole run of the program.
std::span<const Entry> All() {
    // The span takes its length from the array type, so adding or removing a row needs no count to
    // be changed anywhere.
    return kEntries;
}

// Fills one Resources object with the popup factories: first through the registrars that handle
// their own templates, then path by path through registerOnce. The calls pass addresses of
// BuildTemplate functions and do not run them, so no popup object is created by the lines below.
// It works on the object it is given, not on Resources::current(), so a second Resources needs its
// own call.
void Register(engine::Resources& resources) {
    // The registrars from here down to UIFight come before the single registrations on purpose of
    // precedence: registerOnce looks before it adds, so a path that one of them has filled keeps
    // that factory. Moving a registerOnce line above them would turn this round, and the registrar
    // would be the one to meet an occupied path.
    GameUiTemplates::EnsureRegistered(resources);
    HeroUiTemplates::Register(resources);
    DungeonPopups::RegisterTemplates(resources);
    PerkPopups::RegisterTemplates(resources);
    PopupBlackMarket::RegisterTemplates(resources);
    // Calls of this form have no hasTemplate test on this side. When Register() runs again on the
    // same Resources they are all made again, unlike the registerOnce lines, so what a repeat does
    // depends on each registrar.
    PopupDefeated::RegisterTemplate(resources);
    PopupHandTutorial::RegisterTemplate(resources);
    PopupTutorialMask::RegisterTemplate(resources);
    PopupTutorialMask2::RegisterTemplate(resources);
    PopupTutorialDialog::RegisterTemplate(resources);
    InGameTutorialController::RegisterTemplate(resources);
    PopupIngameTutorial::RegisterTemplate(resources);
    UIGameOver::RegisterTemplate(resources);
    // UIFight and UIGameOver go through their own registrars, while UIMissionComplete, their
    // neighbour in the table, is registered by path further down. All three have None as their
    // back key, so the way a template is registered says nothing about its row.
    UIFight::RegisterTemplate(resources);
    // The popups that otherwise register on their first use.
    registerOnce(resources, PopupLoading::kTemplatePath, &PopupLoading::BuildTemplate);
    // Being registered does not mean being closable. PopupLoading, PopupTransition, ScreenLoading
    // and PopupTerm have None in the table, whereas PopupRate, registered among them, has Closes.
    registerOnce(resources, PopupTransition::kTemplatePath, &PopupTransition::BuildTemplate);
    registerOnce(resources, ScreenLoading::kTemplatePath, &ScreenLoading::BuildTemplate);
    registerOnce(resources, PopupRate::kTemplatePath, &PopupRate::BuildTemplate);
    registerOnce(resources, PopupTerm::kTemplatePath, &PopupTerm::BuildTemplate);
    registerOnce(resources, PopupStoryIntro::kTemplatePath, &PopupStoryIntro::BuildTemplate);
    // Its row stands in the table's ui/ group although it is registered here by path. The groups
    // in the table and the order of these calls are independent, so look a popup up by class name,
    // not by position.
    registerOnce(resources, LayoutShareImage::kTemplatePath, &LayoutShareImage::BuildTemplate);
    registerOnce(resources, PopupUpgradeHeroResult::kTemplatePath, &PopupUpgradeHeroResult::BuildTemplate);
    registerOnce(resources, PopupUpgradeTalent::kTemplatePath, &PopupUpgradeTalent::BuildTemplate);
    // The class lives in the UI::Equipment namespace, but its row is in the hero/ group. The
    // qualification is needed on both arguments: the path and the factory must come from the same
    // class, since nothing compares them and a mixed pair would compile and build the wrong popup
    // under that path.
    registerOnce(resources, UI::Equipment::PopupPowerUp::kTemplatePath,
                 &UI::Equipment::PopupPowerUp::BuildTemplate);
    registerOnce(resources, PopupLinkFB::kTemplatePath, &PopupLinkFB::BuildTemplate);
    registerOnce(resources, PopupChangeName::kTemplatePath, &PopupChangeName::BuildTemplate);
    registerOnce(resources, PopupMedalInfo::kTemplatePath, &PopupMedalInfo::BuildTemplate);
    registerOnce(resources, PopupUserProfile::kTemplatePath, &PopupUserProfile::BuildTemplate);
    registerOnce(resources, PopupGiftCode::kTemplatePath, &PopupGiftCode::BuildTemplate);
    registerOnce(resources, PopupLoginSelect::kTemplatePath, &PopupLoginSelect::BuildTemplate);
    // PopupSettings and PopupSettingInGame, registered a few lines below, are separate classes
    // with a factory and a table row each. A change to one template does not reach the other.
    registerOnce(resources, PopupSettings::kTemplatePath, &PopupSettings::BuildTemplate);
    registerOnce(resources, PopupMainMenu::kTemplatePath, &PopupMainMenu::BuildTemplate);
    // Not the same class as PopupMailbox near the end of this function: the two names differ only
    // in the case of one letter. Their headers sit in different folders, home/ and home/mail/, and
    // each has its own row and registration, so check the spelling when editing either.
    registerOnce(resources, PopupMailBox::kTemplatePath, &PopupMailBox::BuildTemplate);
    registerOnce(resources, PopupSettingInGame::kTemplatePath, &PopupSettingInGame::BuildTemplate);
    registerOnce(resources, UIMissionComplete::kTemplatePath, &UIMissionComplete::BuildTemplate);
    registerOnce(resources, UIApplyPerkInGame::kTemplatePath, &UIApplyPerkInGame::BuildTemplate);
    registerOnce(resources, PopupWorldAchievement::kTemplatePath, &PopupWorldAchievement::BuildTemplate);
    // The only row of the quests/ group with None; PopupWorldAchievement and PopupRefundEvent
    // around it both have Closes.
    registerOnce(resources, PopupAchievementComplete::kTemplatePath,
                 &PopupAchievementComplete::BuildTemplate);
    registerOnce(resources, PopupRefundEvent::kTemplatePath, &PopupRefundEvent::BuildTemplate);
    // A registrar in the middle of the single registrations. The precedence rule holds from here
    // too: the paths it fills are kept against the registerOnce lines that follow, but the lines
    // above have already had their turn.
    PetScreenTemplates::Register(resources);
    // This template has no row in kEntries, so code that walks All() does not meet it. Registering
    // it here still makes it available by path, which shows that the table is not a full list of
    // what Register() adds.
    registerOnce(resources, SkillSlotItem::kTemplatePath, &SkillSlotItem::BuildTemplate);
    registerOnce(resources, PopupInterRewards::kTemplatePath, &PopupInterRewards::BuildTemplate);
    registerOnce(resources, PopupWatchAdReward::kTemplatePath, &PopupWatchAdReward::BuildTemplate);
    registerOnce(resources, PopupAdBoost::kTemplatePath, &PopupAdBoost::BuildTemplate);
    // Has None in the table, while PopupAdBoost just above has Closes. The two are separate
    // templates, so the back key setting of one does not carry over to the other.
    registerOnce(resources, UIApplyAdBoost::kTemplatePath, &UIApplyAdBoost::BuildTemplate);
    registerOnce(resources, PopupFavour::kTemplatePath, &PopupFavour::BuildTemplate);
    registerOnce(resources, PopupVipAds::kTemplatePath, &PopupVipAds::BuildTemplate);
    registerOnce(resources, PopupFlyingBox::kTemplatePath, &PopupFlyingBox::BuildTemplate);
    // The box object and PopupFlyingBox are two templates with a path each. In the table the
    // object has None and the popup has Closes.
    registerOnce(resources, FlyingBoxObject::kTemplatePath, &FlyingBoxObject::BuildTemplate);
    // PopupGloves has a registrar of its own, apart from the GearPopups one on the next line. Both
    // run after the single registrations above, so a gear path added to those lines would be
    // filled before these two calls.
    PopupGloves::RegisterTemplates(resources);
    GearPopups::RegisterTemplates(resources);
    registerOnce(resources, PopupDailyReward::kTemplatePath, &PopupDailyReward::BuildTemplate);
    registerOnce(resources, PopupLogin7Days::kTemplatePath, &PopupLogin7Days::BuildTemplate);
    registerOnce(resources, PopupWeeklyGift::kTemplatePath, &PopupWeeklyGift::BuildTemplate);
    registerOnce(resources, PopupPatrol::kTemplatePath, &PopupPatrol::BuildTemplate);
    // PopupPatrol, PopupPatrolBonus and PopupQuickPatrol each need their own line, as one factory
    // is stored per path.
    registerOnce(resources, PopupPatrolBonus::kTemplatePath, &PopupPatrolBonus::BuildTemplate);
    registerOnce(resources, PopupQuickPatrol::kTemplatePath, &PopupQuickPatrol::BuildTemplate);
    registerOnce(resources, PopupMailbox::kTemplatePath, &PopupMailbox::BuildTemplate);
    registerOnce(resources, PopupMailContent::kTemplatePath, &PopupMailContent::BuildTemplate);
    // The last of the three mail templates registered here, after PopupMailbox and
    // PopupMailContent. Its table row likewise closes the list, and its header comes from home/,
    // not from home/mail/ like theirs.
    registerOnce(resources, PopupMailLetter::kTemplatePath, &PopupMailLetter::BuildTemplate);
}

}  // namespace PopupTemplates
