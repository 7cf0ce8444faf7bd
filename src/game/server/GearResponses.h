// Reply records of the gear, pet, skill, gloves, talent, hero, relic, trait and revive rules.
//
// Gloves and trait models are declared by subsystems not built yet; until they are, those members keep the
// JSON they came as.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

// For each name code enhanced: (level before, level after).
using EnhanceList = OrderedMap<std::string, std::pair<int32_t, int32_t>>;

// The result of one shard fuse, used in two places: as the payload of FuseEquipmentResponse and,
// through a shared pointer, as fuse_data in EnhanceAllEquipmentResponse. A change to its fields
// therefore shows in both replies.
struct FuseEquipmentResultResponse {
    // Optional, so an absent list stays distinct from a present but empty one; test it before
    // reading.
    std::optional<std::vector<std::string>> fused_equipment;
    OrderedMap<std::string, int32_t> reward;  // next item in the ladder -> shards gained

    static const RecordFields<FuseEquipmentResultResponse>& fields();
};

// Kept as its own type rather than an alias because the name of its list member, fused_pet, is
// part of the data.
struct FusePetResultResponse {
    std::optional<std::vector<std::string>> fused_pet;
    OrderedMap<std::string, int32_t> reward;

    static const RecordFields<FusePetResultResponse>& fields();
};

// The skill form; reward has the same key and value types as in the other two, an item name to a
// shard count.
struct FuseSkillResultResponse {
    std::optional<std::vector<std::string>> fused_skill;
    OrderedMap<std::string, int32_t> reward;

    static const RecordFields<FuseSkillResultResponse>& fields();
};

// An enhance reply of one kind.
template <class R>
const RecordFields<R>& enhanceReplyFields() {
    // The template keyword is required because RecordFields<R> depends on R; without it the <
    // after inherit would be parsed as a comparison. Any R used here must derive from BaseResponse
    // and have a member named list_enhance.
    static const auto list =
        RecordFields<R>::plain().template inherit<BaseResponse>().field("list_enhance", &R::list_enhance);
    return list;
}

// Used with enhanceReplyFields, which finds list_enhance by name, so renaming the member in one of
// the three structs breaks that struct's instantiation at compile time.
struct EnhanceEquipmentResponse : BaseResponse {
    // A piece raised from level 3 to level 7 is held under its name code as the pair (3, 7), a
    // gain of 4 levels.
    EnhanceList list_enhance;
    static const RecordFields<EnhanceEquipmentResponse>& fields();
};
struct EnhancePetResponse : BaseResponse {
    EnhanceList list_enhance;
    static const RecordFields<EnhancePetResponse>& fields();
};
struct EnhanceSkillResponse : BaseResponse {
    EnhanceList list_enhance;
    static const RecordFields<EnhanceSkillResponse>& fields();
};

// Enhance-all of one kind, with the shard fuses done on the way.
template <class Fuse>
struct EnhanceAllReply : BaseResponse {
    // A shared pointer, so it can be null; check it before reading the fuse result. The list below
    // it is a value and is at worst empty.
    std::shared_ptr<Fuse> fuse_data;
    EnhanceList list_enhance;
};

// Expects R to derive from an EnhanceAllReply, which provides both members; the static list is
// again one per R.
template <class R>
const RecordFields<R>& enhanceAllReplyFields() {
    static const auto list = RecordFields<R>::plain()
                                 .template inherit<BaseResponse>()
                                 .field("fuse_data", &R::fuse_data)
                                 .field("list_enhance", &R::list_enhance);
    return list;
}

// Adds no data to its base. It exists to fix the fuse result type and to give the reply a fields
// function of its own.
struct EnhanceAllEquipmentResponse : EnhanceAllReply<FuseEquipmentResultResponse> {
    static const RecordFields<EnhanceAllEquipmentResponse>& fields();
};
struct EnhanceAllPetResponse : EnhanceAllReply<FusePetResultResponse> {
    static const RecordFields<EnhanceAllPetResponse>& fields();
};
struct EnhanceAllSkillResponse : EnhanceAllReply<FuseSkillResultResponse> {
    static const RecordFields<EnhanceAllSkillResponse>& fields();
};

// Takes its payload from DataReply, so the struct itself only names the type and its field list.
struct FuseEquipmentResponse : DataReply<FuseEquipmentResultResponse> {
    static const RecordFields<FuseEquipmentResponse>& fields();
};
struct FusePetResponse : DataReply<FusePetResultResponse> {
    static const RecordFields<FusePetResponse>& fields() { return dataReplyFields<FusePetResponse>(); }
};
struct FuseSkillResponse : DataReply<FuseSkillResultResponse> {
    static const RecordFields<FuseSkillResponse>& fields() { return dataReplyFields<FuseSkillResponse>(); }
};

struct EnhanceGlovesResponse : BaseResponse {
    // Held as ordered JSON without a typed model, so reading it does not check the inner members;
    // code that uses them has to do so.
    std::optional<OrderedJson> res_gloves;  // the gloves model after the change

    static const RecordFields<EnhanceGlovesResponse>& fields();
};

// The payload of UpgradeResponse. The pointer is null in a default-built record.
struct UpgradeData {
    std::shared_ptr<DBPlayerUpgrade> player_upgrade;

    static const RecordFields<UpgradeData>& fields();
};
struct UpgradeResponse : DataReply<UpgradeData> {
    static const RecordFields<UpgradeResponse>& fields() { return dataReplyFields<UpgradeResponse>(); }
};

// Unlike UpgradeResponse, this reply carries its values directly beside the BaseResponse members
// instead of in a payload.
struct MainUpgradeResponse : BaseResponse {
    int32_t current_level = 0;
    double stat_value = 0;

    static const RecordFields<MainUpgradeResponse>& fields();
};

// The levels are absolute values, not a gain: 4 before and 6 after means two levels were won.
struct LevelUpHeroResponse : BaseResponse {
    int32_t level_before = 0;
    int32_t level_after = 0;
    int32_t hero_material_spent = 0;
    int32_t exp_hero = 0;

    static const RecordFields<LevelUpHeroResponse>& fields();
};

// The hero record is held by shared pointer, so holders of copies of this payload see the same
// DBPlayerHero object.
struct UnlockHeroData {
    std::shared_ptr<DBPlayerHero> player_hero;

    static const RecordFields<UnlockHeroData>& fields();
};
struct UnlockHeroResponse : DataReply<UnlockHeroData> {
    static const RecordFields<UnlockHeroResponse>& fields() { return dataReplyFields<UnlockHeroResponse>(); }
};

// material_require is a double here and in the trait reply, whereas hero_material_spent in the
// hero reply is an int32_t; converting between them can drop a fraction.
struct RelicSummonResponse : BaseResponse {
    std::optional<std::string> namecode;
    double material_require = 0;

    static const RecordFields<RelicSummonResponse>& fields();
};

struct TraitSummonResponse : BaseResponse {
    // Keyed by slot index instead of being a plain list, so the slots present need not be
    // consecutive.
    OrderedMap<int32_t, OrderedJson> list_summon;  // trait slot index -> the trait model rolled
    double material_require = 0;

    static const RecordFields<TraitSummonResponse>& fields();
};

// A local rule's game_data is the cached record itself.
struct UsingReviveData {
    // Because the pointer shares the cached record, a change made through it is seen by the
    // cache's other users too; copy the record first if a snapshot is needed.
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<UsingReviveData>& fields();
};
struct UsingReviveResponse : DataReply<UsingReviveData> {
    static const RecordFields<UsingReviveResponse>& fields();
};

}  // namespace DataServices::API::Response
