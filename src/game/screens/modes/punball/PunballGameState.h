// The phases of a ball-board game, with their names for the log.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Holds the phases that PunballGameController keeps in CurrentState and that
// PunballPlayerController checks before it aims; the table below pairs each value with its text,
// so a new phase needs a row there as well.
enum class PunballGameState : int32_t {
    Ready = 0,
    StartGame = 1,
    SpawnPhase = 2,
    AimPhase = 3,
    BattlePhase = 4,
    EnemyAttackPhase = 5,
    EndGame = 6,
};

template <>
struct EnumNames<PunballGameState> {
    static constexpr EnumName<PunballGameState> entries[] = {
        {PunballGameState::Ready, "Ready"},
        {PunballGameState::StartGame, "StartGame"},
        {PunballGameState::SpawnPhase, "SpawnPhase"},
        {PunballGameState::AimPhase, "AimPhase"},
        {PunballGameState::BattlePhase, "BattlePhase"},
        {PunballGameState::EnemyAttackPhase, "EnemyAttackPhase"},
        {PunballGameState::EndGame, "EndGame"},
    };
};
