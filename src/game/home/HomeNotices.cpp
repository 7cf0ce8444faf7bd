// The home notice pass and the feature buttons it marks.
#include "game/home/HomeNotices.h"

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/FavourUtils.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperAchievements.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/FavourType.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/HeroRoster.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/modes/SpecialEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestNotices.h"
#include "game/quests/WorldUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/LoadoutDots.h"
#include "game/screens/liveops/BattlePassWidgets.h"
#include "game/screens/liveops/ButtonSeasonEventController.h"
#include "game/screens/quests/PopupWorldAchievement.h"
#include "game/server/MyTimeManager.h"
#include "game/startup/ApplicationManager.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

using engine::ui::setShown;

// The status checks below set a feature button's badge through this helper. The type picks the
// kind of mark and counts only as the plain notice unless a caller passes another, as the quest
// and favour checks do with Ads.
void dot(const engine::Handle<engine::GameObject>& button, bool show, NoticeType type = NoticeType::Notice) {
    MyUtils::ShowNoticeOnObject(button.get(), show, type);
}

// One row of the tables in Build: what a button is called and shows, and which handle of
// HomeNotices receives it. A row's place in its table also decides the button's place on screen.
struct FeatureButton {
    const char* name;
    const char* caption;
    // A pointer to member, so a constant table can name the target handle before a HomeNotices
    // exists; Build applies it to the new component.
    engine::Handle<engine::GameObject> HomeNotices::*field;
    const char* picture;  // none: the button draws its own (the favour button's three favours)
};

constexpr float kButtonSize = 64.0f;
// The picture over the caption's two lines; the notice dot on the picture's corner.
constexpr float kPictureSize = 30.0f;
// The heights have to fit in the 64 units of the button: the picture ends 3 + 30 = 33 below the
// top and the caption ends 2 + 28 = 30 above the bottom, which leaves one unit between them.
// Enlarging either one makes them overlap unless the button grows too.
constexpr float kPictureTop = 3.0f;
constexpr float kCaptionHeight = 28.0f;
// The battle pass's countdown takes the caption's lower line.
constexpr float kCountdownTop = 17.0f;

// Columns of four from the left edge, or from the right edge under the start button.
engine::GameObject* buildFeatureButton(engine::GameObject* parent, const FeatureButton& spec, int32_t index,
                                       bool rightEdge) {
    // The index fills a column from top to bottom before it starts the next one. Index 5 gives
    // column 1 and row 1, so the button sits 8 + 72 = 80 units in from its edge and 200 + 74 = 274
    // below the top.
    const int32_t column = index / 4;
    const int32_t row = index % 4;
    engine::ui::Button* button = PopupBuilder::CaptionButton(
        spec.name, parent, {0.0f, 0.0f}, {kButtonSize, kButtonSize}, Color::fromRgba8(58, 66, 100));
    engine::ui::RectTransform& rect = engine::ui::ensureRect(button->gameObject());
    const float edge = rightEdge ? 1.0f : 0.0f;
    // Both anchors and the pivot take the same top corner, so the position is measured from the
    // parent's corner to the button's matching corner. That lets one inset serve both sides, with
    // only its sign changed for the right edge.
    rect.setAnchorMin({edge, 1.0f});
    rect.setAnchorMax({edge, 1.0f});
    rect.setPivot({edge, 1.0f});
    const float inset = 8.0f + static_cast<float>(column) * (kButtonSize + 8.0f);
    rect.setAnchoredPosition(
        {rightEdge ? -inset : inset, -200.0f - static_cast<float>(row) * (kButtonSize + 10.0f)});
    // The favour row has no picture here because ButtonFavour::Build adds its own later; creating
    // one anyway would put two layers on that button.
    if (spec.picture != nullptr) {
        engine::ui::Image* picture = engine::ui::createImage(
            "Icon", &button->gameObject(),
            ElementOptions::at({0.5f, 1.0f}, {0.0f, -kPictureTop}, {kPictureSize, kPictureSize}),
            spec.picture);
        picture->setPreserveAspect(true);
        // The picture lies over the button, so it is taken out of hit testing to leave presses to
        // the button itself.
        picture->setRaycastTarget(false);
    }
    if (engine::ui::Text* label = PopupBuilder::CaptionOf(button)) {
        label->setText(LanguageUtils::GetLocalizeShort(spec.caption, LanguageCategory::Default));
        label->setFontSize(14.0f);
        // Two words take a line each before the text shrinks.
        label->setWrap(true);
        label->setBestFit(10.0f);
        // The box is anchored along the bottom edge and stretches with the button's width. The
        // offsets leave 2 units at either side and run from 2 to 30 above the bottom, so the text
        // has 60 by 28 units.
        engine::ui::RectTransform& box = engine::ui::ensureRect(label->gameObject());
        box.setAnchorMin({0.0f, 0.0f});
        box.setAnchorMax({1.0f, 0.0f});
        box.setPivot({0.5f, 0.0f});
        box.setOffsetMin({2.0f, 2.0f});
        box.setOffsetMax({-2.0f, 2.0f + kCaptionHeight});
    }
    // On the picture's corner, clear of the caption and within the gap to the next button.
    engine::ui::Image* badge = engine::ui::createImage(
        MyUtils::kNoticeIconName, &button->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-2.0f, -2.0f}, {18.0f, 18.0f}), MyUtils::kNoticeClaimablePath);
    badge->setRaycastTarget(false);
    // The badge starts hidden, so a button shown before its first status check carries no mark.
    badge->gameObject().setActive(false);
    return &button->gameObject();
}

}  // namespace

