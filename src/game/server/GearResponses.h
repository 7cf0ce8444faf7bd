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

struct FuseEquipmentResultResponse {
    std::optional<std::vector<std::string>> fused_equipment;
    OrderedMap<std::string, int32_t> reward;  // next item in the ladder -> shards gained

    static const RecordFields<FuseEquipmentResultResponse>& fields() {
        static const auto list = RecordFields<FuseEquipmentResultResponse>::plain()
                                     .field("fused_equipment", &FuseEquipmentResultResponse::fused_equipment)
                                     .field("reward", &FuseEquipmentResultResponse::reward);
        return list;
    }
};

struct FusePetResultResponse {
    std::optional<std::vector<std::string>> fused_pet;
    OrderedMap<std::string, int32_t> reward;

    static const RecordFields<FusePetResultResponse>& fields() {
        static const auto list = RecordFields<FusePetResultResponse>::plain()
                                     .field("fused_pet", &FusePetResultResponse::fused_pet)
                                     .field("reward", &FusePetResultResponse::reward);
        return list;
    }
};

struct FuseSkillResultResponse {
    std::optional<std::vector<std::string>> fused_skill;
    OrderedMap<std::string, int32_t> reward;

    static const RecordFields<FuseSkillResultResponse>& fields() {
        static const auto list = RecordFields<FuseSkillResultResponse>::plain()
                                     .field("fused_skill", &FuseSkillResultResponse::fused_skill)
                                     .field("reward", &FuseSkillResultResponse::reward);
        return list;
    }
};

// An enhance reply of one kind.
template <class R>
const RecordFields<R>& enhanceReplyFields() {
    static const auto list =
        RecordFields<R>::plain().template inherit<BaseResponse>().field("list_enhance", &R::list_enhance);
    return list;
}

struct EnhanceEquipmentResponse : BaseResponse {
    EnhanceList list_enhance;
    static const RecordFields<EnhanceEquipmentResponse>& fields() {
        return enhanceReplyFields<EnhanceEquipmentResponse>();
    }
};
struct EnhancePetResponse : BaseResponse {
    EnhanceList list_enhance;
    static const RecordFields<EnhancePetResponse>& fields() {
        return enhanceReplyFields<EnhancePetResponse>();
    }
};
struct EnhanceSkillResponse : BaseResponse {
    EnhanceList list_enhance;
    static const RecordFields<EnhanceSkillResponse>& fields() {
        return enhanceReplyFields<EnhanceSkillResponse>();
    }
};

// Enhance-all of one kind, with the shard fuses done on the way.
template <class Fuse>
struct EnhanceAllReply : BaseResponse {
    std::shared_ptr<Fuse> fuse_data;
    EnhanceList list_enhance;
};

template <class R>
const RecordFields<R>& enhanceAllReplyFields() {
    static const auto list = RecordFields<R>::plain()
                                 .template inherit<BaseResponse>()
                                 .field("fuse_data", &R::fuse_data)
                                 .field("list_enhance", &R::list_enhance);
    return list;
}

struct EnhanceAllEquipmentResponse : EnhanceAllReply<FuseEquipmentResultResponse> {
    static const RecordFields<EnhanceAllEquipmentResponse>& fields() {
        return enhanceAllReplyFields<EnhanceAllEquipmentResponse>();
    }
};
struct EnhanceAllPetResponse : EnhanceAllReply<FusePetResultResponse> {
    static const RecordFields<EnhanceAllPetResponse>& fields() {
        return enhanceAllReplyFields<EnhanceAllPetResponse>();
    }
};
struct EnhanceAllSkillResponse : EnhanceAllReply<FuseSkillResultResponse> {
    static const RecordFields<EnhanceAllSkillResponse>& fields() {
        return enhanceAllReplyFields<EnhanceAllSkillResponse>();
    }
};

struct FuseEquipmentResponse : DataReply<FuseEquipmentResultResponse> {
    static const RecordFields<FuseEquipmentResponse>& fields() {
        return dataReplyFields<FuseEquipmentResponse>();
    }
};
struct FusePetResponse : DataReply<FusePetResultResponse> {
    static const RecordFields<FusePetResponse>& fields() { return dataReplyFields<FusePetResponse>(); }
};
struct FuseSkillResponse : DataReply<FuseSkillResultResponse> {
    static const RecordFields<FuseSkillResponse>& fields() { return dataReplyFields<FuseSkillResponse>(); }
};

