// The home screen's notice pass: the dots of the loadout and pet tabs and of the feature buttons, the
// buttons shown or locked by the unlocked features, the patrol button brought back when rewards are due,
// the end-of-season token refund, the lock notices and the home offer. The dots hold no state: each refresh
// sets them from the feature rules. It lives on the home controller's object, and SceneHome forwards to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/home/SceneHome.h"
#include "game/screens/ads/ButtonFavour.h"

struct DBShopItem;

class HomeNotices : public engine::Component {
public:
    // The loadout dot's pictures by what can be done.
    static constexpr const char* kSprNotiEquip = "Images/UI/EquipmentType/MiniIcon/icon_weapon";
    static constexpr const char* kSprNotiUpgrade = "Images/UI/hero_upgrade";
    static constexpr const char* kSprNoti = "Images/UI/Icon/claimable";
    // The shop row of the home offer and the category it must have to show.
    static constexpr const char* kHomeOfferName = "Offer_Hero_Ninja";
    static constexpr const char* kHomeOfferCategory = "HomeOffers";
    // Seconds after a claim when patrol rewards are due again.
    static constexpr double kPatrolButtonDelay = 900.0;
    // The season-event tokens turn into this much gold each once the season has ended.
    static constexpr int32_t kGoldPerSeasonToken = 1000;

    // Builds the feature buttons (each with its "icon_notice" dot) on `parent` and the notices component on
    // the home controller's object, wired to the home's tab buttons.
    static HomeNotices* Build(SceneHome& home, engine::GameObject* parent);

    // ---- the refresh ----
    // Loadout and pet dots; then, when the clock is not synced, the sync (whose success refreshes again)
    // and stop; then daily quest, battle pass, patrol, special event, beginner challenge.
    void CheckNotiFeatures();
    void CheckGameFeaturesUnlockStatus();
    void CheckStatusFeature_DailyQuest();
    void CheckNotiFeature_DailyQuest();
    void CheckStatusFeature_BattlePass();
    void CheckStatusFeature_Patrol();
    void CheckStatusFeature_SpecialEvent();
    void CheckStatusFeature_BeginnerChallenge();
    // Shows the piggy-bank button while a bank is left to fill (applying a bought one first), its dot
    // when the bank is full; hides it otherwise. Nothing while the feature is locked.
    void CheckStatusFeature_PiggyBank();
    // Unlocked, a piggy-bank level is left and the shop sells piggy banks.
    bool CanShowBtnPiggyBank() const;
    void CheckStatusFeature_GrowthFund();
    void CheckStatusFeature_DailyReward();
    void CheckStatusFeature_DailyEvent();
    void CheckStatusFeature_AdRewards();
    void CheckStatusFeature_SeasonEvent();
    // No visible effect: with the feature unlocked and no popup open it reads the 7-day login day.
    void CheckStatusFeature_Login7Day();
    void CheckChapterChest();
    // Hides the mail dot, asks the server for the mailbox and, on any answer while the mail button is
    // still there, dots it by the stored mails.
    void CheckMail();
    // The mail dot by the mails stored on the device, without asking the server.
    void CheckStoredMail();
    void CheckFavour();

    // ---- the loadout ----
    void CheckNotiFeatures_Loadout();
    void CheckNotiFeatures_Loadout(bool noti);
    void CheckNoti_Loadout_EquipmentDetails();
    void ShowLoadoutNoti(bool can_equip, bool can_upgrade, bool can_upgrade_hero, bool can_fuse_equipment);
    void ShowLoadoutNoti_EquipmentDetail(bool can_equip, bool can_upgrade, bool can_upgrade_hero);
    void ShowNewNotice(bool isShow);

    // ---- other operations ----
    // Hides the patrol button and shows it again once rewards are due (at once when they are); nothing
    // without a claim time. The delayed show holds the button by handle: a button gone shows nothing.
    void ShowPatrolButtonDelay();
    // Asks the server time; once the configured season event has ended, converts the held tokens into gold
    // in one save (telling the player) and hides the season-event button.
    void CheckEventStatus();
    // The server time's answer: the refund and the hidden button once the season has ended; nothing on a
    // failed request.
    void OnEventStatusTime(bool ok);
    void ShowNoticeLock();
    void ShowNoticeLock_Battle();
    void ShowNoticeLock_WeeklyEvent();
    void ShowNoticeLock_Talent();
    // Opens the shop sub-screen when the shop is unlocked; the category is not read.
    void CheckShowShop(const std::string& shop_category);

    // ---- the home offer ----
    // Hides the offer button; from the level "unlock_home_offer_level" (4) while the offer can be bought,
    // shows it, and shows the offer itself the first time in this scene.
    void CheckShowHomeOffer();
    // The shop row exists and was bought fewer times than its limit.
    static bool IsShowHomeOfferItem(const std::string& namecode);
    // The offer popup for the row of that name; nothing without one. True when it showed.
    bool ShowHomeOffer(const std::string& name);
    // The offer popup, only for a row of the home-offer category. True when it showed.
    bool ShowHomeOffer(const std::shared_ptr<DBShopItem>& dbShop);
    // How many times the home offer showed by itself in this scene.
    int32_t autoShowHomeOffer = 0;

    // The home controller and its tab buttons.
    engine::Handle<SceneHome> home;
    // The feature buttons, each with its "icon_notice" child.
    engine::Handle<engine::GameObject> btnQuest, btnPatrol, btnBeginnerChallenge, btnFavour, btnChapterChest,
        btnSpecialEvent, btnBattlePass, _BtnSeasonEvent;
    // The buttons down the right edge.
    engine::Handle<engine::GameObject> btnPiggyBank, btnGrowthFund, btnDailyReward, btnDailyEvent,
        btnAdRewads, btnRemoveAds, btnSeasonEventOffer, btnGiftCode, btnAdsRuby, btnMail, btnHomeOffer;
    // The favour pictures on the favour button.
    engine::Handle<ButtonFavour> buttonFavour;
    // The new-item label of the loadout button.
    engine::Handle<engine::GameObject> iconNewLb;

private:
    engine::GameObject* loadoutButton() const;
    engine::GameObject* petButton() const;
    void showLockBox(const std::string& fallback);
    // Shows or hides the right-edge buttons by their features and runs their status checks.
    void checkLiveButtons();
};