// Adds the component to the home controller's object but hangs the buttons under parent. The steps
// depend on their order: the tables are placed first, which fills the button handles, and the
// battle pass, season event, chest and favour wiring then reads those handles. The tab badges need
// only the tabs that home already holds.
HomeNotices* HomeNotices::Build(SceneHome& home, engine::GameObject* parent) {
    auto* notices = home.gameObject().addComponent<HomeNotices>();
    notices->home = &home;
    // Row order is screen order: the first four rows make the left column and the next four the
    // one beside it, so a row inserted in the middle moves the ones after it.
    static constexpr std::array<FeatureButton, 8> kButtons = {{
        {"btnQuest", "Quests", &HomeNotices::btnQuest, "Images/GameFeatureIcon/icFeature_DailyMission"},
        {"btnPatrol", "Patrol", &HomeNotices::btnPatrol, "Images/GameFeatureIcon/icFeature_Patrol"},
        {"btnBeginnerChallenge", "7 Days", &HomeNotices::btnBeginnerChallenge,
         "Images/GameFeatureIcon/icFeature_BeginnerChallenge"},
        {"btnFavour", "Favour", &HomeNotices::btnFavour, nullptr},
        {"btnChapterChest", "Chest", &HomeNotices::btnChapterChest, "Images/UI/HomeButton/chapter_chest"},
        {"btnSpecialEvent", "Event", &HomeNotices::btnSpecialEvent,
         "Images/GameFeatureIcon/icFeature_SpecialEvent"},
        {"btnBattlePass", "Pass", &HomeNotices::btnBattlePass, "Images/GameFeatureIcon/icFeature_BattlePass"},
        {"_BtnSeasonEvent", "Season", &HomeNotices::_BtnSeasonEvent,
         "Images/GameFeatureIcon/icFeature_SeasonEvent"},
    }};
    // Eleven rows make three columns counted inwards from the right edge, the last with three
    // buttons. Index 10, the hero offer, lands in column 2 and row 2, 152 units in from the edge.
    static constexpr std::array<FeatureButton, 11> kRightButtons = {{
        {"btnPiggyBank", "Piggy", &HomeNotices::btnPiggyBank, "Images/GameFeatureIcon/icFeature_PiggyBank"},
        {"btnGrowthFund", "Fund", &HomeNotices::btnGrowthFund, "Images/GameFeatureIcon/icFeature_GrowthFund"},
        {"btnDailyReward", "Daily", &HomeNotices::btnDailyReward,
         "Images/GameFeatureIcon/icFeature_DailyReward"},
        {"btnDailyEvent", "Events", &HomeNotices::btnDailyEvent,
         "Images/GameFeatureIcon/icFeature_DailyEvent"},
        {"btnAdRewads", "Videos", &HomeNotices::btnAdRewads, "Images/GameFeatureIcon/icFeature_AdRewards"},
        {"btnRemoveAds", "No Ads", &HomeNotices::btnRemoveAds, "Images/GameFeatureIcon/icFeature_RemoveAds"},
        {"btnSeasonEventOffer", "Offer", &HomeNotices::btnSeasonEventOffer,
         "Images/UI/HomeButton/season_offer"},
        {"btnGiftCode", "Gift", &HomeNotices::btnGiftCode, "Images/UI/HomeButton/gift_code"},
        {"btnAdsRuby", "Ruby", &HomeNotices::btnAdsRuby, "Images/UI/HomeButton/ads_ruby"},
        {"btnMail", "Mail", &HomeNotices::btnMail, "Images/GameFeatureIcon/icFeature_Mail"},
        {"btnHomeOffer", "Hero", &HomeNotices::btnHomeOffer, "Images/UI/HomeButton/hero_offer"},
    }};
    // The lambda is generic because the two tables have different lengths and so different array
    // types.
    const auto place = [&](const auto& list, bool rightEdge) {
        for (size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* button =
                buildFeatureButton(parent, list[i], static_cast<int32_t>(i), rightEdge);
            (notices->*list[i].field) = button;
            // A placed button stays hidden until a status pass decides to show it, so a locked
            // feature does not appear while the scene is being set up.
            button->setActive(false);
        }
    };
    // Both calls must come before the wiring below, which finds the buttons through the handles
    // they fill.
    place(kButtons, false);
    place(kRightButtons, true);
    // The battle-pass button counts the season down on the caption's lower line, the caption above it.
    if (ButtonBattlePass* pass = ButtonBattlePass::Build(notices->btnBattlePass.get())) {
        // Moves the countdown down to 2 units above the button's bottom, into the band that the
        // caption gives up in the next step.
        if (engine::ui::Text* countdown = pass->timeRemain.get())
            engine::ui::ensureRect(countdown->gameObject()).setAnchoredPosition({0.0f, 2.0f});
        // Only the lower edge of the caption box moves, from 2 up to 17. Its top stays at 30 from
        // buildFeatureButton, so the caption keeps 13 units, enough for one line above the
        // countdown.
        if (engine::ui::Text* label =
                PopupBuilder::CaptionOf(pass->gameObject().getComponent<engine::ui::Button>()))
            engine::ui::ensureRect(label->gameObject()).setOffsetMin({2.0f, kCountdownTop});
    }
    // The season-event button names the configured event in its caption.
    if (engine::GameObject* season = notices->_BtnSeasonEvent.get()) {
        auto* naming = season->addComponent<ButtonSeasonEventController>();
        naming->m_LbEventName = PopupBuilder::CaptionOf(season->getComponent<engine::ui::Button>());
    }
    // The chapter-chest button opens the world achievements.
    if (engine::GameObject* chest = notices->btnChapterChest.get())
        if (auto* button = chest->getComponent<engine::ui::Button>())
            button->onClick().addListener([] {
                // The popup is looked up at the click and the listener captures nothing, so it
                // cannot hold on to a popup or component that has since gone. Without an instance
                // the click does nothing.
                if (PopupWorldAchievement* popup = PopupWorldAchievement::getInstance()) popup->Show();
            });
    // The three favour pictures are the favour button's picture.
    if (engine::GameObject* favour = notices->btnFavour.get())
        notices->buttonFavour = ButtonFavour::Build(favour);
    // The dots of the loadout and pet tabs.
    for (ButtonBottomHome* tab : {home.m_BtnLoadout.get(), home.m_BtnPet.get()}) {
        // A home without one of these tabs is allowed: the badge is skipped here, and
        // loadoutButton or petButton then returns null for it.
        if (tab == nullptr) continue;
        // The child's name matters as much as its picture, since ShowLoadoutNoti finds the loadout
        // badge again by this name.
        engine::ui::Image* badge = engine::ui::createImage(
            MyUtils::kNoticeIconName, &tab->gameObject(),
            ElementOptions::at({1.0f, 1.0f}, {-12.0f, -12.0f}, {24.0f, 24.0f}), kSprNoti);
        badge->setRaycastTarget(false);
        badge->gameObject().setActive(false);
    }
    return notices;
}

