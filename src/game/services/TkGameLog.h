// The game-event logger: the features' one door to analytics. Events get the player's current chapter, are
// sent in order on one analytics worker thread, feed the recent-event history and the conversion counters;
// user properties pass the allow-list. The logger never fails its caller: its errors go to the test-mode log.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"

class OfferData;
class RoomModel;
struct DBBattlePassReward;
struct DBBattlePassTask;
struct DBGameData;
struct DBPlayer;
struct DBShopItem;
struct DBSkin;
struct PurchaseItemData;

// The text form of an event's data.
using AnalyticsParams = OrderedMap<std::string, std::string>;

// One value of an event's data: a 32- or 64-bit integer, a 32- or 64-bit float, a text, any other value as
// its text form (a flag "True"/"False", an enumeration's member name, a decimal's exact text), or missing.
class AnalyticsValue {
public:
    struct Other {
        std::string text;
        bool operator==(const Other&) const = default;
    };
    using Storage = std::variant<std::monostate, int32_t, int64_t, float, double, std::string, Other>;

    // Missing.
    AnalyticsValue() = default;
    AnalyticsValue(int32_t value) : storage_(value) {}
    AnalyticsValue(int64_t value) : storage_(value) {}
    AnalyticsValue(float value) : storage_(value) {}
    AnalyticsValue(double value) : storage_(value) {}
    AnalyticsValue(std::string value) : storage_(std::move(value)) {}
    AnalyticsValue(const char* value) : storage_(std::string(value)) {}
    AnalyticsValue(std::string_view value) : storage_(std::string(value)) {}
    AnalyticsValue(bool value) : storage_(Other{value ? "True" : "False"}) {}
    template <class E>
    requires std::is_enum_v<E> AnalyticsValue(E value) : storage_(Other{enumText(value)}) {}
    // Whole numbers of other widths or signedness are other values.
    template <std::integral I>
    requires(!std::same_as<I, int32_t> && !std::same_as<I, int64_t> && !std::same_as<I, bool>)
        AnalyticsValue(I value)
        : storage_(Other{std::to_string(value)}) {}

    // A value sent as this text form (a decimal price as its exact text).
    static AnalyticsValue FromText(std::string text) {
        AnalyticsValue value;
        value.storage_ = Other{std::move(text)};
        return value;
    }

    bool IsMissing() const { return std::holds_alternative<std::monostate>(storage_); }
    const Storage& storage() const { return storage_; }
    // The log form: "null" when missing.
    std::string Text() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    template <class E>
    static std::string enumText(E value) {
        if constexpr (HasEnumNames<E>)
            return EnumToString(value);
        else
            return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    Storage storage_;
};

template <>
struct fmt::formatter<AnalyticsValue> : fmt::formatter<std::string> {
    auto format(const AnalyticsValue& value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(value.Text(), context);
    }
};

// The event data of the features.
using AnalyticsValues = OrderedMap<std::string, AnalyticsValue>;

class RoomModel;

class TkGameLog {
public:
    static constexpr const char* WORLD_LEVEL_CHAPTER = "world_level_chapter";
    // How many of the newest names the last-event text considers; set from the remote configuration.
    static inline std::atomic<int32_t> MAX_LAST_EVENT{5};
    // The last-event text stays below this length.
    static constexpr int32_t MAX_PROPERTY_LENGTH = 36;
    // The history keeps at least this many of the newest names.
    static constexpr size_t kMinKeptEventNames = 64;
    // How long the exit waits for the events still queued.
    static constexpr double kExitDrainSeconds = 2.0;

    // What attribution receives with an event, taken on the caller's thread: its token (never empty) and
    // whether the player is a tester.
    struct AttributionEvent {
        std::string token;
        bool isTester = false;
    };
    // Called on the analytics worker for each event logged with the attribution flag whose name has a token.
    using AttributionForwarder = std::function<void(const std::string& eventName, const AnalyticsValues& data,
                                                    const AttributionEvent& attribution)>;

