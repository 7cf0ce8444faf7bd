// Uploads of rows that carry their payload.
#include "game/server/tasks/DataTaskRunners.h"

// Each Run hands the pointer to one APIService method to the inherited SendData, so these runners
// differ in their endpoint alone. Updates, additions and deletions all take this same path, and
// none builds a body here.
void TaskUpdatePlayerData::Run() {
    SendData(&APIService::V2_UpdatePlayerData);
}

void TaskAddShopItem::Run() {
    SendData(&APIService::V2_AddShopItem);
}

void TaskAddOfferItem::Run() {
    SendData(&APIService::V2_AddOfferItem);
}

void TaskDeleteEquipment::Run() {
    SendData(&APIService::V2_DeleteEquipmentItems);
}

void TaskDeletePlayerGlovesItem::Run() {
    SendData(&APIService::V2_DeleteGlovesItems);
}

void TaskUpdateStamina::Run() {
    SendData(&APIService::V2_UpdateStamina);
}

void TaskUpdateEndlessScore::Run() {
    SendData(&APIService::V2_UpdateEndlessScore);
}

void TaskUpdatePurchaseReward::Run() {
    SendData(&APIService::V2_AddPurchaseReward);
}