// Goes through the home handle on every call instead of keeping the tab, so a scene or tab that
// has gone gives null and not a stale pointer. petButton works the same way.
engine::GameObject* HomeNotices::loadoutButton() const {
    const SceneHome* scene = home.get();
    ButtonBottomHome* tab = scene != nullptr ? scene->m_BtnLoadout.get() : nullptr;
    return tab != nullptr ? &tab->gameObject() : nullptr;
}

engine::GameObject* HomeNotices::petButton() const {
    const SceneHome* scene = home.get();
    ButtonBottomHome* tab = scene != nullptr ? scene->m_BtnPet.get() : nullptr;
    return tab != nullptr ? &tab->gameObject() : nullptr;
}

// ---- the refresh ----

void HomeNotices::CheckNotiFeatures() {
    // The two tab dots are set ahead of the clock test, so they are refreshed even in a pass that
    // stops to wait for the sync.
    MyUtils::ShowNoticeOnObject(loadoutButton(), LoadoutDots::ShouldShowNotiLoadout(), NoticeType::Notice);
    MyUtils::ShowNoticeOnObject(petButton(), LoadoutDots::ShouldShowNotiPet(), NoticeType::Notice);
    // The feature rules read the server-corrected clock: sync first; the sync's success refreshes again.
    if (!MyTimeManager::getInstance()->m_IsSyncTimeWithServer) {
        // Nothing below runs in this pass, so the feature buttons keep the dots they had until a
        // later refresh finds the clock synced.
        if (SceneHome* scene = home.get()) scene->SyncTimeWithServer();
        return;
    }
    CheckStatusFeature_DailyQuest();
    CheckStatusFeature_BattlePass();
    CheckStatusFeature_Patrol();
    CheckStatusFeature_SpecialEvent();
    CheckStatusFeature_BeginnerChallenge();
}

