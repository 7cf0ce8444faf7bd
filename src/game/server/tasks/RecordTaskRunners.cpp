// Uploads of the current local record behind a row's key.
#include "game/server/tasks/RecordTaskRunners.h"

#include "game/database/JsonForm.h"
#include "game/server/TaskCreator.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/server/tasks/UploadCalls.h"

namespace {

// The record as the row payloads are written; none for an absent record.
template <class R>
std::optional<std::string> bodyOf(const std::shared_ptr<R>& record) {
    // An empty result means there is nothing to send, which differs from a body of empty text.
    if (!record) return std::nullopt;
    return JsonForm::ToText(*record, TaskCreator::getSerializeTimeSettings());
}

}  // namespace

void TaskUpdateHeroId::Run() {
    // The lookup goes in as a lambda, so SendLookedUp decides when the record is read. With no
    // hero lookup installed, callOr gives null and bodyOf turns that into no body.
    SendLookedUp(&APIService::V2_UpdateHero,
                 [this] { return bodyOf(UploadCalls::PlayerHeroById.callOr(nullptr, Data())); });
}

void TaskUpdatePlayerEquipment::Run() {
    // The row's data is not used: the set is found through the current player's id.
    SendLookedUp(&APIService::V2_UpdatePlayerEquipment,
                 [] { return bodyOf(DBHelper::GetPlayerEquipment()); });
}

void TaskUpdatePlayerEquipmentItem::Run() {
    SendLookedUp(&APIService::V2_AddEquipmentItem,
                 [this] { return bodyOf(DBHelper::GetDBPlayerEquipmentFromDB(Data())); });
}

void TaskUpdatePlayerUpgrade::Run() {
    // The key here is an upgrade name, not a uid.
    SendLookedUp(&APIService::V2_AddPlayerUpgrade,
                 [this] { return bodyOf(DBHelper::GetPlayerUpgrade(Data())); });
}

void TaskUpdatePlayerGloves::Run() {
    SendLookedUp(&APIService::V2_UpdatePlayerGloves,
                 [this] { return bodyOf(UploadCalls::PlayerGlovesByUid.callOr(nullptr, Data())); });
}

void TaskAddPlayerGlovesItem::Run() {
    // The same lookup as in TaskUpdatePlayerGloves; only the endpoint differs.
    SendLookedUp(&APIService::V2_AddGlovesItem,
                 [this] { return bodyOf(UploadCalls::PlayerGlovesByUid.callOr(nullptr, Data())); });
}
