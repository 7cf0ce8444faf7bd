// The shard enhance and fuse rules of pets and skills, and the skin purchase.
#include <memory>
#include <string>
#include <vector>

#include "game/database/records/BaseRewardData.h"
#include "game/database/records/HeroTables.h"
#include "game/hero/DBHelperSkins.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/ShardEnhance.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Shared by pets and skills, which differ in the family and the reply type. The family's own error
// code is passed on to the reply, and on success the reply maps the code to its values before and
// after the enhancement.
template <class Reply>
std::shared_ptr<Reply> enhanceOne(const char* rule, const shardenhance::ShardFamily& family,
                                  const std::string& code) {
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<Reply>(ErrorCode::NO_PLAYER);
    const auto enhanced = shardenhance::Enhance(family, gameData, code);
    if (!enhanced.ok) return refused<Reply>(enhanced.errorCode);
    auto reply = succeeded<Reply>();
    reply->list_enhance.set(code, {enhanced.before, enhanced.after});
    return reply;
}

// Fuses one code. The member pointer names the field of FuseResult that lists the fused codes,
// because pets and skills keep that list under different names. A failed fuse is refused with code
// 0, not with a code from the family.
template <class Reply, class FuseResult>
std::shared_ptr<Reply> fuseOne(const char* rule, const shardenhance::ShardFamily& family,
                               const std::string& code,
                               std::optional<std::vector<std::string>> FuseResult::*fusedList) {
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<Reply>(ErrorCode::NO_PLAYER);
    const auto fused = shardenhance::Fuse(family, gameData, code);
    if (!fused.ok) return refused<Reply>(0);
    auto reply = succeeded<Reply>();
    reply->data = std::make_shared<FuseResult>();
    // shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    reply->data.get()->*fusedList = std::vector<std::string>{code};
    // The reward names what the fusion produced and how many were given, while the list above
    // holds the code that went in.
    reply->data->reward.set(fused.next, fused.given);
    return reply;
}

// Runs one pass over the whole family. A pass that did nothing is refused with the family's
// shortage code, but the enhanced list and the fuse data are filled in on both paths, so callers
// find them set on a refused reply too.
template <class Reply, class FuseResult>
std::shared_ptr<Reply> enhanceAll(const char* rule, const shardenhance::ShardFamily& family,
                                  std::optional<std::vector<std::string>> FuseResult::*fusedList) {
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<Reply>(ErrorCode::NO_PLAYER);
    const auto pass = shardenhance::EnhanceAll(family, gameData);
    auto reply = pass.any() ? succeeded<Reply>() : refused<Reply>(family.notEnoughShardCode);
    reply->list_enhance = pass.enhanced;
    reply->fuse_data = shardenhance::FuseResultOf(pass, fusedList);
    return reply;
}

}  // namespace

std::shared_ptr<EnhancePetResponse> OfflineLogic::DoEnhancePet(const std::string& name_code) {
    return enhanceOne<EnhancePetResponse>("DoEnhancePet", shardenhance::PetFamily(), name_code);
}

// FuseResult is not spelled out: the compiler deduces it from the member pointer, which therefore
// has to belong to the result type that the reply's data holds.
std::shared_ptr<FusePetResponse> OfflineLogic::DoFusePet(const std::string& name_code) {
    return fuseOne<FusePetResponse>("DoFusePet", shardenhance::PetFamily(), name_code,
                                    &FusePetResultResponse::fused_pet);
}

std::shared_ptr<EnhanceAllPetResponse> OfflineLogic::DoEnhanceAllPet() {
    return enhanceAll<EnhanceAllPetResponse>("DoEnhanceAllPet", shardenhance::PetFamily(),
                                             &FusePetResultResponse::fused_pet);
}

std::shared_ptr<EnhanceSkillResponse> OfflineLogic::DoEnhanceSkill(const std::string& name_code) {
    return enhanceOne<EnhanceSkillResponse>("DoEnhanceSkill", shardenhance::SkillFamily(), name_code);
}

std::shared_ptr<FuseSkillResponse> OfflineLogic::DoFuseSkill(const std::string& name_code) {
    return fuseOne<FuseSkillResponse>("DoFuseSkill", shardenhance::SkillFamily(), name_code,
                                      &FuseSkillResultResponse::fused_skill);
}

std::shared_ptr<EnhanceAllSkillResponse> OfflineLogic::DoEnhanceAllSkill() {
    return enhanceAll<EnhanceAllSkillResponse>("DoEnhanceAllSkill", shardenhance::SkillFamily(),
                                               &FuseSkillResultResponse::fused_skill);
}

// Pays with skin buttons for an amount of shards of the given skin, both set by its rarity. The
// checks come before the payment, so a refusal leaves the balance as it was. Holding exactly the
// price is enough: with 300 held and a price of 300 the purchase goes through and leaves 0.
std::shared_ptr<BaseRewardResponse> OfflineLogic::BuySkin(const DBSkin& skin) {
    auto gameData = currentGameData("BuySkin");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    const int32_t held = DBHelper::GetSkinButton();
    const int32_t price = DBHelper::GetSkinPrice(skin.rarity);
    const int32_t shards = DBHelper::SkinShardRequire(skin.rarity);
    // An unconfigured price or shard count reads -1: paying it would raise the balance.
    if (price < 0 || shards < 0 || held < price || !skin.name_code) return refused<BaseRewardResponse>(0);
    // Writes the new total, not a difference, so it relies on the balance read above still being
    // current.
    DBHelper::SetSkinButton(held - price);
    OfferData offer;
    offer.skins.set(*skin.name_code, shards);
    auto grant = GetReward(offer, gameData, "skin", nullptr);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = grant;
    return reply;
}