// While the pass is locked the dot is left as it was, not cleared. Once unlocked, either an
// unclaimed reward or an unclaimed quest is enough, and the quests are looked at only when no
// reward is waiting.
void HomeNotices::CheckStatusFeature_BattlePass() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    dot(btnBattlePass, BattlePassUtils::HasUnclaimReward() || BattlePassUtils::HasUnclaimQuest());
}

// Sets the dot alone, without an unlock test; whether the button is visible is decided in
// CheckGameFeaturesUnlockStatus.
void HomeNotices::CheckStatusFeature_SpecialEvent() {
    dot(btnSpecialEvent, SpecialEventUtils::ShouldShowNotiSpecialEvent());
}

// The login is recorded before the quests are read, so a quest completed by logging in can be
// marked in the same pass. CheckNotiFeature_DailyQuest alone repaints the dot without recording
// anything.
void HomeNotices::CheckStatusFeature_DailyQuest() {
    DailyQuestUtils::RecordLoginDailyQuest();
    CheckNotiFeature_DailyQuest();
}

// An unclaimed daily quest outranks a bonus: with both waiting the button gets the plain notice,
// and the Ads mark appears for a bonus alone. The last branch is needed to clear a mark left from
// an earlier refresh.
void HomeNotices::CheckNotiFeature_DailyQuest() {
    const auto [daily, bonus] = DBHelper::HasQuestUnclaimed();
    if (daily)
        dot(btnQuest, true, NoticeType::Notice);
    else if (bonus)
        dot(btnQuest, true, NoticeType::Ads);
    else
        dot(btnQuest, false);
}

