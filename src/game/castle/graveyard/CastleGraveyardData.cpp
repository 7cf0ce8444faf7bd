// The graveyard floor's operations: the worth of a cell, the cell list's edits and the generation of a new
// floor (the records themselves are in database/models/CastleRecords.h).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/models/CastleRecords.h"
#include "game/server/GameConfigManager.h"

namespace {

using CellPtr = std::shared_ptr<CastleGraveyardItemData>;
using Type = CastleGraveyardItemType;

// The configuration key and default of a type's count, and whether the research's soul bonus applies.
struct RewardCountConfig {
    const char* key;
    int32_t fallback;
    bool soul;
};

std::optional<RewardCountConfig> rewardCountConfig(Type type) {
    switch (type) {
        case Type::Soul1:
            return RewardCountConfig{"graveyard_reward_soul1", 30, true};
        case Type::Soul2:
            return RewardCountConfig{"graveyard_reward_soul2", 100, true};
        case Type::Soul3:
            return RewardCountConfig{"graveyard_reward_soul3", 300, true};
        case Type::Ruby1:
            return RewardCountConfig{"graveyard_reward_ruby1", 50, false};
        case Type::Ruby2:
            return RewardCountConfig{"graveyard_reward_ruby2", 200, false};
        case Type::Sword:
            return RewardCountConfig{"graveyard_reward_sword", 1, false};
        case Type::Shovel:
            return RewardCountConfig{"graveyard_reward_shovel", 1, false};
        case Type::TNT:
            return RewardCountConfig{"graveyard_reward_tnt", 1, false};
        case Type::HeroMaterial:
            return RewardCountConfig{"graveyard_reward_hero_material", 1, false};
        case Type::Gate:
            return RewardCountConfig{"graveyard_reward_gate", 1, false};
        default:
            return std::nullopt;
    }
}

// Takes the pool's record at `at` out and appends it to the board.
void moveToBoard(std::vector<CellPtr>& pool, size_t at, std::vector<CellPtr>& board) {
    board.push_back(std::move(pool[at]));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
}

// The index of the pool's first record of the type; none when it holds none.
std::optional<size_t> firstOfType(const std::vector<CellPtr>& pool, Type type) {
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i]->type() == type) return i;
    return std::nullopt;
}

// Floor 1 keeps the monster, the hero material and the sword out of its first cells.
bool refusedEarlyOnFloorOne(Type type) {
    return type == Type::Enemy || type == Type::HeroMaterial || type == Type::Sword;
}

}  // namespace

CastleGraveyardItemData::CastleGraveyardItemData(CastleGraveyardItemType type, bool dug, bool doubleGrave)
    : reward_type(static_cast<int32_t>(type)),
      reward_count(GetRewardCount(type)),
      durable(doubleGrave ? 2 : 1),
      is_double_grave(doubleGrave),
      is_dig(dug) {}

int32_t CastleGraveyardItemData::GetRewardCount(CastleGraveyardItemType type) {
    const std::optional<RewardCountConfig> config = rewardCountConfig(type);
    if (!config) return 1;
    const int32_t count = DBHelper::GetConfigInt(config->key, config->fallback);
    if (!config->soul) return count;
    const double bonus = CastleGraveyardUtils::GetSoulObtainBonus();
    const double souls = std::trunc((1.0 + bonus) * static_cast<double>(count));
    // A bonus that would take the pile past the int range is the int range; a negative one no pile at all
    // below 0.
    return static_cast<int32_t>(std::clamp(souls, 0.0, static_cast<double>(INT32_MAX)));
}

std::shared_ptr<CastleGraveyardItemData> CastleGraveyardData::Cell(int32_t index) const {
    if (!board_data || index < 0 || static_cast<size_t>(index) >= board_data->size()) return nullptr;
    return (*board_data)[static_cast<size_t>(index)];
}

void CastleGraveyardData::UpdateBoardData(int32_t index, const CastleGraveyardItemData& data) {
    if (const auto cell = Cell(index)) cell->is_dig = data.is_dig;
}

std::shared_ptr<CastleGraveyardData> CastleGraveyardData::Clone(const CastleGraveyardData& source) {
    auto copy = std::make_shared<CastleGraveyardData>();
    copy->width = source.width;
    copy->height = source.height;
    copy->board_data = source.board_data;
    if (!copy->board_data) copy->board_data.emplace();
    return copy;
}

void CastleGraveyardData::GenMap() {
    engine::Random& random = EconomyRandom::Stream();
    board_data.emplace();
    if (width <= 0 || height <= 0) return;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);

    std::vector<Type> types{Type::Sword};
    const int shovels = random.Range(1, 4);
    types.insert(types.end(), static_cast<size_t>(shovels), Type::Shovel);
    for (Type type : {Type::TNT, Type::Soul1, Type::Soul2, Type::Soul3, Type::Ruby1, Type::Ruby2,
                      Type::HeroMaterial, Type::Gate, Type::Enemy})
        types.push_back(type);
    if (types.size() < cells) types.resize(cells, Type::Grave);

    const float chance = GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE;
    std::vector<CellPtr> pool;
    pool.reserve(types.size());
    for (Type type : types) {
        // Every record draws, floor 1 too, so the floor's level changes no later draw.
        const float roll = random.Range(0.0f, 1.0f);
        pool.push_back(std::make_shared<CastleGraveyardItemData>(type, false, roll <= chance && level > 1));
    }

    std::vector<CellPtr>& board = *board_data;
    board.reserve(cells);
    const bool scripted = level == 1;
    if (scripted)
        if (const auto soul = firstOfType(pool, Type::Soul1)) moveToBoard(pool, *soul, board);
    while (!pool.empty() && board.size() < cells) {
        std::optional<size_t> pick;
        if (scripted && board.size() == 3) pick = firstOfType(pool, Type::Sword);
        if (scripted && board.size() == 4) pick = firstOfType(pool, Type::Enemy);
        while (!pick) {
            const auto drawn = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
            if (scripted && board.size() < 4 && refusedEarlyOnFloorOne(pool[drawn]->type())) continue;
            pick = drawn;
        }
        moveToBoard(pool, *pick, board);
    }
}

std::shared_ptr<CastleGraveyardData> CastleGraveyardUtils::GetNewGraveyardData(int32_t level) {
    auto floor = std::make_shared<CastleGraveyardData>();
    floor->level = level;
    floor->GenMap();
    return floor;
}

std::string CastleGraveyardUtils::GetGraveyardEventName(GraveyardEventType type) {
    return fmt::format("GraveyardEvent_{0}", EnumToString(type));
}
