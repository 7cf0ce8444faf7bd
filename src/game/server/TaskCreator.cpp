// Upload rows of every task kind, handed to the upload queue's CreateTask.
#include "game/server/TaskCreator.h"

#include "engine/tasks/Awaitables.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/DeleteEquipmentData.h"
#include "game/server/UpdateTaskMgr.h"

// Turns game changes into rows of the upload queue: each operation picks a task kind and a text
// payload, and everything ends in UpdateTaskMgr::CreateTask through AddOverride or AddIncrement.
// Override rows mostly carry a uid, a name or nothing, while increment rows mostly carry the
// record as JSON, written with the settings returned here. UpdateRewardRows fans one grant out
// into several rows. The Async forms run the same synchronous bodies on a worker thread and hold
// no state between calls.
JsonForm::WriteSettings TaskCreator::getSerializeTimeSettings() {
    JsonForm::WriteSettings settings;
    settings.unspecifiedZoneDateTimes = true;
    return settings;
}

// Suits kinds whose upload reads the current record, so data needs to say only which record is
// meant. A payload that must arrive exactly as it was at the call belongs in AddIncrement.
void TaskCreator::AddOverride(const char* name_code, const std::string& data) {
    UpdateTaskMgr::CreateTask(name_code, TaskConstant::TYPE_OVERRIDE, data);
}

void TaskCreator::AddIncrement(const char* name_code, const std::string& data) {
    UpdateTaskMgr::CreateTask(name_code, TaskConstant::TYPE_INCREMENT, data);
}

void TaskCreator::AddTaskCreatePlayer() {
    AddOverride(TaskConstant::TASK_CREATE_PLAYER, "");
}

void TaskCreator::AddTaskUpdatePlayerData(const OrderedMap<std::string, std::string>& data) {
    // Starting from an explicit object makes an empty map serialize as {} instead of null.
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : data)
        object[key] = value;
    // Indent -1 writes one compact line and non-ASCII text stays unescaped. The replace handler
    // swaps invalid UTF-8 bytes for U+FFFD; the default handler would throw and no row would be
    // queued.
    AddOverride(TaskConstant::TASK_UPDATE_PLAYER_DATA,
                object.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

void TaskCreator::AddTaskUpdateGameData() {
    AddOverride(TaskConstant::TASK_UPDATE_GAME_DATA, "");
}

void TaskCreator::AddTaskUpdateHeroId(const std::string& heroUid) {
    AddOverride(TaskConstant::TASK_UPDATE_HERO_ID, heroUid);
}

void TaskCreator::AddTaskUpdatePlayerEquipment() {
    AddOverride(TaskConstant::TASK_UPDATE_PLAYER_EQUIPMENT, "");
}

void TaskCreator::AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem& item) {
    // Only the uid travels, so later changes to the item need no new payload. An absent uid is
    // passed on as an empty string.
    AddOverride(TaskConstant::TASK_ADD_PLAYER_EQUIPMENT_ITEM, item.uid.value_or(""));
}

void TaskCreator::AddTaskUpdatePlayerGlovesItem(const DBPlayerGloves& gloves) {
    AddOverride(TaskConstant::TASK_UPDATE_PLAYER_GLOVES_ITEM, gloves.uid.value_or(""));
}

void TaskCreator::AddTaskPlayerUpgrade(const DBPlayerUpgrade& upgrade) {
    AddOverride(TaskConstant::TASK_UPDATE_PLAYER_UPGRADE, upgrade.upgrade_name.value_or(""));
}

void TaskCreator::AddDeleteEquipmentItems(const std::vector<std::string>& uids) {
    // The whole list becomes one row: three uids give one row naming three items, and an empty
    // list still queues a row.
    AddIncrement(TaskConstant::TASK_DELETE_PLAYER_EQUIPMENT_ITEM, Serialize(DeleteEquipmentData{uids}));
}

void TaskCreator::AddDeleteGlovesItems(const std::vector<std::string>& uids) {
    // Shares the payload type of the equipment deletion, so the task kind alone tells the two
    // apart.
    AddIncrement(TaskConstant::TASK_DELETE_PLAYER_GLOVES_ITEM, Serialize(DeleteEquipmentData{uids}));
}

void TaskCreator::AddTaskAddGlovesItems(const std::string& glovesUid) {
    // The payload is the bare uid, not JSON, unlike the other increment rows built here.
    AddIncrement(TaskConstant::TASK_ADD_PLAYER_GLOVES_ITEM, glovesUid);
}