// CheckPatrol runs before the patrol rules are read. CheckGameFeaturesUnlockStatus and
// ShowPatrolButtonDelay also show or hide this button, so the call that runs last decides.
void HomeNotices::CheckStatusFeature_Patrol() {
    PatrolUtils::CheckPatrol();
    setShown(btnPatrol, PatrolUtils::IsUnlockPatrol() && DBHelper::CanGetPatrol());
    dot(btnPatrol, PatrolUtils::ShouldShowNoti());
}

void HomeNotices::CheckStatusFeature_BeginnerChallenge() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return;
    // CheckGameFeaturesUnlockStatus shows this button on the unlock alone, so once the seven days
    // are over this check has to run after it to hide the button again.
    if (DBHelper::IsEndChallenge7Days()) {
        setShown(btnBeginnerChallenge, false);
        return;
    }
    dot(btnBeginnerChallenge, Challenge7DaysUtils::ShowChallengeNoti());
}

void HomeNotices::CheckChapterChest() {
    dot(btnChapterChest, WorldUtils::HasGiftButNotReceive());
}

// A favour never used outranks one that is merely ready: when both hold, the button gets the plain
// notice and not the Ads mark. The pictures are then updated one favour at a time, independently
// of that choice.
void HomeNotices::CheckFavour() {
    const auto [ready, neverUsed] = FavourUtils::HasUnclaimedFavour();
    if (neverUsed)
        dot(btnFavour, true, NoticeType::Notice);
    else if (ready)
        dot(btnFavour, true, NoticeType::Ads);
    else
        dot(btnFavour, false);
    // A running buff shows in colour, a favour waiting for its claim in grey.
    if (ButtonFavour* button = buttonFavour.get())
        for (FavourType type : {FavourType::midas, FavourType::kratos, FavourType::hestia})
            button->GreyScaleButtonFavour(type, DBHelper::IsReadyClaimFavour(type));
}

// Tabs stay visible and are locked or unlocked, while feature buttons are shown or hidden. Without
// a home the tabs and skills are skipped, but the header and the feature buttons are still
// updated.
void HomeNotices::CheckGameFeaturesUnlockStatus() {
    using GF = GameFeature;
    if (SceneHome* scene = home.get()) {
        // Each tab is locked by the feature whose first unlock opens it.
        const struct {
            // Refers to the scene's own handle instead of copying it; the table lives only inside
            // this block, where the scene pointer is in use.
            const engine::Handle<ButtonBottomHome>& tab;
            GameFeature unlockedBy;
        } tabs[] = {{scene->m_BtnLoadout, GF::SummonGear},
                    {scene->m_BtnDungeon, GF::BossRaid},
                    {scene->m_BtnShop, GF::Shop},
                    {scene->m_BtnPet, GF::SummonPet},
                    {scene->m_BtnCastle, GF::Graveyard}};
        for (const auto& entry : tabs)
            if (ButtonBottomHome* tab = entry.tab.get())
                tab->SetUnlock(GameFeaturesUtils::IsUnlockedFeature(entry.unlockedBy));
        if (SkillController* skills = scene->skillController.get()) skills->UpdateUnlockSkill();
    }
    // The speed button is decided by CanUnlockFeature, whereas the tabs and left-edge buttons ask
    // IsUnlockedFeature, so the two tests are not interchangeable here.
    if (UIHeader* header = UIHeader::Instance())
        if (engine::ui::Button* x2 = header->btnX2.get())
            x2->gameObject().setActive(GameFeaturesUtils::CanUnlockFeature(GF::X2Speed));
    setShown(btnQuest, GameFeaturesUtils::IsUnlockedFeature(GF::DailyMission));
    setShown(btnBeginnerChallenge, GameFeaturesUtils::IsUnlockedFeature(GF::BeginnerChallenge));
    setShown(btnFavour, GameFeaturesUtils::IsUnlockedFeature(GF::Favour));
    setShown(btnSpecialEvent, GameFeaturesUtils::IsUnlockedFeature(GF::SpecialEvent));
    setShown(btnPatrol, GameFeaturesUtils::IsUnlockedFeature(GF::Patrol) && DBHelper::CanGetPatrol());
    // The unlock is not enough by itself: between seasons the button disappears even for a player
    // who has the feature.
    setShown(btnBattlePass, BattlePassUtils::GetRunningSeason().first &&
                                GameFeaturesUtils::IsUnlockedFeature(GF::BattlePass));
    // The chest shows once the first world has achievements, with its dot while one can be claimed.
    setShown(btnChapterChest,
             !DBHelper::GetListAchievementByType(WorldUtils::WorldAchievementType(1)).empty());
    CheckChapterChest();
    checkLiveButtons();
}

