// How a screen reaches what lies beside or above it without including it: another feature's popup or
// panel opens by the name of its template, and the home scene answers what the screens ask of it (its
// fight, its tabs, its notices, its start buttons). A slot is named after the template or the home-scene
// call it stands for; the screen that owns the template (or the home scene) installs the answer at
// start-up, with a namespace-scope UpCallInstall in the source file that defines it. While a slot is empty
// the screen or the home scene is absent: an open does nothing and a question answers none. Scenes load by
// name through SceneConfig; broadcasts stay on the event bus.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/core/GameFeature.h"
#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui
namespace UI::Common {
struct ConfirmItemData;
}  // namespace UI::Common

class HeroModel;
class InGameBase;
class UIBattleStatus;
enum class RewardType : int32_t;
struct DBShopItem;
struct DBWorldConfig;

namespace ScreenOpens {

// ---- opened from the hero, gear and loadout screens ----

// The shortage popup of `type`: `amountNeed` missing and a go-to button that runs `onGoTo`; nothing opens
// while empty.
inline constinit UpCall<void(int32_t amountNeed, RewardType type, std::function<void()> onGoTo)>
    PopupNotEnoughResource;

// The home screen closes its open tab through the bottom bar (then runs its unlock and forced-popup checks).
inline constinit UpCall<void()> HomeClosesTab;
// The blocker over the home screen's bottom bar shows or hides.
inline constinit UpCall<void(bool block)> HomeBlocksTabMenu;
// The home screen's pet panel; null without one.
inline constinit UpCall<engine::GameObject*()> HomePetPanel;
// The home screen's loadout dot: shown from the four answers, checked again, or checked from the equipment
// details.
inline constinit UpCall<void(bool canEquip, bool canUpgrade, bool canUpgradeHero, bool canFuse)>
    HomeShowsLoadoutNotice;
inline constinit UpCall<void()> HomeChecksLoadoutNotice;
inline constinit UpCall<void()> HomeChecksEquipmentDetailNotice;
// A "go to" of a feature that may be locked jumps or tells its requirement (true when it jumped; false, and
// nothing shows, while empty).
inline constinit UpCall<bool(GameFeature feature)> FeatureGoesToOrShowsRequire;

// The home screen's loadout: its tab dots checked again; the panel of its tab `index` (0 hero, 1 skill,
// 2 mastery, 3 relic, 4 trait), null without one.
inline constinit UpCall<void()> LoadoutChecksNotices;
inline constinit UpCall<engine::GameObject*(int32_t index)> LoadoutTabPanel;
// The loadout's hero tab: its gear slots read again, one slot of `type` read again, the current hero taken
// again.
inline constinit UpCall<void()> LoadoutHeroReloadsGear;
inline constinit UpCall<void(EquipmentType type)> LoadoutHeroUpdatesGear;
inline constinit UpCall<void()> LoadoutHeroUpdates;

// The equipment scene, while one is open, selects `hero` (a hero just unlocked); the equipment screen
// `screen` reads its gear again. Nothing happens without them.
inline constinit UpCall<void(const std::shared_ptr<HeroModel>& hero)> SceneEquipmentSelectsHero;
inline constinit UpCall<void(const engine::Handle<engine::Component>& screen)> UIEquipmentReloads;

// (end of the hero, gear and loadout screens' slots)

// ---- opened from the quest, live-ops and shop screens ----

// The home scene's fight; null without the home scene.
inline constinit UpCall<InGameBase*()> HomeFight;
// Whether a home scene is live; false without one.
inline constinit UpCall<bool()> HomeExists;
// The home scene prepares the run of challenge `challengeIndex`; false, and nothing starts, without one.
inline constinit UpCall<bool(int32_t challengeIndex)> HomeStartsChallenge;
// The home scene shows its welcome, or its patrol button after a delay; nothing without one.
inline constinit UpCall<void()> HomeShowsWelcome;
inline constinit UpCall<void()> HomeShowsPatrolButtonDelay;
// The home scene's notices check the piggy bank's button, or the chapter chest; nothing without them.
inline constinit UpCall<void()> HomeChecksPiggyBank;
inline constinit UpCall<void()> HomeChecksChapterChest;
// The home scene, when it next opens, comes from `scene`; nothing without the home scene.
inline constinit UpCall<void(const std::string& scene)> HomeComesFrom;
// The home's stat upgrade panel: each row checks its quest-line mark; the upgrade button of row `row` (null
// without the panel or the row); the tutorial hand points at row `row`; the hand of the panel's scroll
// tutorial hides. Nothing happens without the panel or the row.
inline constinit UpCall<void()> UpgradeRowsCheckQuestLine;
inline constinit UpCall<engine::GameObject*(int32_t row)> UpgradeRowButton;
inline constinit UpCall<void(int32_t row)> UpgradePanelShowsHand;
inline constinit UpCall<void()> UpgradePanelHidesScrollHand;
// A world card (ItemWorld) under `parent`, and that card showing only the map of `world`; without the home
// scene's cards no card is made and nothing shows.
inline constinit UpCall<engine::Handle<engine::Component>(engine::GameObject* parent)> ItemWorld;
inline constinit UpCall<void(const engine::Handle<engine::Component>& card,
                             std::shared_ptr<DBWorldConfig> world)>
    ItemWorldShowsMap;
// A shop purchase helper (ShopHelper) added to `seller`, and that helper buying `item` (not as an offer,
// without a card in the ruby confirmation); without the shop screens no helper is added and nothing is
// bought.
inline constinit UpCall<engine::Handle<engine::Component>(engine::GameObject* seller)> ShopHelper;
inline constinit UpCall<void(const engine::Handle<engine::Component>& helper, const DBShopItem& item)>
    ShopHelperBuys;
// The ruby confirmation (PopupConfirmRuby) of `data` without an item card; completes with the player's
// answer. Without the popup nothing is confirmed: callers answer false.
inline constinit UpCall<engine::Task<bool>(UI::Common::ConfirmItemData data)> PopupConfirmRuby;

// (end of the quest, live-ops and shop screens' slots)

// ---- opened from the mode, castle, ad and account screens ----

// The home scene's dungeon hub and castle panels; null without them.
inline constinit UpCall<engine::GameObject*()> HomeDungeonPanel;
inline constinit UpCall<engine::GameObject*()> HomeCastlePanel;
// The home scene prepares a boss-raid or a gold-rush run (its connection rule first): whether it did; none
// without a home scene.
inline constinit UpCall<std::optional<bool>()> HomeStartsBossRaid;
inline constinit UpCall<std::optional<bool>()> HomeStartsGoldRush;
// The home scene's instance is forgotten before the game restarts through the splash scene; nothing happens
// without a home scene.
inline constinit UpCall<void()> HomeInstanceClears;
// The home screen's ruby-for-ads button counts its wait from now (its popup opened); nothing is stored
// without the home screen.
inline constinit UpCall<void()> HomeTracksRubyAdsOpen;
// The 2 s toast of a locked feature: what unlocks `feature` (its quest, chapter or requirement text), or the
// feature's own requirement text. Nothing shows while empty.
inline constinit UpCall<void(GameFeature feature)> FeatureUnlockRequireShows;
inline constinit UpCall<void(GameFeature feature)> FeatureRequireShows;
// The settings popup, while it is open, is removed; nothing happens while empty.
inline constinit UpCall<void()> PopupSettingsCloses;
// The not-enough-resource popup opens for `resource`: a go-to box for `targetGameFeature` (a GameFeature
// member name; empty: none) and an ad box granting `rewardCount` (0 or less: none); `onFinishGoto` runs
// after the jump, `onFinishWatchAd` after the ad flow. Nothing opens while empty.
inline constinit UpCall<void(RewardType resource, std::string targetGameFeature, int32_t rewardCount,
                             std::function<void()> onFinishGoto, std::function<void()> onFinishWatchAd)>
    PopupNotEnoughResource2;
// The hero screens' list row on `holder` shows an item per hero of `heroes`, in order, one after another
// (the items it showed before go); a tap on an item's avatar calls `onClickHero` with its hero. The row
// stays empty while the slot is empty.
inline constinit UpCall<void(engine::GameObject* holder,
                             const std::vector<std::shared_ptr<HeroModel>>& heroes,
                             std::function<void(std::shared_ptr<HeroModel>)> onClickHero)>
    PanelListHero;
// The tester panel shows, expanded; nothing opens while empty.
inline constinit UpCall<void()> UITestGame;
// The tester tap gate goes on the object of `tap` and counts its taps (four quick taps of a tester show or
// hide the tester panel); while empty the taps count for nothing.
inline constinit UpCall<void(engine::ui::Button* tap)> TesterTapGate;

// (end of the mode, castle, ad and account screens' slots)

// ---- opened from the home scene, start-up and the tutorial ----

// The home scene, while there is one: the popups it counts open; whether a sub-screen (any, or the dungeon
// hub) covers it; its loadout panel; the fight's status bar it holds. None, false or null without it.
inline constinit UpCall<std::optional<int32_t>()> HomeOpenPopupCount;
inline constinit UpCall<bool()> HomeShowsSubScreen;
inline constinit UpCall<bool()> HomeShowsDungeon;
inline constinit UpCall<engine::GameObject*()> HomeLoadoutPanel;
inline constinit UpCall<UIBattleStatus*()> HomeBattleStatus;
// The home scene opens its loadout tab; checks which features show and which are locked.
inline constinit UpCall<void()> HomeOpensLoadout;
inline constinit UpCall<void()> HomeChecksFeatureStatus;
// The hand of the home scene's stat upgrade panel hides.
inline constinit UpCall<void()> MainUpgradeHidesHand;
// The next home scene shows an interstitial ad at its start (for a player who never bought anything) or
// not; the splash sets it before the home scene exists.
inline constinit UpCall<void(bool armed)> HomeOpeningAdArmed;

// (end of the home scene, start-up and tutorial slots)

}  // namespace ScreenOpens