void TaskCreator::AddTaskAddShopItem(const DBPlayerShopItem& item) {
    AddIncrement(TaskConstant::TASK_ADD_SHOP_ITEM, Serialize(item));
}

void TaskCreator::AddTaskAddOfferItem(const DBPlayerOffer& offer) {
    AddIncrement(TaskConstant::TASK_ADD_OFFER_ITEM, Serialize(offer));
}

void TaskCreator::AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode) {
    AddIncrement(TaskConstant::TASK_UPDATE_PLAYER_GIFT_CODE, Serialize(giftCode));
}

void TaskCreator::AddTaskUpdateStamina(const DBPlayerStamina& stamina) {
    AddIncrement(TaskConstant::TASK_UPDATE_STAMINA, Serialize(stamina));
}

void TaskCreator::AddTaskUpdateEndlessScore(const DBLeaderBoardUser& endlessScore) {
    AddIncrement(TaskConstant::TASK_UPDATE_ENDLESS_SCORE, Serialize(endlessScore));
}

// Null queues nothing at all, whereas a grant without items still queues the game data row.
void TaskCreator::UpdateReward(const BaseRewardData* reward) {
    if (reward == nullptr) return;
    UpdateRewardRows(*reward, false);
}

void TaskCreator::UpdateRewardRows(const BaseRewardData& reward, bool glovesAsUpdate) {
    // Queued first and without a condition. For example, a grant with two equipment entries, one
    // of them null, one gloves item and no hero list gives three rows: game data, equipment,
    // gloves.
    AddTaskUpdateGameData();
    for (const auto& item : reward.equipments)
        if (item) AddTaskUpdatePlayerEquipmentItem(*item);
    for (const auto& gloves : reward.gloves) {
        if (!gloves) continue;
        // The two branches differ in row type as well as kind: an override update for
        // UpdateRewardAsync, an increment add for UpdateReward.
        if (glovesAsUpdate)
            AddTaskUpdatePlayerGlovesItem(*gloves);
        else
            AddTaskAddGlovesItems(gloves->uid.value_or(""));
    }
    // The hero list itself may be absent, so it is tested before it is dereferenced, and then each
    // entry is tested too.
    if (reward.unlock_heros)
        for (const auto& hero : *reward.unlock_heros)
            if (hero) AddTaskUpdateHeroId(hero->uid.value_or(""));
}

// ---- asynchronous forms: each body owns copies of its arguments, since the caller's task may end first ----

engine::Task<void> TaskCreator::AddTaskUpdatePlayerEquipmentAsync() {
    auto body = [] { AddTaskUpdatePlayerEquipment(); };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::AddTaskUpdatePlayerEquipmentItemAsync(
    std::shared_ptr<const DBPlayerEquipmentItem> item) {
    // Capturing the shared_ptr by value keeps the record alive until the worker has read it. The
    // record is shared, not copied, so the worker sees its contents as they are when the body
    // runs. A null item still makes the trip to the worker but queues no row.
    auto body = [item] {
        if (item) AddTaskUpdatePlayerEquipmentItem(*item);
    };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::AddTaskUpdatePlayerGlovesItemAsync(
    std::shared_ptr<const DBPlayerGloves> gloves) {
    auto body = [gloves] {
        if (gloves) AddTaskUpdatePlayerGlovesItem(*gloves);
    };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::AddDeleteEquipmentItemsAsync(std::vector<std::string> uids) {
    // The list is taken by value and captured by value; a reference could dangle once the
    // coroutine suspends and the caller moves on.
    auto body = [uids] { AddDeleteEquipmentItems(uids); };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::AddDeleteGlovesItemsAsync(std::vector<std::string> uids) {
    auto body = [uids] { AddDeleteGlovesItems(uids); };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::AddTaskAddGlovesItemsAsync(std::string glovesUid) {
    auto body = [glovesUid] { AddTaskAddGlovesItems(glovesUid); };
    co_await engine::runOnWorker(body);
}

engine::Task<void> TaskCreator::UpdateRewardAsync(std::shared_ptr<const BaseRewardData> reward) {
    auto body = [reward] {
        // Passes true, so gloves go out as updates here, and tests for null itself because it
        // bypasses UpdateReward.
        if (reward) UpdateRewardRows(*reward, true);
    };
    co_await engine::runOnWorker(body);
}
