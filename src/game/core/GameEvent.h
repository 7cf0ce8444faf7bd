// Names of interface and progress events. Each is carried by one channel, noted beside it: "bus" is
// IngameNotificationCenter (with the values it posts, if any), "service" the platform's named
// notifications, "unused" a name nobody posts.
#pragma once

#include <string_view>

namespace GameConstants {

// Gathers event names as compile-time texts, so that poster and listener can share one constant
// instead of repeating a literal. The class holds no state and sends nothing itself; it only
// scopes the names. A listener has to register on the channel noted beside the name, because the
// text alone does not say which one carries it. The texts differ from one another, and a new one
// must too, or two events on one channel could not be told apart.
class GameEvent {
public:
    // The text, not the constant's name, identifies the event, and the two often differ in word
    // order or wording. Search for both when tracing an event.
    static constexpr std::string_view EVENT_LOCALIZE_CHANGE = "OnLocalizeChange";              // service
    static constexpr std::string_view EVENT_UPDATE_OFFER = "OnOfferUpdate";                    // unused
    static constexpr std::string_view EVENT_CLOSE_OFFER = "OnCloseOffer";                      // unused
    static constexpr std::string_view EVENT_CLOSE_NOTICE = "OnCloseNotice";                    // unused
    // The text has no "On" in front, unlike most here; the challenge tab and arena ticket names
    // below share this form. Do not build a text from a pattern, use the constant.
    static constexpr std::string_view EVENT_UPDATE_EVENT_TOKEN = "UpdateEventToken";           // unused
    // Separate from EVENT_CHEST_CLOSE, whose text is "OnChestClose": listening to one does not
    // bring the other.
    static constexpr std::string_view EVENT_CLOSE_START_CHEST = "OnCloseStartChest";           // service
    static constexpr std::string_view EVENT_CLOSE_INTER_REWARD = "OnCloseInterReward";         // unused
    static constexpr std::string_view EVENT_MAIL_CLOSE = "OnMailClose";                        // service
    static constexpr std::string_view EVENT_CHEST_CLOSE = "OnChestClose";                      // service
    static constexpr std::string_view EVENT_SHOP_CLOSE = "OnShopClose";                        // service
    // This text is the beginning of EVENT_RELOAD_EQUIPMENT_ID's text, so names must be compared
    // whole; a prefix test would take one event for the other.
    static constexpr std::string_view EVENT_RELOAD_EQUIPMENT = "OnReloadEquipment";            // service
    static constexpr std::string_view EVENT_RELOAD_MATERIAL = "OnReloadMaterial";              // service
    static constexpr std::string_view EVENT_RELOAD_EQUIPMENT_ID = "OnReloadEquipmentId";       // service
    static constexpr std::string_view EVENT_POPUP_DETAIL_CLOSE = "OnPopupDetailClose";         // service
    // Carried by the bus although its neighbours use the platform's notifications, so a listener
    // copied from the lines around it would hear nothing.
    static constexpr std::string_view EVENT_UPDATE_QUEST_QUEUE = "OnUpdateQuestQueue";         // bus
    static constexpr std::string_view EVENT_RELOAD_HERO = "OnReloadHero";                      // service
    static constexpr std::string_view EVENT_HERO_LEVELUP = "OnHeroLevelup";                    // unused
    static constexpr std::string_view EVENT_GRIDVIEW_INIT = "OnGridViewInit";                  // unused
    static constexpr std::string_view EVENT_UPDATE_CHALLENGE_TAB = "UpdateChallengeTab";       // unused
    static constexpr std::string_view EVENT_UPDATE_ARENA_TICKET = "UpdateArenaTicket";         // unused
    static constexpr std::string_view EVENT_ARENA_SHOP_CLOSE = "OnArenaShopClose";             // unused
    // The text reads "OnRubyAdsUpdate" and does not mention the button that the constant's name
    // does.
    static constexpr std::string_view EVENT_UPDATE_RUBY_ADS_BTN = "OnRubyAdsUpdate";           // service
    // Buying more gold and clicking the shop's more-gold entry, next, are two events with their
    // own texts; a listener interested in both has to register twice.
    static constexpr std::string_view EVENT_BUY_MORE_GOLD = "OnBuyMoreGold";                   // service
    static constexpr std::string_view EVENT_CLICK_SHOP_MORE_GOLD = "OnClickShopMoreGold";      // service
    static constexpr std::string_view EVENT_TURORIAL_START = "OnTutorialStart";                // unused
    static constexpr std::string_view EVENT_TURORIAL_END = "OnTutorialEnd";                    // unused
    static constexpr std::string_view EVENT_BUY_RUBY = "OnEventBuyRuby";                       // service
    static constexpr std::string_view EVENT_SHOP_BUY_ITEM = "OnShopBuyItem";                   // service
    static constexpr std::string_view EVENT_SHOP_UPDATE_ITEM = "OnShopUpdateItem";             // service
    static constexpr std::string_view EVENT_CLOSE_RUBY_POPUP = "OnCloseRubyPopup";             // service
    static constexpr std::string_view UPDATE_BP_TOKEN = "OnUpdateBPToken";                     // service
    static constexpr std::string_view SHOW_BP_REWARD = "OnShowBPReward";                       // service
    static constexpr std::string_view UPDATE_MONEY = "OnUpdateMoney";                          // service
    static constexpr std::string_view ITEM_REWARD_HIDE_INFO = "OnRewardHideInfo";              // unused
    static constexpr std::string_view BP_UPDATE_NOTI = "OnBPUpdateNoti";                       // service
    // A different event from EVENT_MAIL_CLOSE: the texts are "OnHideMail" and "OnMailClose", and
    // both are in use on the same channel.
    static constexpr std::string_view MAIL_HIDE = "OnHideMail";                                // service
    static constexpr std::string_view MAIL_RELOAD = "OnReloadMail";                            // service
    static constexpr std::string_view CLOSE_POPUP_NEW_WORLD = "OnClosePopupNewWorld";          // service
    static constexpr std::string_view CLOSE_POPUP_ENDLESS_TOWER = "OnClosePopupEndlessTower";  // unused
    static constexpr std::string_view SKIN_UPDATE = "OnSkinUpdate";                            // service
    static constexpr std::string_view UPDATE_STAMINA = "OnUpdateStamina";                      // service
    static constexpr std::string_view EVENT_CLOSE_WEEKLY_GIFT = "OnCloseWeeklyGift";           // service
    static constexpr std::string_view UPDATE_GROWTH_FUND = "OnUpdateGrowthFund";               // service
    // Posted without listed values, while the main-stat change event after it carries both powers.
    // A listener that needs the numbers belongs on that one.
    static constexpr std::string_view EVENT_UPGRADE_MAINSTAT = "OnUpgradeMainStat";            // bus
    // Values are found by these keys and have the types noted, so poster and listeners must change
    // together. Having "power" and "old_power" in one post lets a listener work out the difference
    // without remembering the earlier value: 120 after 100 is a gain of 20.
    static constexpr std::string_view EVENT_HERO_MAIN_STAT_CHANGED =
        "OnHeroMainStatChanged";  // bus: "stat", "list_update_stat", "power" (double), "old_power" (double),
                                  // "noti" (bool)
    static constexpr std::string_view EVENT_UI_HEADER_UPDATE = "OnUIHeaderUpdate";  // bus
    static constexpr std::string_view EVENT_SKILL_START = "OnSkillStart";           // unused
    // Only the stop of a skill is announced, as the start name above is not posted; a listener
    // cannot pair the two. The two values tell which skill has stopped.
    static constexpr std::string_view EVENT_SKILL_STOP =
        "OnSkillStop";  // bus: "name_code" (text), "skill_index" (int)
    // The set of values is not fixed here but depends on who triggers the rule, so a listener
    // should check that a key is present before using it.
    static constexpr std::string_view UPDATE_DAILY_QUEST =
        "OnUpdateDailyQuest";  // bus: the values of the daily-quest rule's caller
    // From here to EVENT_ON_FINISH_DEBUFF_FAVOUR the bus events list no values: they tell that
    // something changed, and the listener has to fetch the new state itself.
    static constexpr std::string_view EVENT_UPDATE_ADS_WATCHED = "OnUpdateAdsWatched";                // bus
    static constexpr std::string_view EVENT_UPDATE_BEGINNER_CHALLENGE = "OnUpdateBeginnerChallenge";  // bus
    static constexpr std::string_view EVENT_UPDATE_BATTLE_PASS_QUEST = "OnUpdateBattlePassQuest";     // bus
    static constexpr std::string_view EVENT_UPDATE_BATTLE_PASS_REWARD = "OnUpdateBattlePassReward";   // bus
    static constexpr std::string_view EVENT_UPDATE_UI_DUNGEON = "OnUpdateUIDungeon";                  // bus
    // The constant says UI where the text says Popup: "OnHidePopupChangeHero".
    static constexpr std::string_view EVENT_HIDE_UI_CHANGE_HERO = "OnHidePopupChangeHero";            // bus
    static constexpr std::string_view EVENT_ON_FINISH_DEBUFF_FAVOUR = "OnFinishDebuffFavour";         // bus
    // The two mini-event names travel on different channels: this one on the platform's
    // notifications, the token refill below on the bus. Following both takes two registrations of
    // different kinds.
    static constexpr std::string_view EVENT_UPDATE_MINI_EVENT = "OnUpdateMiniEvent";  // service
    static constexpr std::string_view EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN = "OnRefillMiniEventToken";  // bus
};

}  // namespace GameConstants