struct EnhanceGlovesResponse : BaseResponse {
    std::optional<OrderedJson> res_gloves;  // the gloves model after the change

    static const RecordFields<EnhanceGlovesResponse>& fields() {
        static const auto list = RecordFields<EnhanceGlovesResponse>::plain().inherit<BaseResponse>().field(
            "res_gloves", &EnhanceGlovesResponse::res_gloves);
        return list;
    }
};

struct UpgradeData {
    std::shared_ptr<DBPlayerUpgrade> player_upgrade;

    static const RecordFields<UpgradeData>& fields() {
        static const auto list =
            RecordFields<UpgradeData>::plain().field("player_upgrade", &UpgradeData::player_upgrade);
        return list;
    }
};
struct UpgradeResponse : DataReply<UpgradeData> {
    static const RecordFields<UpgradeResponse>& fields() { return dataReplyFields<UpgradeResponse>(); }
};

struct MainUpgradeResponse : BaseResponse {
    int32_t current_level = 0;
    double stat_value = 0;

    static const RecordFields<MainUpgradeResponse>& fields() {
        static const auto list = RecordFields<MainUpgradeResponse>::plain()
                                     .inherit<BaseResponse>()
                                     .field("current_level", &MainUpgradeResponse::current_level)
                                     .field("stat_value", &MainUpgradeResponse::stat_value);
        return list;
    }
};

struct LevelUpHeroResponse : BaseResponse {
    int32_t level_before = 0;
    int32_t level_after = 0;
    int32_t hero_material_spent = 0;
    int32_t exp_hero = 0;

    static const RecordFields<LevelUpHeroResponse>& fields() {
        static const auto list = RecordFields<LevelUpHeroResponse>::plain()
                                     .inherit<BaseResponse>()
                                     .field("level_before", &LevelUpHeroResponse::level_before)
                                     .field("level_after", &LevelUpHeroResponse::level_after)
                                     .field("hero_material_spent", &LevelUpHeroResponse::hero_material_spent)
                                     .field("exp_hero", &LevelUpHeroResponse::exp_hero);
        return list;
    }
};

struct UnlockHeroData {
    std::shared_ptr<DBPlayerHero> player_hero;

    static const RecordFields<UnlockHeroData>& fields() {
        static const auto list =
            RecordFields<UnlockHeroData>::plain().field("player_hero", &UnlockHeroData::player_hero);
        return list;
    }
};
struct UnlockHeroResponse : DataReply<UnlockHeroData> {
    static const RecordFields<UnlockHeroResponse>& fields() { return dataReplyFields<UnlockHeroResponse>(); }
};

struct RelicSummonResponse : BaseResponse {
    std::optional<std::string> namecode;
    double material_require = 0;

    static const RecordFields<RelicSummonResponse>& fields() {
        static const auto list = RecordFields<RelicSummonResponse>::plain()
                                     .inherit<BaseResponse>()
                                     .field("namecode", &RelicSummonResponse::namecode)
                                     .field("material_require", &RelicSummonResponse::material_require);
        return list;
    }
};

struct TraitSummonResponse : BaseResponse {
    OrderedMap<int32_t, OrderedJson> list_summon;  // trait slot index -> the trait model rolled
    double material_require = 0;

    static const RecordFields<TraitSummonResponse>& fields() {
        static const auto list = RecordFields<TraitSummonResponse>::plain()
                                     .inherit<BaseResponse>()
                                     .field("list_summon", &TraitSummonResponse::list_summon)
                                     .field("material_require", &TraitSummonResponse::material_require);
        return list;
    }
};

// A local rule's game_data is the cached record itself.
struct UsingReviveData {
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<UsingReviveData>& fields() {
        static const auto list =
            RecordFields<UsingReviveData>::plain().field("game_data", &UsingReviveData::game_data);
        return list;
    }
};
struct UsingReviveResponse : DataReply<UsingReviveData> {
    static const RecordFields<UsingReviveResponse>& fields() {
        return dataReplyFields<UsingReviveResponse>();
    }
};

}  // namespace DataServices::API::Response
