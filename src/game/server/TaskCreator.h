// The one door through which the game asks for an upload: each operation turns its argument into an upload
// row of its kind. Nothing is sent here; the upload queue sends the rows later, oldest first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/database/JsonForm.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/TaskConstant.h"

struct BaseRewardData;
struct DBLeaderBoardUser;
struct DBPlayerEquipmentItem;
struct DBPlayerGiftCode;
struct DBPlayerGloves;
struct DBPlayerOffer;
struct DBPlayerShopItem;
struct DBPlayerStamina;
struct DBPlayerUpgrade;

class TaskCreator {
public:
    // The writer settings of every JSON row payload: the defaults, with date-times in the form without zone.
    static JsonForm::WriteSettings getSerializeTimeSettings();

    // ---- "override": one pending row per thing; the upload reads the thing's current record ----
    static void AddTaskCreatePlayer();
    static void AddTaskUpdatePlayerData(const OrderedMap<std::string, std::string>& data);
    static void AddTaskUpdateGameData();
    static void AddTaskUpdateHeroId(const std::string& heroUid);
    static void AddTaskUpdatePlayerEquipment();
    static void AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem& item);
    static void AddTaskUpdatePlayerGlovesItem(const DBPlayerGloves& gloves);
    static void AddTaskPlayerUpgrade(const DBPlayerUpgrade& upgrade);

    // ---- "increment": every call its own row with its own payload ----
    static void AddDeleteEquipmentItems(const std::vector<std::string>& uids);
    static void AddDeleteGlovesItems(const std::vector<std::string>& uids);
    static void AddTaskAddGlovesItems(const std::string& glovesUid);
    static void AddTaskAddShopItem(const DBPlayerShopItem& item);
    static void AddTaskAddOfferItem(const DBPlayerOffer& offer);
    static void AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode);
    static void AddTaskUpdateStamina(const DBPlayerStamina& stamina);
    static void AddTaskUpdateEndlessScore(const DBLeaderBoardUser& endlessScore);
    // The shop's PurchaseRewardData; any record with a field list is uploaded whole as its JSON.
    template <HasFieldList PurchaseReward>
    static void AddTaskUpdatePurchaseReward(const PurchaseReward& reward) {
        AddIncrement(TaskConstant::TASK_UPDATE_PURCHASE_REWARD, Serialize(reward));
    }

    // The uploads of a grant, in this order: game data, each equipment item, each gloves item (as an add),
    // each unlocked hero. Nothing for an absent grant.
    static void UpdateReward(const BaseRewardData* reward);

    // The same bodies on a worker thread; each task completes on the main thread once the rows are written,
    // or with the body's failure. UpdateRewardAsync queues gloves as override updates instead of adds.
    static engine::Task<void> AddTaskUpdatePlayerEquipmentAsync();
    static engine::Task<void> AddTaskUpdatePlayerEquipmentItemAsync(
        std::shared_ptr<const DBPlayerEquipmentItem> item);
    static engine::Task<void> AddTaskUpdatePlayerGlovesItemAsync(
        std::shared_ptr<const DBPlayerGloves> gloves);
    static engine::Task<void> AddDeleteEquipmentItemsAsync(std::vector<std::string> uids);
    static engine::Task<void> AddDeleteGlovesItemsAsync(std::vector<std::string> uids);
    static engine::Task<void> AddTaskAddGlovesItemsAsync(std::string glovesUid);
    static engine::Task<void> UpdateRewardAsync(std::shared_ptr<const BaseRewardData> reward);

private:
    template <class R>
    static std::string Serialize(const R& record) {
        return JsonForm::ToText(record, getSerializeTimeSettings());
    }
    static void AddOverride(const char* name_code, const std::string& data);
    static void AddIncrement(const char* name_code, const std::string& data);
    static void UpdateRewardRows(const BaseRewardData& reward, bool glovesAsUpdate);
};
