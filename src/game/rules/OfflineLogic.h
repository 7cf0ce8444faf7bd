// The rules that apply a player action to the cached player state and answer with a reply record: so far
// the rules the server facade forwards to. A rule whose parts are not built yet (the currency
// operations, the gear models) answers a refusal with RULE_NOT_BUILT and an error line, and
// changes nothing. Rules run on the main thread only: they share the cached record without a lock, so there
// is no operation that runs one on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/database/OrderedMap.h"
#include "game/database/models/RelicClass.h"
#include "game/database/models/SummonType.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/RuleRecords.h"
#include "game/server/AccountResponses.h"
#include "game/server/BaseResponse.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/server/RewardResponses.h"

class HeroModel;
class RoomModel;
class HeroLevelUpStatus;
class HeroEvolveStatus;
class EquipmentModel;
class GlovesModel;
struct AlchemyShopModel;
struct BaseRewardData;
struct DBRelic;
struct DBTrait;
struct RelicModel;
struct RelicUpgradeStatus;
struct DBAchievement;
struct DBAdRewards;
struct DBBattlePassReward;
struct DBBattlePassTask;
struct DBGameData;
struct DBDailyGift;
struct DBEvent;
struct DBGrowthFund;
struct DBMail;
struct DBSeasonEventItem;
struct DBShopItem;
struct DBSkin;
struct GlovesUpgradeStatus;
struct MerchantData;
struct ShopSaleStatus;
struct ShopDailyStatus;
struct UpgradeEquipmentRequire;
enum class HeroClass : int32_t;

class OfflineLogic {
public:
    using BaseResponse = DataServices::API::Response::BaseResponse;
    // The answer of a rule that asks the game server first: (ok, error code, reply), on the main thread and
    // at most once; without game data the rule answers NO_PLAYER at once, asking nothing. The awaitable form
    // is rulereplies::awaitAnswer (RuleAnswers.h).
    template <class R>
    using Callback = std::function<void(bool ok, int32_t errorCode, std::shared_ptr<R> reply)>;

    // The store product ids of the two growth funds.
    static constexpr const char* GF_IAP_1 = "growth_fund_iap_1";
    static constexpr const char* GF_IAP_2 = "growth_fund_iap_2";

    // The refusal code of a rule that is not built yet (shown as the server-error message).
    static constexpr int32_t RULE_NOT_BUILT = ErrorCode::SERVER_ERROR;

    // ---- battle run ----
    // Spends `staminaReduce` stamina: refused with STAMINA_NOT_ENOUGH when less is held (no stamina record
    // holds none), and with NO_PLAYER when there is no game data.
    static std::shared_ptr<BaseResponse> StartMission(int32_t staminaReduce);
    // One free revive fewer, never below 0; the reply carries the cached game data.
    static std::shared_ptr<DataServices::API::Response::UsingReviveResponse> UsingRevive(
        const std::string& location);
    // Refused with REVIVE_RUBY_NOT_ENOUGH and the shortfall against the whole ruby held (30 against 19.5
    // gives 11) when the ruby held is below `ruby`.
    static std::shared_ptr<DataServices::API::Response::UsingReviveResponse> UsingReviveRuby(
        int32_t ruby, int32_t revive_count);

    // ---- timed events ----
    // One attempt of the event: refused with EVENT_NO_ATTEMPT_LEFT once today's attempts reach
    // `daily_cap`, and while stamina is counted (type 1) with EVENT_NOT_ENOUGH_STAMINA when less than the
    // event's cost is held; otherwise spends that stamina (none when uncounted) and counts the attempt.
    // Queues no upload.
    static std::shared_ptr<BaseResponse> StartEvent(const DBEvent& dbEvent, int32_t eventDifficult);
    // A refill of today's attempts for `recharge_price` ruby: refused with EVENT_NO_RECHARGE_LEFT once
    // today's refills reach `max_recharge`, and with EVENT_NOT_ENOUGH_RUBY and the shortfall when less ruby
    // is held; otherwise pays, counts the refill and clears the attempts used. Queues no upload.
    static std::shared_ptr<BaseResponse> RechargeEvent(const DBEvent& dbEvent);

    // ---- season event ----
    // The wheel slot at draw `r`: the first slot, in table order, whose running total of spin rates is
    // greater than r; null when none is (r at or above the total, every rate 0, no slot).
    static std::shared_ptr<DBSeasonEventItem> SeasonEventSpinRewardAt(
        const std::vector<std::shared_ptr<DBSeasonEventItem>>& slots, float r);
    // A slot of the stored wheel at a draw from 0 to the total of its rates, both included (gameplay
    // stream); null without slots.
    static std::shared_ptr<DBSeasonEventItem> GetRandomSeasonEventSpinReward();
    // One spin for one season-event token: grants the drawn slot's rewards under "season_event_spin" and
    // counts the spin. Refused with error 0, changing nothing, when no token is held or the draw gives no
    // slot; the daily spin limit is the caller's check.
    static std::shared_ptr<DataServices::API::Response::SeasonEventSpinResponse> SpinSeasonEvent();

