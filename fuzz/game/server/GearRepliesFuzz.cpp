// Fuzzes the reply readers of the gear, pet, skill, gloves, hero, relic, trait and revive calls.
#include "ReplyProperties.h"
#include "game/server/GearResponses.h"

using namespace DataServices::API::Response;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    fuzz::checkReplies<EnhanceEquipmentResponse, EnhancePetResponse, EnhanceSkillResponse,
                       EnhanceAllEquipmentResponse, EnhanceAllPetResponse, EnhanceAllSkillResponse,
                       FuseEquipmentResponse, FusePetResponse, FuseSkillResponse, EnhanceGlovesResponse,
                       UpgradeResponse, MainUpgradeResponse, LevelUpHeroResponse, UnlockHeroResponse,
                       RelicSummonResponse, TraitSummonResponse, UsingReviveResponse>(fuzz::text(data, size));
    return 0;
}