// ---- the loadout ----

void HomeNotices::CheckNotiFeatures_Loadout() {
    CheckNotiFeatures_Loadout(LoadoutDots::ShouldShowNotiLoadout());
}

// For a caller that already knows the answer; the overload without an argument works it out from
// the loadout rules first.
void HomeNotices::CheckNotiFeatures_Loadout(bool noti) {
    MyUtils::ShowNoticeOnObject(loadoutButton(), noti, NoticeType::Notice);
}

// Sets the loadout badge with a picture for the most important action: equipping first, then
// upgrading, then the general mark for a hero upgrade or a fusion. With can_upgrade and
// can_fuse_equipment both true the upgrade picture is shown. If the tab or its badge is missing,
// nothing happens.
void HomeNotices::ShowLoadoutNoti(bool can_equip, bool can_upgrade, bool can_upgrade_hero,
                                  bool can_fuse_equipment) {
    engine::GameObject* button = loadoutButton();
    engine::Transform* badge =
        button != nullptr ? button->transform().find(MyUtils::kNoticeIconName) : nullptr;
    if (badge == nullptr) return;
    if (!(can_equip || can_upgrade || can_upgrade_hero || can_fuse_equipment)) {
        badge->gameObject().setActive(false);  // the icon keeps its sprite
        return;
    }
    badge->gameObject().setActive(true);
    if (auto* image = badge->gameObject().getComponent<engine::ui::Image>())
        image->setSprite(can_equip ? kSprNotiEquip : can_upgrade ? kSprNotiUpgrade : kSprNoti);
}

// Fusion is passed as false, so on this path a loadout where fusing is the only thing left to do
// hides the badge.
void HomeNotices::ShowLoadoutNoti_EquipmentDetail(bool can_equip, bool can_upgrade, bool can_upgrade_hero) {
    ShowLoadoutNoti(can_equip, can_upgrade, can_upgrade_hero, false);
}

// Works out the flags afresh, with weapons as the only equipment type asked about for upgrades,
// and then sets the new-item label from its own separate rule.
void HomeNotices::CheckNoti_Loadout_EquipmentDetails() {
    ShowLoadoutNoti_EquipmentDetail(LoadoutDots::CanEquipSome(),
                                    EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon),
                                    DBHelper::CanUpgradeAnyHero());
    ShowNewNotice(EquipmentUtils::CanShowAllNew());
}

void HomeNotices::ShowNewNotice(bool isShow) {
    setShown(iconNewLb, isShow);
}

// ---- the patrol button ----

void HomeNotices::ShowPatrolButtonDelay() {
    if (!PatrolUtils::IsUnlockPatrol() || !btnPatrol) return;
    // The button is hidden before the claim time is read, so when there is no claim time the
    // return below leaves it hidden.
    setShown(btnPatrol, false);
    const std::optional<engine::DateTime> claimed = DBHelper::GetPatrolTime();
    if (!claimed) return;
    const double elapsed = (MyTimeManager::GetTimeNow().second - *claimed).TotalSeconds();
    // What is left of the 900 seconds since the claim: 300 seconds after it the wait is 600. After
    // 1000 seconds the result is -100, which the call below raises to 0. Rewards already due skip
    // the sum and use no delay.
    const double delay = DBHelper::CanGetPatrol() ? 0.0 : kPatrolButtonDelay - elapsed;
    // The callbacks copy this handle instead of capturing the component, so a call made after the
    // wait does not depend on HomeNotices still existing.
    const engine::Handle<engine::GameObject> button = btnPatrol;
    CallFuncDelay::CallFunc(
        static_cast<float>(delay > 0 ? delay : 0.0), true, [button] { setShown(button, true); },
        [button] { return static_cast<bool>(button); });
}