    // ---- events ----
    static void LogEvent(const std::string& eventName, const AnalyticsValues& customData);
    // The pairs become text values; the caller's map is left unchanged.
    static void LogEvent(const std::string& eventName, const AnalyticsParams& customData);
    // The event with no data of its own (it still gets the chapter).
    static void LogEvent(const std::string& eventName);
    // The send path: a copy of the data (none: an empty map) gets the chapter, the event goes to the worker,
    // then to the conversion check. The Appsflyer flag has no effect; the Adjust flag decides attribution.
    static void BaseLog(const std::string& eventName, const AnalyticsValues* customData, bool sendAppsflyer,
                        bool sendAdjust);
    // The send path without the chapter and without the conversion check (derived events).
    static void BaseLog2(const std::string& eventName, const AnalyticsValues* customData, bool sendAppsflyer,
                         bool sendAdjust);
    // Sends at once on the calling thread; adds the chapter only when the data has none. Not recorded in
    // the history, not counted, not forwarded.
    static void FirebaseLogEvent(const std::string& eventName, const AnalyticsParams* data);
    static void FirebaseLogEvent(const std::string& eventName, const AnalyticsParams& data) {
        FirebaseLogEvent(eventName, &data);
    }
    // One event with one text parameter, at once.
    static void FirebaseLogError(const std::string& eventName, const std::string& parameterName,
                                 const std::string& parameterText);
    // The standard screen-view event with the screen name and "from_screen".
    static void LogScreen(const std::string& screenName, const std::string& fromScreen);
    // A copy of the text data with the chapter, sent through the text form on the worker.
    static void DoLogFirebase(const std::string& eventName, const AnalyticsParams* data);
    // A social-network app event when "log_facebook" is above 0 and that SDK is initialised; it never is in
    // this build, so nothing is sent.
    static void LogFacebook(const std::string& eventName, const AnalyticsValues& data);
    // A test-mode line with the name and the time.
    static void LogTime(const std::string& name, float seconds);

    // ---- typed events: each builds its data from the objects a feature holds and sends it through
    // BaseLog with both flags set unless said otherwise. A missing object is refused with a log line. ----

    // The track ids of the run's held perks (each perk's m_TrackId, empty ones included), gathered by the
    // caller from the battle-run state's perk list.
    using PerkTrackIds = std::vector<std::string>;
    // The non-empty track ids in ordinal text order.
    static std::vector<std::string> GetListPerksId(const PerkTrackIds& perks);
    // "perk1" the first 30 sorted ids joined by ",", "perk2" the next 30, "perk3" the rest; empty when
    // there is none. The room is not read.
    static AnalyticsValues GetMissionData(const RoomModel* room, const PerkTrackIds& perks);
    // The user property "last_perks": the sorted ids joined by ",".
    static void SetPropertyLastPerks(const PerkTrackIds& perks);

    // Ads
    // "button_name", then every extra pair; also a debug line in every build.
    static void LogAdEvent(const std::string& eventName, const std::string& buttonName,
                           const AnalyticsValues* extra = nullptr);
    static void LogWatchAdReward(const std::string& adLocation, const OfferData* offer);
    static void LogAskWatchAdReward(const std::string& adLocation, const OfferData* offer);
    static void LogAskWatchAdOk(const std::string& adLocation, const OfferData* offer);
    static void LogAskWatchAdCancel(const std::string& adLocation, const OfferData* offer);
    static void LogAdRetry(int32_t retryCount);
    static void ShowAdNetwork(const std::string& network);

    // Battle pass and mail
    static void LogClaimBPTask(const DBBattlePassTask* task);
    static void LogClaimBPReward(const DBBattlePassReward* reward);
    static void LogPurchaseBP();
    static void LogOpenPopupPurchaseBP();
    static void LogByPassBP(int32_t index, int32_t price, int32_t nextToken);
    static void ViewEmail(int32_t mailId);
    static void ClickEmail(int32_t mailId);

    // Heroes and gear; the experience gained is not sent.
    static void LogLevelUpHero(const std::string& heroNameCode, int32_t heroMaterial, int32_t levelBefore,
                               int32_t expBefore, int32_t expRequire, int32_t expGained, int32_t levelAfter,
                               int32_t expAfter);
    // `promotion` is the hero's evolve count.
    static void LogEvolveHero(const std::string& heroNameCode, int32_t promotion, int32_t shards);
    static void LogUnlockhero(const std::string& heroNameCode);
    static void LogAutoEquip(const std::string& heroNameCode);
    static void LogErrorCode(int32_t errorCode);

    // Home, start-up and session
    static void LogClickHomeStart();
    static void LogClickEventStory();
    // The mode is not sent.
    static void LogClickEventEndless(int32_t modeType);
    static void LogAcceptTerm();
    static void LogAcceptTermFail();
    static void LogTermRetry();
    // "load_config_success" or "load_config_fail", through LogEvent.
    static void LogLoadConfig(bool success);
    static void ShowHomeNotice(int32_t noticeId);
    static void ClickHomeNotice(int32_t noticeId);
    static void LogPauseGame();
    static void LogResumeGame();
    static void LogClickLoginFB(const std::string& location);
    static void LogLinkFbSuccess(const std::string& location);
    static void ShowBonusWeapon();
    static void BonusWeaponOk();
    static void BonusWeaponCancel();