    // ---- end of a fight ----
    // Grants the fight's reward under "finish_world_", saves it and queues its uploads; the reply carries the
    // grant. Refused (NO_PLAYER, SERVER_ERROR) with nothing reported as paid when there is no game data, the
    // grant gives nothing back, or its rows and uploads could not be stored.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> FinishWorld(
        bool isWin, const RoomModel& mission, float timeSurvived, const OfferData& offerData);
    // One more win or loss in the gold-rush play count of the run's current world and in the tracking
    // counters, the grant as above under "finish_gold_rush", then the daily-mode end event
    // ("daily_event_end") with the plays used of today's gold-mine plays and "ruby" or "free" by the run's
    // ruby flag.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> FinishGoldRush(
        bool isWin, const OfferData& offerData);
    // As FinishGoldRush for a boss-raid run: its own play count, "finish_boss_raid", and today's limit from
    // the boss-raid dungeon's daily keys.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> FinishBossRaid(
        bool isWin, const OfferData& offerData);
    // A reward box of the endless mode: the gacha box of that id opened once, otherwise the offer of the
    // reward text, granted under `location` with its rows stored and uploaded. A text that is neither gives
    // error 0 and changes nothing.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetEndlessRewardString(
        const std::string& rewardBox, const std::string& location);

    // ---- season event claims and event achievements ----
    // The rewards of every given event achievement's reward text, granted together under "event_achivement";
    // each achievement is marked complete.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetEventAchievement(
        const std::vector<std::shared_ptr<DBAchievement>>& listAchievements);
    // Goal `point` of the quest type: the type's first quest row's rewards under "claim_season_event_quest";
    // the claimed goal becomes `point`. Error 0 without a running event or a row of the type, or when a goal
    // at or above `point` was claimed.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ClaimSeasonEventQuest(
        int32_t quest_type, int32_t point);
    // The event's one chest, "SeasonEventSummerChest" opened once; error 0 without a running event or once
    // it was taken.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ClaimSeasonEventChest();
    // `buyCount` season-event tokens for `price` ruby each: EVENT_NOT_ENOUGH_RUBY without a shortfall when
    // less is held; error 0 without a running event, for a count below 1 or above
    // "buy_season_event_token_limit" (default 100), or a price other than a positive
    // "season_event_token_price" (default 100).
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> BuySeasonEventToken(
        int32_t buyCount, int32_t price);
    // The offer granted under "season_gift_" + `location`.
    static std::shared_ptr<DataServices::API::Response::ClaimSeasonEventGift> ClaimSeasonEventGift(
        const OfferData& offerData, const std::string& location);

    // ---- alchemy ----
    // Today's luminous by heroes owned; ALCHEMY_ALREADY_RECEIVED_DAILY_LUMINOUS once taken.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ReceiveDailyLuminous();
    // Today's shop slot for its luminous: ALCHEMY_SHOP_ITEM_SOLD_OUT, ALCHEMY_NOT_ENOUGH_LUMINOUS; error 0
    // for a slot outside today's list. Marks the model and today's slot sold.
    static std::shared_ptr<BaseResponse> BuyAlchemyShopItem(AlchemyShopModel& model);
    // One / ten hero stones into 5 fragments each of a class drawn from the gameplay stream;
    // ALCHEMY_NOT_ENOUGH_HERO_STONE when fewer are held.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetCraftAlchemyFragment1();
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetCraftAlchemyFragment10();
    // `res_count` fragments of one class for the exchange ratio's times as many of another;
    // ALCHEMY_NOT_ENOUGH_FRAGMENT when fewer are held, error 0 for a count below 1.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ExchangeAlchemyFragment(
        HeroClass res_hero_class, HeroClass consume_hero_class, int32_t res_count);
    // The hero from fragments of its class (its rarity's need): ALCHEMY_NOT_ENOUGH_FRAGMENT first, then
    // HERO_ALREADY_UNLOCK for an owned hero; the new hero's row is stored and uploaded.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetCraftAlchemyHero(
        const HeroModel& heroModel);

    // ---- hero ----
    // The level-up check of any hero. An owned hero: the medal of its promotion row, its experience and,
    // below its level cap, the experience of the next level and whether hero material is held (33
    // without); at the cap, or when the hero-upgrade table has no row for the next level, error 36 and no
    // upgrade. A hero not owned: an Unlock status with the shards held against the unlock requirement,
    // upgradable when they reach it, else 35.
    static std::shared_ptr<HeroLevelUpStatus> CheckLevelUpStatus(const HeroModel& hero);
    // The evolve check: an owned hero needs the shards of its evolve count (39 at 5 stars, 35 when short);
    // a hero not owned is locked (37) and shows the unlock requirement.
    static std::shared_ptr<HeroEvolveStatus> CheckEvolveStatus(const HeroModel& hero);
    // Changes nothing and succeeds with every level field 0.
    static std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> LevelUpHero(
        const HeroModel& heroModel);
    // Adds `material_exp` to the owned hero's experience and raises its level while the experience reaches
    // the next level's requirement, up to its level cap (a missing requirement row ends the climb; the rest
    // stays as experience); the levels gained go to the common mastery points and the player level, and
    // `hero_material_consume` hero material is spent. Without experience nothing of that changes. The row,
    // the game data and both uploads land in one commit; the reply's exp_hero is the experience given.
    // Refused with the status's code unless it is LevelUp with can_upgrade; with 33 when less material is
    // held than consumed; with NO_PLAYER for a hero not owned or no game data; with SERVER_ERROR, changing
    // nothing, when the rows cannot be stored.
    static std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> LevelUp(
        const HeroLevelUpStatus& status, const HeroModel& hero, int32_t hero_material_consume,
        int32_t material_exp);
    // Creates the hero's row at level 1, promotion 1 for the unlock requirement in shards; the row, the
    // game data and both uploads land in one commit. Refused with the status's code unless it is an
    // Unlock status with can_upgrade; with 35 when fewer shards are held than required; with
    // HERO_ALREADY_UNLOCK for a hero owned already; with SERVER_ERROR, changing nothing, when the rows
    // cannot be stored.
    static std::shared_ptr<DataServices::API::Response::UnlockHeroResponse> UnlockHero(
        const HeroLevelUpStatus& status, const HeroModel& hero);
    // One promotion more for the status's need_shard shards, stored like the unlock. Refused with the
    // status's code without can_evolve; with 35 when fewer shards are held than needed; with NO_PLAYER
    // for a hero not owned.
    static std::shared_ptr<BaseResponse> Evolve(const HeroEvolveStatus& status, const HeroModel& hero);
    // Whether the evolve check allows any hero to evolve.
    static bool HasHeroEvolve();
    // The player levels `exp` reaches from `level` over the player-level rows, with the gold and ruby of
    // the rows passed; changes nothing.
    static LevelUpData CheckLevelUp(int32_t level, int64_t exp);

    // ---- gold stat upgrades and talents ----
    // Buys the stat's levels from `level` + 1 up to level + u_level (lowered to max_level when above 0 and
    // smaller), each at its own price, as far as the gold covers them. Refused, changing nothing, with
    // MAIN_UPGRADE_NOT_ENOUGH_GOLD when it covers none or a price is impossible; error 0 for no level or when
    // `level` is not the stored level of the stat (a stale card).
    static std::shared_ptr<DataServices::API::Response::MainUpgradeResponse> UpgradeMainStat(
        HeroMainStat stat, int32_t level, int32_t u_level, int32_t max_level);
    // The next talent draw: its number (the stored draw count + 1, at least 0), its price row, the rune it
    // needs from draw 10 on every fifth draw, the first refusal that applies (36 player level, 33 rune,
    // 32 gold) and the talent it would give (the price row's forced talent, else a random one, drawn anew
    // on every call). A number without a price row, or no talent left to give, cannot draw: error 0,
    // no talent.
    static UpgradeStatus CheckUpgradeStatus();
    // The talent a forced draw of `name` gives: its first level while the player has none of it (a random
    // talent when it has no first level), else its next level; null at its last level.
    static std::shared_ptr<DBUpgrade> GetForceUpgrade(const std::string& name);
    // The next level of a talent drawn uniformly (gameplay stream) among those not at their last level, a
    // talent not owned offering its first level; null when every talent is at its last level.
    static std::shared_ptr<DBUpgrade> GetNextRandomUpgrade();
    static std::shared_ptr<DBUpgrade> ForceRandomUpgrade();
    // Draws what `status` holds: raises the owned talent one level or adds it at level 1, takes the rune
    // and the gold, stores the draw count; the talent row, its upload and the game data commit together.
    // Refused with the status's code and the gold shortfall when it cannot draw, with error 0 when it was
    // drawn already; with SERVER_ERROR, changing nothing, when the row cannot be stored.
    static std::shared_ptr<DataServices::API::Response::UpgradeResponse> DoUpgrade(
        const UpgradeStatus& status);

    // ---- traits ----
    // Re-rolls the listed trait slots, the i-th trait drawn going to the i-th slot, for the price entry of
    // the number of slots kept (5 - listed) of `list_price`, or of the configured prices when it is empty;
    // empty rows or rates take the configured ones. Only re-caches the record. Refused, changing nothing,
    // with TRAIT_CHANGE_NULL without a slot; with error 0 for more than five slots, a price list without
    // that entry, or a draw that found no trait of its rank; with TRAIT_NOT_ENOUGH_MATERIAL when short.
    static std::shared_ptr<DataServices::API::Response::TraitSummonResponse> DoSummonTrait(
        const std::vector<int32_t>& list_index_change, const std::vector<std::shared_ptr<DBTrait>>& data,
        const std::vector<float>& list_rate, const std::vector<int32_t>& list_price);

    // ---- relics ----
    // Puts the relic in the class's slot of the current loadout; no check, only a re-cache.
    static void DoEquipRelic(RelicClass relicClass, const std::string& namecode);
    // The enhance check at the relic's stored level (1 when not owned): the class's enhance cost formula
    // ("fn_relic_enhance_cost_" + class, default 5 x 1.11^(level - 1)) rounded half to even; below the
    // model's level limit LevelUp (2500 when the material is short), at it Promotion with 2501. The forms
    // read the game data and the row themselves, or take them.
    static std::shared_ptr<RelicUpgradeStatus> CheckUpgradeRelic(const RelicModel& model);
    static std::shared_ptr<RelicUpgradeStatus> CheckUpgradeRelic(const RelicModel& model,
                                                                 const std::shared_ptr<DBRelic>& row);
    static std::shared_ptr<RelicUpgradeStatus> CheckUpgradeRelic(const std::shared_ptr<DBGameData>& gameData,
                                                                 const RelicModel& model,
                                                                 const std::shared_ptr<DBRelic>& row);
    // A relic not owned of the first class from Mask to Necklace that has one, drawn uniformly (gameplay
    // stream); "FULL" when those classes are complete. Core relics are never summoned.
    static std::string GetNextRelicSummon();
    // Owns the next relic at level 1 for the summon price, equipping it when its class's slot is empty.
    // Only re-caches the record. Refused with 2503 when every relic is summoned, with 2500 and the price
    // when the material is short.
    static std::shared_ptr<DataServices::API::Response::RelicSummonResponse> DoSummonRelic();
    // Stores level + 1 for the LevelUp status taken at `level` and its cost, when the material covers it.
    static void DoEnhanceRelic(const RelicUpgradeStatus& status, const std::string& namecode, int32_t level);

    // ---- castle research ----
    // Starts the research row of (type, level) for its research material, and schedules its reminder (a
    // failure there is logged; the start stands). Refused with error 0 while a research is stored (also one
    // past its time) and without the row, with NOT_ENOUGH_RUBY when the material is short.
    static std::shared_ptr<BaseResponse> DoResearch(const std::string& type, int32_t level);
    static void CheckLocalNotiResearch(int32_t minutes);
    // Finishes the research in progress at once for 10 rubies per whole minute left (nothing once its time
    // has run out) and records the quest-line progress. Error 0 when none is in progress; 26 when short.
    static std::shared_ptr<BaseResponse> DoSkipResearch();

    // ---- equipment ----
    // The shard levels of name-code gear, pets and skills: each enhance raises a level per 5 shards up to
    // 100 (refused at 100 with the family's limit code, and at a configured maximum below 100 likewise, so
    // it grants no level past it; short shards: error 0); a fuse at 100 keeps shards mod 5 and gives the
    // rest / 5 to the next row of the family's table, owned from level 1 (refused with error 0). Enhance
    // all walks the table in order, fusing what reaches 100, so a fuse feeds a later row of the same pass;
    // with nothing done it is refused with the family's shard code. They only re-cache the record.
    static std::shared_ptr<DataServices::API::Response::EnhanceEquipmentResponse> DoEnhanceEquipment(
        const std::string& name_code);
    static std::shared_ptr<DataServices::API::Response::EnhanceAllEquipmentResponse> DoEnhanceAllEquipment(
        EquipmentType type);
    static std::shared_ptr<DataServices::API::Response::FuseEquipmentResponse> DoFuseEquipment(
        EquipmentType type, const std::string& name_code);
    // Every row of the type with 5 shards or more fused in order; success 1 when one was, error 0 always.
    static std::shared_ptr<DataServices::API::Response::FuseEquipmentResponse> DoFuseAllEquipment(
        EquipmentType type);
    // The fusion notices stay off: false whatever the state.
    static bool CanFuseEquipment();
    // Whether the list holds three items of one name code and rarity that a fuse can raise.
    static bool CanFuseListEquipment(const std::vector<std::shared_ptr<EquipmentModel>>& list);
    // The per-item fuse: three distinct stored items of one name code and rarity (Legendary at most) become
    // the first of them one rarity higher at its level; the other two are deleted, an equipped slot that
    // held one of them then holds the raised item. The rows, the slots and their uploads commit together;
    // the reply's new_item (also in equipments) is the raised row. Anything else is refused with error 0.
    static std::shared_ptr<DataServices::API::Response::FuseResponse> DoFuse(
        const std::vector<std::shared_ptr<EquipmentModel>>& models);
    // The same over every full set of the items below Epic, in one commit; inside a name code and rarity
    // the equipped item and then the higher levels are kept first. Refused with error 0 without a set.
    static std::shared_ptr<DataServices::API::Response::FuseAllResponse> DoFuseAll();

    // Without can_upgrade the item upgrades answer the requirement's code; one taken at another level than
    // the stored item's answers 0. One level, or maxlevelup levels, priced from the stored level's rows in
    // gold and material of the item's type (7, 10 when short; 11 past the cap); one level also records the
    // equipment-level achievement. The row, the price and the uploads ("task_update_game_data",
    // "task_add_player_equipment_item") commit together (SERVER_ERROR, changing nothing, when that fails
    // or the item has no row).
    static std::shared_ptr<BaseResponse> DoUpgradeEquipment(const UpgradeEquipmentRequire& require,
                                                            EquipmentModel& model);
    static std::shared_ptr<BaseResponse> DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require,
                                                               EquipmentModel& model);
    // Refunds the gold and material of the levels below the item's and deletes its row: the refund, the
    // deletion and both uploads commit together. An item without a row refunds nothing (SERVER_ERROR).
    static std::shared_ptr<DataServices::API::Response::LevelDownResponse> DoLevelDown(EquipmentModel& model);

    // ---- gloves ----
    // The costs of the pair's enhance level and rarity: at enhance level 10 GLOVES_MAX_ENHANCE_LEVEL with
    // only the dismantle cost; GLOVES_NOT_ENOUGH_MATERIAL when the gloves material is short. Changes nothing.
    static std::shared_ptr<GlovesUpgradeStatus> CheckUpgradeGloves(const GlovesModel& model);
    // One level at the stored pair's cap and cost (2700 / 2701, also the status's); the reply's new view.
    static std::shared_ptr<DataServices::API::Response::EnhanceGlovesResponse> DoEnhanceGloves(
        const GlovesModel& model, const GlovesUpgradeStatus& status);
    // The pair's row deleted for the status's dismantle cost (resourceNeed); success 0 without a row. The
    // equipped link is left to the caller.
    static std::shared_ptr<BaseResponse> DoDismantleGloves(const GlovesModel& model,
                                                           const GlovesUpgradeStatus& status);
    // Every pair dismantled at its own cost, the equipped pair cleared, one deletion upload of all uids;
    // success 0 without gloves.
    static std::shared_ptr<BaseResponse> DoDismantleAllGloves();

    // ---- pets, skills and skins ----
    static std::shared_ptr<DataServices::API::Response::EnhancePetResponse> DoEnhancePet(
        const std::string& name_code);
    static std::shared_ptr<DataServices::API::Response::FusePetResponse> DoFusePet(
        const std::string& name_code);
    static std::shared_ptr<DataServices::API::Response::EnhanceAllPetResponse> DoEnhanceAllPet();
    static std::shared_ptr<DataServices::API::Response::EnhanceSkillResponse> DoEnhanceSkill(
        const std::string& name_code);
    static std::shared_ptr<DataServices::API::Response::FuseSkillResponse> DoFuseSkill(
        const std::string& name_code);
    static std::shared_ptr<DataServices::API::Response::EnhanceAllSkillResponse> DoEnhanceAllSkill();
    // Pays "skin_cost_" + rarity skin buttons for "skin_shard_" + rarity shards of the skin, granted under
    // "skin". Refused with error 0 when fewer buttons are held or the price or shard count is not
    // configured (never paying a negative price). Neither re-caches the record nor queues an upload.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> BuySkin(const DBSkin& skin);

    // ---- ads, achievements and the gold popup ----
    // Grants the offer under "watch_ad_reward" with the placement as "location" and counts the watched ad.
    static std::shared_ptr<DataServices::API::Response::WatchAdRewardResponse> WatchAdReward(
        const std::string& location, const OfferData& data);
    // `gold` for `ruby`, which must be the top-up's price of that gold (error 0 otherwise, nothing paid).
    static std::shared_ptr<DataServices::API::Response::BuyGoldPopupResponse> BuyGoldRubyPopup(int32_t ruby,
                                                                                               int32_t gold);
    // Counts the watched ad and adds a positive `gold` under "popup_buy_gold".
    static std::shared_ptr<DataServices::API::Response::BuyGoldPopupResponse> BuyGoldAdPopup(int32_t gold);
    // Grants the home offer's rubies at the stored player level ("home_ads_ruby"); `shown`, the popup's
    // figure, only goes to the log when it differs.
    static std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse> WatchAdsRuby(int32_t shown);
    // Grants the achievement's rewards under "achievement_" + its id and marks it complete; one received
    // before is refused with error 0.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ReceiveAchievement(
        const DBAchievement& dbAchievement);
    // The reward after an interstitial: granted under "inter_reward", logged as the event "inter_reward";
    // only the game data is uploaded unless the grant lists rows.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ReceiveInterReward(
        const OfferData& offerData, const std::string& location);
    // The ladder step `reward` (its `goal` the step the tap was for) for a rewarded ad "claim_ad_reward":
    // no ad unless it is the current step. Once the ad has paid, on the main thread, and only while the step
    // is still the current one, grants its rewards under "claim_ad_reward" (custom data "reward_id" and
    // "reward_goal"), raises the ladder step by one and saves the grant with its uploads. `done` gets the
    // reply once: success 1 with the grant, else a refusal with nothing changed (error 0 for an ad not
    // earned or a step no longer current).
    static void ClaimAdRewards(
        const DBAdRewards& reward,
        std::function<void(std::shared_ptr<DataServices::API::Response::BaseRewardResponse>)> done);

    // ---- daily and login rewards ----
    // The calendar claims grant their day's row and mark the day; a day claimed before, or a day without a
    // row, is refused with error 0. Only the weekly gift queues an upload, and the others only
    // when the grant lists rows.
    // The weekly gift: the row's rewards (twice with `x2`); marks its day and sets `last_day` to today's
    // midnight.
    static std::shared_ptr<DataServices::API::Response::ClaimDailyGiftResponse> ClaimDailyGift(
        const DBDailyGift& dailyGift, bool x2);
    // The "daily" row of the day in the week (day mod 7, 7 for 0), marked under that day in the week.
    static std::shared_ptr<DataServices::API::Response::ClaimDailyRewardResponse> ClaimDailyReward(
        int32_t day);
    // The "chest" row at day mod 10 (10 for 0; odd positions have none), marked under the day passed in.
    static std::shared_ptr<DataServices::API::Response::ClaimDailyRewardChestResponse> ClaimDailyRewardChest(
        int32_t day);
    static std::shared_ptr<DataServices::API::Response::ClaimLogin7DaysRewardResponse> ClaimLogin7DaysReward(
        int32_t day);

    // ---- battle pass and growth fund ----
    // A task's rewards under "battle_pass"; a task claimed before, or any task while no season runs, is
    // refused with error 0.
    static std::shared_ptr<DataServices::API::Response::ClaimBPTaskResponse> ClaimBPTask(
        const DBBattlePassTask& bpTask);
    // A level's box on the track (`BPRewardType` as int) under "battle_pass"; a level claimed on that
    // track is refused with error 0. Another track value grants nothing and answers success without data.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ClaimBPReward(
        const DBBattlePassReward& bpReward, int32_t type);
    // A pass bought with real money (`BPPurchaseType` as int): opens its box (a Plus pass also the Normal
    // pass's box), sets `bp_purchase`, raises the score level by level up to 10 (Normal) or 20 (Plus)
    // levels, stopping at the last, and adds the progress inside the old level back on top. The grant's
    // rows, the game data and the uploads (the purchase record's among them) commit in one transaction
    // before the answer. Another type, a missing offer row or an empty box (error 0), or a failed write
    // (SERVER_ERROR) answer a refusal and change nothing, so the store keeps the purchase pending.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> PurchaseBPPremium(
        int32_t type, const PurchaseItemData& data);
    // Raises the score to `tokenNext` for `price` ruby; the reply's grant holds only the raise as
    // `bp_token`. Refused with error 0 before anything is paid when the target is not above the current
    // score, the score cannot be raised (the battle pass locked, no season running), or `price` is not the
    // missing score times "bp_pass_pride" (default 2) truncated, at least 1; and with
    // RUBY_NOT_ENOUGH and the price minus the whole ruby held when short. `bp_reward` is not read.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ByPassBP(
        int32_t index, int32_t tokenNext, int32_t price,
        const std::shared_ptr<DBBattlePassReward>& bp_reward);
    // A fund level's track (`GrowthFundType` as int) under "growth_fund"; a track claimed before is refused
    // with error 0.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ClaimGFReward(
        const DBGrowthFund& dbGrowth, int32_t type);
    // A growth fund bought with real money: reports the purchase at the fund's configured price
    // ("growth_fund_iap_1_price" 4.99, "growth_fund_iap_2_price" 19.99; 4.99 for another product) and
    // commits the game data and the uploads, the purchase record's among them, in one transaction before
    // the answer, together with the fund's ownership ("growth_fund_purchase"). Grants no item. A failed
    // write answers SERVER_ERROR and changes nothing.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> PurchaseGFFund(
        const PurchaseItemData& data);

    // ---- shop ----
    // One card: pays the price in its unit (ruby 501, gold 507 with their shortfall; keys 508, counting the
    // opening), or counts the watched ad; chooses the box by the first-purchase and pity counters, grants it
    // under "shop" and stores the purchase row with the grant in one commit. A "Fuse" card without a
    // current fuse offer is refused with error 0 before anything is paid. A "Gold" card's gold is per mille
    // of the hourly patrol gold.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> BuyShopItem(
        const DBShopItem& item, const ShopSaleStatus& status, bool watchAds);
    // Ten units of the card for its alternate price: no opening counters, the pity box tested last on each
    // unit, the gold unscaled; the purchase row's code is "10_" + the card's.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> Buy10ShopItem(
        const DBShopItem& item, const ShopSaleStatus& status, bool watchAds);
    // Today's deal of the card for its ruby or gold price (other units cost nothing): counts the purchase
    // and grants the deal's reward under "shop". A deal listing no item is refused with error 0.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> BuyShopDailyItem(
        const DBShopItem& item, const ShopDailyStatus& status);
    // Opens the box once and grants it under `location`; queues only the game-data upload unless the grant
    // lists rows.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetRewardGacha(
        const std::string& gachaBox, const std::string& location);
    // A card bought with real money, once the store has charged for it: grants `offered` (what the flow
    // showed), else the card's fuse offer or one opening of its own box, under "shop", and commits it with
    // everything a store purchase changes (rulereplies::commitStorePurchase) before the task completes, so
    // success means the grant is durable and the store may be told the purchase is complete. A transaction
    // granted before answers success without a second grant. No offer, a "Fuse" card without an offer
    // (error 0) or a failed write completes with a refusal and changes nothing, so the store keeps the
    // purchase pending. Completed before it is returned.
    static engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>> PurchaseShopItem(
        const PurchaseItemData& data, const DBShopItem& item, const std::shared_ptr<OfferData>& offered);

    // ---- in-run rerolls and merchant ----
    // The perk choices paid in ruby answer RUBY_NOT_ENOUGH with the shortfall against the whole ruby held
    // (20 against 19.5 gives 1), changing nothing. The check spends nothing.
    static std::shared_ptr<BaseResponse> CheckRubyReroll(int32_t ruby_require);
    // Spend `ruby_require` rubies under "reroll" / "claim_all_perks" with the count, save and queue the
    // game-data upload; the perks are applied by the perk popup.
    static std::shared_ptr<BaseResponse> DoRerollRuby(int32_t count, int32_t ruby_require);
    static std::shared_ptr<BaseResponse> DoClaimAllPerksRuby(int32_t count, int32_t ruby_require);
    // Charges the good's price in its unit under "black_market" (gold 508, ruby 509 with the shortfall when
    // short; other units are free), then grants an equipment good (level 1 at the good's rarity) or a
    // material good (`count` of it) and stores the grant with its uploads (a good of another kind grants
    // nothing); a perk good only saves the game data. `price_reduce` is not applied. Success carries the
    // grant (none for a perk).
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> BuyMerchant(
        const MerchantData& merchantData, float price_reduce);

    // ---- flying box ----
    // The ruby box: "flying_box_Ruby_reward" ruby (500), granted under "flying_box_Ruby".
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetFlyingBoxRubyReward();
    // The gold box: the first one pays the current chapter's gold scale x 1,200, later ones the gold the
    // flying-box manager stored; refused with FLYING_BOX_GOLD_EMPTY when that is 0.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetFlyingBoxGoldReward();
    // The cooldown box: 15 more minutes of the cooldown buff, re-applied at once; a reply without data.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetFlyingBoxCooldownReward();

    // ---- mail ----
    // Grants the mail's gift under "mail" with "mail_id" once: the claim commits with it; a mail claimed
    // before, here or by the server's flag, is refused with error 0.
    static std::shared_ptr<DataServices::APIV2::Response::V2_MailReceiveRewardResponse> ReceiveMailReward(
        const DBMail& dbMail);

    // ---- grants ----
    // Applies every kind of the offer to the game data, kind by kind, under the source tag (the currency
    // increases carry `customData`), reports each increase to the asset tracking and returns what was given.
    // The new hero, equipment and gloves rows are only listed (the caller's grant commit stores them
    // and queues the uploads). The result's shard map is the offer's with the opened boxes' shards put
    // in (a box code replaces an earlier count of the same code), and its heroes are the offer's minus those
    // already owned (given as hero shards). An entry whose configuration is missing (a skin without a row,
    // gloves of a rarity without a kind) is skipped with a log line. Null without game data.
    static std::shared_ptr<BaseRewardData> GetReward(const OfferData& offer,
                                                     const std::shared_ptr<DBGameData>& gameData,
                                                     const std::string& source,
                                                     const OrderedMap<std::string, std::string>* customData);

    // ---- shard and summon rolls ----
    using ShardDict = OrderedMap<std::string, ShardEntry>;
    // Rarity and the running sum of the rates up to it, in the rate table's order.
    using RarityTable = std::vector<std::pair<ItemRarity, float>>;

    static constexpr const char* SUMMON_GEAR = "Gear";
    static constexpr const char* SUMMON_SKILL = "Skill";
    static constexpr const char* SUMMON_PET = "Pet";

    // The cumulative table of the summon rates of `level`; empty when the level has no summon row.
    static RarityTable GetCumulativeRates(int32_t level);
    // The first rarity whose running sum is at least r (a boundary goes to the lower rarity); none for an
    // empty table.
    static std::optional<ItemRarity> RarityAt(const RarityTable& table, float r);
    // r drawn uniformly from 0 to the total, both included (gameplay stream), then RarityAt.
    static std::optional<ItemRarity> RollRarity(const RarityTable& table);

    // A random code of the type (or skill, pet) and rarity, uniform over the configured rows (gameplay
    // stream); without a row the kind's fallback code; none (logged) when neither exists.
    static std::optional<std::string> GetRandomEquipmentShard(EquipmentType type, ItemRarity rarity);
    static std::optional<std::string> GetRandomSkillShard(ItemRarity rarity);
    static std::optional<std::string> GetRandomPetShard(ItemRarity rarity);

    // The shop summons: `count` draws at the summon level for `price` ruby. Refused with error 0 and no
    // change when `level` is not the stored summon level, `price` is neither 0 nor the configured price
    // of `count` draws ("summon_11_price", "summon_35_price"), or `price` is 0 and the player is not a
    // tester (GameUtils::IsTester; the testers' free pulls). Refused with RUBY_NOT_ENOUGH when less is
    // held (arming the ruby flying box, the only change), and with error 0 before anything is spent when
    // the level has no summon row. On success the shards are granted, the summon's total draws
    // and quest progress are counted, and the reply's data lists the shards. No upload is queued.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetSummonSkillShard(
        int32_t level, int32_t count, int32_t price);
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetSummonPetShard(int32_t level,
                                                                                              int32_t count,
                                                                                              int32_t price);
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetSummonEquipmentShardByType(
        EquipmentType type, int32_t level, int32_t count, int32_t price);
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> GetSummonAllTypeEquipemntShard(
        int32_t level, int32_t count, int32_t price);
    // The free pull of a watched ad: DBHelper::GetSummonAdsItemCount draws, the pull itself counted (12
    // the first time, at most 35), at the stored summon level, gear drawn as weapon or armor. Succeeds like
    // the shop summons and also raises the day's and the lifetime ad pulls of the type in the record the
    // pull saves. Refused with error 0, counting nothing, for Helmet or when the day's
    // "summon_ad_daily_count" (default 3) ad pulls of the type are used; otherwise as the shop summons.
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> SummonByAd(SummonType type);
    // `count` gear draws, weapon or armor each with one half, then pays a price above 0 ("summon_gear");
    // grants nothing: a price of 0 draws for a caller that grants the shards itself (the patrol). Empty,
    // paying nothing, when the level has no summon row, is not the stored gear level, or the price is
    // neither 0 nor the configured one for `count` draws or is more than is held.
    static ShardDict GetAllTypeEquipmentShard(int32_t level, int32_t count, int32_t price);
    // For each (rarity, n) with n of 1 or more, n draws of a uniformly chosen kind (weapon, armor, skill,
    // pet) at that rarity; grants and pays nothing.
    static ShardDict GetRandomShardAllType(const OrderedMap<ItemRarity, int32_t>& item_count);
    // Opens a summon box: `summon_count` draws over the flagged kinds at the player's summon levels, granted
    // under "summon_box_reward". Nothing is paid or counted; no flag set draws nothing.
    static std::shared_ptr<BaseRewardData> GetSummonBoxReward(int32_t summon_count, bool summon_weapon,
                                                              bool summon_armor, bool summon_skill,
                                                              bool summon_pet);
    // Grants entries of count 1 or more by kind (weapon and armor to equipment shards, skill, pet; other
    // kinds not), tracks each as "shard" under `location`, makes a new code owned at level 1 and re-caches
    // the record (the given one, else the cached one).
    static void GetRewardShard(const ShardDict& reward, const std::string& location,
                               const std::shared_ptr<DBGameData>& gameData);
    // Grant every entry as equipment / skill / pet shards whatever its kind, untracked.
    static void GetRewardShardEquipemnt(const ShardDict& reward);
    static void GetRewardShardSkill(const ShardDict& reward);
    static void GetRewardShardPet(const ShardDict& reward);

    // ---- rules the game server approves first ----
    // Sends the name check; once approved renames the local player, charges "name_change_ruby" from the
    // second change on, saves and queues the uploads of the game data and the name. Every answer carries a
    // reply. An approved change the ruby held cannot pay is refused with RUBY_NOT_ENOUGH and its shortfall,
    // changing nothing.
    static void CheckName(const std::string& token, const std::string& name,
                          Callback<DataServices::API::Response::ChangeNameResponse> callback);
    // Sends the claim with the stored token (none: answers (false, -1) at once, sending nothing); once
    // accepted grants the code's reward once per player and writes the grant's rows, the game data and the
    // received gift-code record with their uploads in one transaction before answering. A code already
    // received here answers GIFT_CODE_ALREADY_RECEIVE and grants nothing.
    static void RedeemGiftCode(const std::string& code,
                               Callback<DataServices::API::Response::RedeemGiftCodeResponse> callback);

    // A refusal of the reply type R naming the rule that is not built yet.
    template <class R>
    static std::shared_ptr<R> RuleNotBuilt(const char* rule) {
        logRuleNotBuilt(rule);
        auto reply = std::make_shared<R>();
        reply->success = 0;
        reply->error_code = RULE_NOT_BUILT;
        return reply;
    }

private:
    static void logRuleNotBuilt(const char* rule);
};
