// The spare combat formulas and configuration loaders of GameUtils.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameUtils.h"
#include "game/resources/FallbackConfigs.h"

namespace {

// Rounds the distance from zero to the nearest multiple of d and puts the sign back, so both sides
// mirror each other and an exact half goes away from zero. With d = 2, v = -3.5 gives n = 1.75, f
// = 1 and a rest of 1.5, which is not below 1, so the result is -2.
int32_t AxisToTile(float v, float d) {
    if (v == 0.0f || !std::isfinite(v)) return 0;
    const float a = std::fabs(v);
    const float n = a / d;
    const float f = std::floor(n);
    const float index = a - f * d < d * 0.5f ? f : std::ceil(n);
    // Held within the int range: a far position is the last tile rather than undefined.
    constexpr auto kMax = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    const auto whole = static_cast<int32_t>(std::fmin(index, kMax));
    return v < 0.0f ? -whole : whole;
}

}  // namespace

TileIndex GameUtils::PosToTile(engine::Vec2 pos, float expandDistance) {
    // The negated comparison also refuses NaN, along with zero and negative sizes, before
    // AxisToTile divides by it.
    if (!(expandDistance > 0.0f) || !std::isfinite(expandDistance)) return {};
    return {AxisToTile(pos.x, expandDistance), AxisToTile(pos.y, expandDistance)};
}

std::shared_ptr<HeroModel> GameUtils::LoadHeroBaseConfig(const std::string& nameCode) {
    const auto config = HeroConfig::Load(nameCode);
    if (config == nullptr || config->heroData == nullptr) return nullptr;
    // The caller gets a clone, not the model the config holds.
    return config->heroData->Clone();
}

std::shared_ptr<EnemyModel> GameUtils::LoadZombieBaseConfig(const std::string& nameCode) {
    const auto config = EnemyConfig::Load(nameCode);
    if (config == nullptr || config->enemyData == nullptr) return nullptr;
    return config->enemyData->Clone();
}

// The table is asked first and its model returned as it is. The asset is tried only with
// TEST_LOCAL_DATA on, and then cloned.
std::shared_ptr<EnemyGunModel> GameUtils::LoadEnemyGunModel(const std::string& nameCode) {
    if (auto fromTable = DBHelper::GetEnemyGunModelByNameCode(nameCode)) return fromTable;
    if (!Constants::TEST_LOCAL_DATA) return nullptr;
    const auto config = EnemyWeaponsConfig::Load(nameCode);
    if (config == nullptr || config->enemyGunModel == nullptr) return nullptr;
    return config->enemyGunModel->Clone();
}

float GameUtils::CalcCritDmg(float dmg, float crit) {
    // crit is a percentage on top: 200 damage with crit 50 gives 300.
    return dmg * (1.0f + crit / 100.0f);
}

bool GameUtils::CalcCanCritDmg(float critChance) {
    const int r = EconomyRandom::Stream().Range(0, 100);
    return critChance >= static_cast<float>(r);
}

float GameUtils::CalcTotalPower(float totalDmgPerShell, float rate, float reloadTime, int32_t bullets) {
    // Takes the reload's share of one empty-and-reload cycle off 45. With 10 bullets, rate 5 and
    // reload 1 the cycle is 3, so 45 - 15 = 30 stays, and 50 damage per shell gives 15.
    return (45.0f - 45.0f / (static_cast<float>(bullets) / rate + reloadTime) * reloadTime) *
           totalDmgPerShell / 100.0f;
}

float GameUtils::CalcPowerItem(float basePower, int32_t level, int32_t evolve) {
    return CalcStat(basePower, level, evolve);
}

float GameUtils::CalcDPS(float dmgPerShell, float rate) {
    return dmgPerShell * rate;
}

float GameUtils::CalcEnemyDetectRange(float weaponRange, float /*heroDetectRange*/) {
    return weaponRange;
}
