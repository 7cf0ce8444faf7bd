// The shared popup templates by path.
#include "game/ui/GameUiTemplates.h"

#include "game/battle/skills/PopupSpeedUp.h"
#include "game/home/PopupFeedback.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/UIHeader.h"
#include "game/screens/account/PopupClearData.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/shop/PopupAutoSummon.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/screens/shop/PopupChestOpen.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/screens/shop/PopupRarityChance.h"
#include "game/screens/shop/PopupShop.h"
#include "game/screens/shop/PopupShopIngame.h"
#include "game/screens/shop/PopupShopToken.h"
#include "game/screens/shop/ShopChestItem.h"
#include "game/screens/shop/ShopContainers.h"
#include "game/screens/shop/ShopDailyDeals.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopOfferItem.h"
#include "game/screens/shop/ShopPackageItem.h"
#include "game/screens/shop/ShopSections.h"
#include "game/screens/shop/ShopShardItem.h"
#include "game/startup/PopupUpdate.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/GuideText.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyMiniProfiler.h"
#include "game/ui/PopupError.h"
#include "game/ui/PopupLanguage.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupReward.h"
#include "game/ui/PopupSmallInfo.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"
#include "game/ui/Toast.h"

namespace {

// Sits in the unnamed namespace and is reached only through the hook installed at the end of the
// file. Callers of GameUiTemplates thus need none of the shop, home and battle headers included
// here; those dependencies stay in this one source file.
void registerAll(engine::Resources& resources) {
    // One row of the table: the path that loaders ask for and the function that builds the
    // template. The path is a borrowed pointer, so it has to be a string that lives as long as the
    // program, as the kTemplatePath constants do.
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    // A new shared template needs a row here, with a static BuildTemplate that fits
    // engine::TemplateFactory. Two rows may share a builder: PopupBuyGold and PopupBuyRuby each
    // appear under kTemplatePath and again under kShopTemplatePath, so either path yields the same
    // popup. The table is local and exists only while this function runs, so nothing may keep a
    // pointer to a row. A popup that should also answer the back key has its own entry in the
    // table of PopupTemplates.cpp; this one says nothing about keys.
    const Entry entries[] = {
        {PopupMessage::kTemplatePath, &PopupMessage::BuildTemplate},
        {Toast::kTemplatePath, &Toast::BuildTemplate},
        {MyMiniProfiler::kTemplatePath, &MyMiniProfiler::BuildTemplate},
        {UI::Common::PopupError::kTemplatePath, &UI::Common::PopupError::BuildTemplate},
        {GuideText::kTemplatePath, &GuideText::BuildTemplate},
        {PopupSmallInfo::kTemplatePath, &PopupSmallInfo::BuildTemplate},
        {UI::Home::PopupLanguage::kTemplatePath, &UI::Home::PopupLanguage::BuildTemplate},
        {PopupBuyGold::kTemplatePath, &PopupBuyGold::BuildTemplate},
        {PopupBuyGold::kShopTemplatePath, &PopupBuyGold::BuildTemplate},
        {PopupBuyRuby::kTemplatePath, &PopupBuyRuby::BuildTemplate},
        {PopupBuyRuby::kShopTemplatePath, &PopupBuyRuby::BuildTemplate},
        {ItemReward::kTemplatePath, &ItemReward::BuildTemplate},
        {PopupFeedback::kTemplatePath, &PopupFeedback::BuildTemplate},
        {PopupReward::kTemplatePath, &PopupReward::BuildTemplate},
        {PopupChestOpen2::kTemplatePath, &PopupChestOpen2::BuildTemplate},
        {PopupNotEnoughResource::kTemplatePath, &PopupNotEnoughResource::BuildTemplate},
        {PopupNotEnoughResource2::kTemplatePath, &PopupNotEnoughResource2::BuildTemplate},
        {PopupUnlockHero2::kTemplatePath, &PopupUnlockHero2::BuildTemplate},
        {UI::Shop::PopupShopToken::kTemplatePath, &UI::Shop::PopupShopToken::BuildTemplate},
        {UI::Shop::ShopContainer1::kTemplatePath, &UI::Shop::ShopContainer1::BuildTemplate},
        {UI::Shop::ShopContainer2::kTemplatePath, &UI::Shop::ShopContainer2::BuildTemplate},
        {UI::Shop::ShopItem::kTemplatePath, &UI::Shop::ShopItem::BuildTemplate},
        {UI::Shop::ShopShardItem::kTemplatePath, &UI::Shop::ShopShardItem::BuildTemplate},
        {UI::Shop::ShopPackageItem::kTemplatePath, &UI::Shop::ShopPackageItem::BuildTemplate},
        {UI::Shop::ShopOfferItem::kTemplatePath, &UI::Shop::ShopOfferItem::BuildTemplate},
        {UI::Shop::ShopChestItem::kTemplatePath, &UI::Shop::ShopChestItem::BuildTemplate},
        {UI::Shop::ShopSpecialChestItem::kTemplatePath, &UI::Shop::ShopSpecialChestItem::BuildTemplate},
        {UI::Shop::ShopHeroShardItem::kTemplatePath, &UI::Shop::ShopHeroShardItem::BuildTemplate},
        {UI::Shop::ShopGem::kTemplatePath, &UI::Shop::ShopGem::BuildTemplate},
        {UI::Shop::ShopGold::kTemplatePath, &UI::Shop::ShopGold::BuildTemplate},
        {UI::Shop::ShopChest::kTemplatePath, &UI::Shop::ShopChest::BuildTemplate},
        {UI::Shop::ShopSpecialChest::kTemplatePath, &UI::Shop::ShopSpecialChest::BuildTemplate},
        {UI::Shop::ShopHeroShard::kTemplatePath, &UI::Shop::ShopHeroShard::BuildTemplate},
        {UI::Shop::ShopDailyDeals::kTemplatePath, &UI::Shop::ShopDailyDeals::BuildTemplate},
        {UI::Shop::PopupRarityChance::kTemplatePath, &UI::Shop::PopupRarityChance::BuildTemplate},
        {UI::Shop::PopupAutoSummon::kTemplatePath, &UI::Shop::PopupAutoSummon::BuildTemplate},
        {UI::Shop::PopupShop::kTemplatePath, &UI::Shop::PopupShop::BuildTemplate},
        {UI::Shop::PopupShopIngame::kTemplatePath, &UI::Shop::PopupShopIngame::BuildTemplate},
        {UI::Common::PopupTooltip::kTemplatePath, &UI::Common::PopupTooltip::BuildTemplate},
        {PopupTooltipItemReward::kTemplatePath, &PopupTooltipItemReward::BuildTemplate},
        {PopupSpeedUp::kTemplatePath, &PopupSpeedUp::BuildTemplate},
        {PopupUpdate::kTemplatePath, &PopupUpdate::BuildTemplate},
        {PopupClearData::kTemplatePath, &PopupClearData::BuildTemplate},
        {UIHeader::kTemplatePath, &UIHeader::BuildTemplate},
        {PopupConfirmRuby::kTemplatePath, &PopupConfirmRuby::BuildTemplate},
        {PopupChestOpen::kTemplatePath, &PopupChestOpen::BuildTemplate},
    };
    // The once form is used because a path may already have a template when this runs, and a plain
    // registerTemplate would replace it. Only function pointers are passed on, so no popup is
    // built in this loop.
    for (const Entry& entry : entries)
        resources.registerTemplateOnce(entry.path, entry.factory);
    // CountFXManager registers its templates itself, so its paths do not appear in the table
    // above.
    CountFXManager::RegisterTemplates(resources);
    // RegisterTemplates covers a group of templates, and this one path stands for the whole group:
    // when it is present, the call is skipped altogether. Registering kTemplatePath alone
    // somewhere else first would therefore leave out whatever else the group contains.
    if (!resources.hasTemplate(PopupUnlockWorld::kTemplatePath))
        PopupUnlockWorld::RegisterTemplates(resources);
}

// A namespace-scope object, so its constructor runs during static initialisation and the hook is
// in place without a call from start-up code. Nothing in this file has a name that other files can
// link to. If it were moved into a static library, a linker could leave the whole object file out,
// and the hook would then stay unset without any build error.
const UpCallInstall registration(GameUiTemplates::Registration, registerAll);

}  // namespace
