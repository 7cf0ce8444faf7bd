// The field lists of the records declared in GearResponses.h.
#include "game/server/GearResponses.h"

namespace DataServices::API::Response {

// Builds the field list on the first call as a function-local static, so its initialisation runs
// once even with several threads, and later calls return a reference to the same object. Each
// field call ties a name to a member pointer; a renamed member needs its pointer changed here,
// while the name text stays as the reply data spells it. The record has no BaseResponse part,
// hence no inherit: it is the payload carried inside a fuse reply or as the fuse_data of an
// enhance-all reply.
const RecordFields<FuseEquipmentResultResponse>& FuseEquipmentResultResponse::fields() {
    static const auto list = RecordFields<FuseEquipmentResultResponse>::plain()
                                 .field("fused_equipment", &FuseEquipmentResultResponse::fused_equipment)
                                 .field("reward", &FuseEquipmentResultResponse::reward);
    return list;
}

// Differs from the equipment list only in the first name, fused_pet; reward keeps the same name in
// the three fuse results, so a reader has to know the kind from the record type.
const RecordFields<FusePetResultResponse>& FusePetResultResponse::fields() {
    static const auto list = RecordFields<FusePetResultResponse>::plain()
                                 .field("fused_pet", &FusePetResultResponse::fused_pet)
                                 .field("reward", &FusePetResultResponse::reward);
    return list;
}

// Same shape again with fused_skill. The three lists stay separate because each member pointer
// belongs to its own struct.
const RecordFields<FuseSkillResultResponse>& FuseSkillResultResponse::fields() {
    static const auto list = RecordFields<FuseSkillResultResponse>::plain()
                                 .field("fused_skill", &FuseSkillResultResponse::fused_skill)
                                 .field("reward", &FuseSkillResultResponse::reward);
    return list;
}

// The shared template holds one static list per reply type, so the equipment, pet and skill
// replies get separate lists although the names in them are identical.
const RecordFields<EnhanceEquipmentResponse>& EnhanceEquipmentResponse::fields() {
    return enhanceReplyFields<EnhanceEquipmentResponse>();
}

const RecordFields<EnhancePetResponse>& EnhancePetResponse::fields() {
    return enhanceReplyFields<EnhancePetResponse>();
}

const RecordFields<EnhanceSkillResponse>& EnhanceSkillResponse::fields() {
    return enhanceReplyFields<EnhanceSkillResponse>();
}

// fuse_data and list_enhance are declared in the EnhanceAllReply base, so the member pointers the
// template takes have that base as their class, not this struct.
const RecordFields<EnhanceAllEquipmentResponse>& EnhanceAllEquipmentResponse::fields() {
    return enhanceAllReplyFields<EnhanceAllEquipmentResponse>();
}

const RecordFields<EnhanceAllPetResponse>& EnhanceAllPetResponse::fields() {
    return enhanceAllReplyFields<EnhanceAllPetResponse>();
}

const RecordFields<EnhanceAllSkillResponse>& EnhanceAllSkillResponse::fields() {
    return enhanceAllReplyFields<EnhanceAllSkillResponse>();
}

// Defined here while the pet and skill counterparts are inline in the header; the result is
// obtained the same way, through dataReplyFields.
const RecordFields<FuseEquipmentResponse>& FuseEquipmentResponse::fields() {
    return dataReplyFields<FuseEquipmentResponse>();
}

// inherit brings in the fields of BaseResponse, so only the member this reply adds is named here.
const RecordFields<EnhanceGlovesResponse>& EnhanceGlovesResponse::fields() {
    static const auto list = RecordFields<EnhanceGlovesResponse>::plain().inherit<BaseResponse>().field(
        "res_gloves", &EnhanceGlovesResponse::res_gloves);
    return list;
}

// A bare payload without the BaseResponse fields; UpgradeResponse wraps it and supplies those.
const RecordFields<UpgradeData>& UpgradeData::fields() {
    static const auto list =
        RecordFields<UpgradeData>::plain().field("player_upgrade", &UpgradeData::player_upgrade);
    return list;
}

// Both members are plain numbers starting at 0, so a default-built record cannot tell a value that
// was not set from a real 0.
const RecordFields<MainUpgradeResponse>& MainUpgradeResponse::fields() {
    static const auto list = RecordFields<MainUpgradeResponse>::plain()
                                 .inherit<BaseResponse>()
                                 .field("current_level", &MainUpgradeResponse::current_level)
                                 .field("stat_value", &MainUpgradeResponse::stat_value);
    return list;
}

const RecordFields<LevelUpHeroResponse>& LevelUpHeroResponse::fields() {
    static const auto list = RecordFields<LevelUpHeroResponse>::plain()
                                 .inherit<BaseResponse>()
                                 .field("level_before", &LevelUpHeroResponse::level_before)
                                 .field("level_after", &LevelUpHeroResponse::level_after)
                                 .field("hero_material_spent", &LevelUpHeroResponse::hero_material_spent)
                                 .field("exp_hero", &LevelUpHeroResponse::exp_hero);
    return list;
}

const RecordFields<UnlockHeroData>& UnlockHeroData::fields() {
    static const auto list =
        RecordFields<UnlockHeroData>::plain().field("player_hero", &UnlockHeroData::player_hero);
    return list;
}

// namecode is optional, so a reply can carry a material_require and still have no relic name.
const RecordFields<RelicSummonResponse>& RelicSummonResponse::fields() {
    static const auto list = RecordFields<RelicSummonResponse>::plain()
                                 .inherit<BaseResponse>()
                                 .field("namecode", &RelicSummonResponse::namecode)
                                 .field("material_require", &RelicSummonResponse::material_require);
    return list;
}

// Shares the name material_require with the relic reply, but list_summon holds several results
// keyed by slot, where the relic reply has a single name.
const RecordFields<TraitSummonResponse>& TraitSummonResponse::fields() {
    static const auto list = RecordFields<TraitSummonResponse>::plain()
                                 .inherit<BaseResponse>()
                                 .field("list_summon", &TraitSummonResponse::list_summon)
                                 .field("material_require", &TraitSummonResponse::material_require);
    return list;
}

const RecordFields<UsingReviveData>& UsingReviveData::fields() {
    static const auto list =
        RecordFields<UsingReviveData>::plain().field("game_data", &UsingReviveData::game_data);
    return list;
}

// The payload's own list, above, names game_data; this one covers the reply around it.
const RecordFields<UsingReviveResponse>& UsingReviveResponse::fields() {
    return dataReplyFields<UsingReviveResponse>();
}

}  // namespace DataServices::API::Response