    // Battle rooms and runs: the room and hero-death events carry the run perk data and set "last_perks"
    // after sending.
    // The hero's health in the room, as the fight keeps it.
    struct RoomHealth {
        double start = 0;           // "hp_start"
        double change = 0;          // "hp_change": lost in the room
        double end = 0;             // "hp_end": at the room's clear
        double damageReceived = 0;  // "dmg_receive"
    };
    static void LogRoomStart(const RoomModel* room, const RoomHealth& health, const PerkTrackIds& perks);
    static void LogRoomClear(const RoomModel* room, const RoomHealth& health, float seconds,
                             const PerkTrackIds& perks);
    static void LogRoomEnd(const RoomModel* room, const RoomHealth& health, float seconds,
                           const PerkTrackIds& perks);
    static void LogHeroDie(const RoomModel* room, const RoomHealth& health, const PerkTrackIds& perks);
    static void LogRunStart(int32_t world);
    // "game_mode" is the battle-run state's current mode.
    static void LogRunComplete(const RoomModel* room, bool win, const PerkTrackIds& perks);
    static void LogRunQuit(const RoomModel* room, const PerkTrackIds& perks);
    static void LogShowTreasure(const RoomModel* room, const PerkTrackIds& perks);
    static void LogSpinTreasure(const RoomModel* room, const PerkTrackIds& perks);
    // Through LogEvent.
    static void LogChangeBestRoom(int32_t world, int32_t time, const std::string& bestRoom);

    // Shop, offers and the in-run merchant
    static void ClickOffer(const std::string& offerNameCode);
    static void ClickBtnShop();
    static void LogOfferShow(const std::string& offerNameCode);
    static void LogOfferPurchase(const std::string& offerNameCode);
    static void LogShowShop();
    static void LogShopItemClick(const DBShopItem* item);
    // The price and its unit as the card's sale or daily status shows them.
    static void LogShopBuyItem(const DBShopItem* item, float price, const std::string& priceUnit);
    static void LogShopPurchase(const std::string& offerNameCode);
    // Sends nothing: grants the bought product's purchase rewards.
    static void LogPurchaseEvent(const std::string& eventName, const AnalyticsValues* data,
                                 const PurchaseItemData* purchase);
    // A good of the in-run merchant: its type, name code, price unit, rarity, amount and full price.
    static void LogMerchantBuy(const std::string& itemType, const std::string& itemId,
                               const std::string& priceUnit, int32_t rarity, int32_t count, int32_t price);

    // Stamina
    static void ShowStaminaPopup(const std::string& location);
    // Paid in "usd": sent with both flags cleared, then the product's purchase rewards are granted.
    static void BuyStamina(const std::string& type, const PurchaseItemData* purchase);

    // Skins
    static void LogBuySkin(const DBSkin* skin);
    // Guards its whole body: any error is a log line and nothing is sent.
    static void LogUnlockSkin(const DBGameData* gameData);
    static void LogChooseSkin(const DBSkin* skin);
    // The room is not read.
    static void LogPlaySkin(const std::string& heroSkin, const std::string& weaponSkin,
                            const RoomModel* room);

    // Tutorial: the event names are the prefix directly followed by the tutorial's name.
    static void LogTutorialStart(const std::string& tutorialName, float time);
    static void LogTutorialStep(const std::string& tutorialName, int32_t step);
    static void LogTutorialComplete(const std::string& tutorialName, float seconds);
    static void LogTutorialSkip(const std::string& tutorialName);

    static void LogChestOpen(const std::string& chestType, const std::string& eventName);

    // ---- user properties ----
    // Only keys of the allow-list reach analytics; others do nothing at all.
    static void SetFirebaseUserProperty(const std::string& key, const std::string& value);
    // The account properties and the user id; missing records are read from the database.
    static void SetFirebaseUserProperty(std::shared_ptr<DBPlayer> player,
                                        std::shared_ptr<DBGameData> gameData);
    // The player's segment into the property "user_segment" and the progress record.
    static void CheckUserSegment(DBGameData& gameData);

    // ---- helpers ----
    static AnalyticsValues GetUserData(const DBPlayer* player, const DBGameData* gameData);
    static AnalyticsValues CloneData(const AnalyticsValues* data);
    // The last-event text of `names` (oldest first) under a bound of `bound` names.
    static std::string LastEventText(const std::vector<std::string>& names, int32_t bound);
    // The last-event text of the names sent so far.
    static std::string GetLastEventText();

    // ---- the worker ----
    // Main thread; none stops forwarding.
    static void SetAttributionForwarder(AttributionForwarder forwarder);
    // Waits until every event handed over so far has been handled; false when the time ran out first.
    static bool WaitUntilSent(double timeoutSeconds);
    // Drains for at most kExitDrainSeconds, drops what is left with one log line and joins the worker. An
    // event logged afterwards starts a new worker.
    static void Shutdown();
};