// ---- the season end ----

void HomeNotices::CheckEventStatus() {
    // The answer may come after the home has been left, so the callback holds a handle and drops
    // the answer when the component is gone. The time itself is not passed on, only whether the
    // request succeeded.
    const engine::Handle<HomeNotices> self(this);
    ApplicationManager::LoadServerTime([self](bool ok, engine::DateTime /*now*/) {
        if (HomeNotices* notices = self.get()) notices->OnEventStatusTime(ok);
    });
}

void HomeNotices::OnEventStatusTime(bool ok) {
    if (!ok) return;
    // In any state but End the tokens and the button are left untouched.
    if (SeasonEventManager::CheckSeasonEvent() != SeasonEventStatus::End) return;
    {
        const auto gameData = DBHelper::GetGameData();
        // Each level of the save may be absent and is tested before the next one is read. A count
        // of zero skips the refund, the save and the message, but the button is still hidden
        // further down.
        if (gameData && gameData->data && gameData->data->season_event_data &&
            gameData->data->season_event_data->season_event_token > 0) {
            // The count is copied out because the stored one is zeroed before the message is
            // built. With 3 tokens the player gets 3000 gold and the message names both numbers.
            const int32_t tokens = gameData->data->season_event_data->season_event_token;
            const double gold = static_cast<double>(tokens) * kGoldPerSeasonToken;
            const auto info = DBHelper::GetSeasonEventInfo();
            const std::string title =
                (info && info->_EventName ? *info->_EventName : std::string()) + " season ended!";
            // Tokens cleared and gold added in one save: a second check finds nothing to convert.
            gameData->data->season_event_data->season_event_token = 0;
            DBHelper::IncreaseGold(gameData, gold, "refund_after_season_event", nullptr, true);
            // The save is requested before the popup opens, so the refund does not wait for the
            // player to close the message.
            DBHelper::SaveGameData(gameData, true);
            PopupMessage::Show("Your " + std::to_string(tokens) +
                                   " unused event tokens is now converted into " +
                                   std::to_string(tokens * kGoldPerSeasonToken) + " gold",
                               title, "OK", nullptr, false);
        }
    }
    // Outside the refund block, so an ended season hides its button for players without tokens
    // too.
    setShown(_BtnSeasonEvent, false);
}

// ---- lock notices and the shop ----

void HomeNotices::showLockBox(const std::string& fallback) {
    // The lock notices share one text key and one title, and differ only in the fallback they hand
    // over.
    PopupMessage::Show(LanguageUtils::GetLocalizeString("play_unlock", fallback, LanguageCategory::Default),
                       LanguageUtils::GetLocalizeString("notice", "Notice", LanguageCategory::Default), "OK",
                       nullptr, false);
}

void HomeNotices::ShowNoticeLock() {
    showLockBox("Play more to unlock");
}

void HomeNotices::ShowNoticeLock_Battle() {
    // The level comes from the configuration under this key; with no value there the text reads
    // "Unlock at level 3".
    showLockBox("Unlock at level " + std::to_string(DBHelper::GetConfigInt("bp_level_show", 3)));
}

void HomeNotices::ShowNoticeLock_WeeklyEvent() {
    showLockBox("Unlock at level " + std::to_string(DBHelper::GetConfigInt("event_level_show", 3)));
}

void HomeNotices::ShowNoticeLock_Talent() {
    // This notice has its own key and falls back to level 2, one lower than the battle and weekly
    // event notices.
    showLockBox("Unlock at level " + std::to_string(DBHelper::GetConfigInt("upgrade_level_show", 2)));
}

void HomeNotices::CheckShowShop(const std::string& /*shop_category*/) {
    // A locked shop ends the call silently; a caller that wants to tell the player has to show a
    // lock notice itself.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop)) return;
    if (SceneHome* scene = home.get()) scene->OnClickShop();
}
