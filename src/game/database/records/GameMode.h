// The game modes; stored as numbers, named by text in dungeon rows and record keys.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class GameMode : int32_t {
    StoryMode = 0,
    BossRaid = 1,
    GoldRush = 2,
    FallenWarrior = 3,
    TyrantDragon = 4,
    DungeonChallengeBalrog = 5,
    DungeonRescueOperation = 6,
};

template <>
struct EnumNames<GameMode> {
    static constexpr EnumName<GameMode> entries[] = {
        {GameMode::StoryMode, "StoryMode"},
        {GameMode::BossRaid, "BossRaid"},
        {GameMode::GoldRush, "GoldRush"},
        {GameMode::FallenWarrior, "FallenWarrior"},
        {GameMode::TyrantDragon, "TyrantDragon"},
        {GameMode::DungeonChallengeBalrog, "DungeonChallengeBalrog"},
        {GameMode::DungeonRescueOperation, "DungeonRescueOperation"},
    };
};
