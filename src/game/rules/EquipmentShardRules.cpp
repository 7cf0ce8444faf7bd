// The shard enhance and fuse rules of name-code gear, and the fusion queries of the gear screens.
#include <memory>
#include <string>
#include <vector>

#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/ShardEnhance.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

// Wraps the shard operations of shardenhance for equipment and shapes their results into the
// replies the game expects. Each action first takes the current game data and refuses with
// NO_PLAYER when there is none, then passes that data and an equipment family to shardenhance,
// which decides whether the step succeeds. The single actions report one name code, while the bulk
// ones turn a whole pass into lists. No shard is counted and no price is checked here, so a change
// to those conditions belongs in shardenhance.
std::shared_ptr<EnhanceEquipmentResponse> OfflineLogic::DoEnhanceEquipment(const std::string& name_code) {
    auto gameData = currentGameData("DoEnhanceEquipment");
    if (!gameData) return refused<EnhanceEquipmentResponse>(ErrorCode::NO_PLAYER);
    // The type only chooses the chain, which a single enhance does not walk.
    const auto enhanced =
        shardenhance::Enhance(shardenhance::EquipmentFamily(EquipmentType::weapon), gameData, name_code);
    // The error code chosen by shardenhance goes to the caller unchanged.
    if (!enhanced.ok) return refused<EnhanceEquipmentResponse>(enhanced.errorCode);
    auto reply = succeeded<EnhanceEquipmentResponse>();
    // The entry is keyed by the name code and holds the state before the enhance first, then the
    // state after it.
    reply->list_enhance.set(name_code, {enhanced.before, enhanced.after});
    return reply;
}

std::shared_ptr<EnhanceAllEquipmentResponse> OfflineLogic::DoEnhanceAllEquipment(EquipmentType type) {
    auto gameData = currentGameData("DoEnhanceAllEquipment");
    if (!gameData) return refused<EnhanceAllEquipmentResponse>(ErrorCode::NO_PLAYER);
    const auto pass = shardenhance::EnhanceAll(shardenhance::EquipmentFamily(type), gameData);
    auto reply = pass.any() ? succeeded<EnhanceAllEquipmentResponse>()
                            : refused<EnhanceAllEquipmentResponse>(ErrorCode::EQUIPMENT_NOT_ENOUGH_SHARD);
    // Both lists are filled on a refusal too, so the caller receives the outcome of the pass
    // whichever way it went.
    reply->list_enhance = pass.enhanced;
    // The member pointer selects which list of the fuse result receives the fused name codes;
    // DoFuseAllEquipment passes the same one.
    reply->fuse_data = shardenhance::FuseResultOf(pass, &FuseEquipmentResultResponse::fused_equipment);
    return reply;
}

std::shared_ptr<FuseEquipmentResponse> OfflineLogic::DoFuseEquipment(EquipmentType type,
                                                                     const std::string& name_code) {
    auto gameData = currentGameData("DoFuseEquipment");
    if (!gameData) return refused<FuseEquipmentResponse>(ErrorCode::NO_PLAYER);
    const auto fused = shardenhance::Fuse(shardenhance::EquipmentFamily(type), gameData, name_code);
    // A failed fuse is refused with code 0, not with a code taken from the result.
    if (!fused.ok) return refused<FuseEquipmentResponse>(0);
    auto reply = succeeded<FuseEquipmentResponse>();
    reply->data = std::make_shared<FuseEquipmentResultResponse>();
    reply->data->fused_equipment = std::vector<std::string>{name_code};
    // The reward is keyed by the item the fuse leads to, not by the one consumed, with the amount
    // given as its value.
    reply->data->reward.set(fused.next, fused.given);
    return reply;
}

std::shared_ptr<FuseEquipmentResponse> OfflineLogic::DoFuseAllEquipment(EquipmentType type) {
    auto gameData = currentGameData("DoFuseAllEquipment");
    if (!gameData) return refused<FuseEquipmentResponse>(ErrorCode::NO_PLAYER);
    const auto pass = shardenhance::FuseAll(shardenhance::EquipmentFamily(type), gameData);
    // One fused item is enough for success; an empty list makes the reply a refusal, which still
    // carries its data.
    auto reply = pass.fused.empty() ? refused<FuseEquipmentResponse>(0) : succeeded<FuseEquipmentResponse>();
    reply->data = shardenhance::FuseResultOf(pass, &FuseEquipmentResultResponse::fused_equipment);
    return reply;
}

bool OfflineLogic::CanFuseEquipment() {
    return false;
}
