// The ball board: the 8 x 6 grid of enemies, the turn phases (spawn, aim, the volley, the enemies' step)
// and the volley's counters. One per scene: the first registers itself, a later one destroys its object.
// The game has no end, cost or reward; StartGame is its entry point.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/screens/modes/punball/PunballEnemyController.h"
#include "game/screens/modes/punball/PunballGameConstants.h"
#include "game/screens/modes/punball/PunballGameState.h"
#include "game/screens/modes/punball/PunballPlayerController.h"

class PunballGameController : public SingletonObject<PunballGameController> {
public:
    static constexpr const char* kObjectName = "PunballGameController";
    static constexpr int32_t kEnemiesAhead = 10;
    static constexpr int32_t kBulletsPerGame = 15;

    engine::Vec3 baseCoordinate;
    bool IsPlaying = false;
    bool Level = false;
    engine::Handle<engine::Camera> GameCamera;
    PunballGameState CurrentState = PunballGameState::Ready;
    int32_t PlayerBulletCount = 0;
    int32_t MAX_ROW = PunballGameConstants::MAX_ROW;
    int32_t MAX_COLLUMN = PunballGameConstants::MAX_COLLUMN;
    int32_t BulletCollected = 0;
    engine::Vec3 collectBulletPosition;
    std::array<engine::Handle<PunballEnemyController>, PunballGameConstants::BOARD_SIZE> gameBoard;
    engine::Handle<PunballPlayerController> playerController;
    std::optional<engine::Template> punballEnemyPref;

    static PunballGameController* getInstance();

    bool GetLevel() const { return Level; }
    void SetLevel(bool level) { Level = level; }

    // The start step, then the spawn phase (which leads on to the aim phase).
    void StartGame();
    // Moves to a phase and runs its step; the phase a step leads to follows when the step completes.
    void UpdatePhase(PunballGameState state);
    engine::Task<void> StartGameAsync();
    // Two or three enemies enter row 1 in drawn columns whose slots are empty.
    engine::Task<void> SpawnEnemyAsync();
    // Enemies in the last row leave, then every enemy steps a row down and the board is re-filed.
    engine::Task<void> EnemyAttackAsync();

    // Grid mapping: one world unit per cell, rows growing downward from baseCoordinate (row 0, column 0).
    int32_t GetBlockIndexByCoordinates(int32_t row, int32_t col) const;
    engine::Vec3 GetBlockPositionByIndex(int32_t index) const;
    engine::Vec3 GetBlockPositionByCoordinates(int32_t row, int32_t col) const;
    // trunc(x - base.x) + trunc(base.y - y) x 6, each difference truncated toward zero (a position left of
    // or above the grid gives negative or wrapped values).
    int32_t GetBlockIndexByPosition(engine::Vec3 position) const;
    // (row, column) of GetBlockIndexByPosition, each truncated toward zero.
    std::pair<int32_t, int32_t> GetCoordinatesByPosition(engine::Vec3 position) const;
    // The slot a position lies in; none for a position off the grid (left, above, right or below it).
    std::optional<int32_t> FindBoardIndex(engine::Vec3 position) const;
    static bool IsOnBoard(int32_t index) { return index >= 0 && index < PunballGameConstants::BOARD_SIZE; }
    // The enemy in a slot; null for an empty slot or an index off the board.
    PunballEnemyController* EnemyAt(int32_t index) const;

    engine::Vec2 GetCollectBulletPosition() const {
        return {collectBulletPosition.x, collectBulletPosition.y};
    }
    void SetCollectBulletPosition(engine::Vec3 position) { collectBulletPosition = position; }

    // After `delay` seconds of game time (at least the next frame) the player walks to destX.
    void MovePlayer(float destX, float delay, std::function<void()> onDone);
    // One more ball of the volley collected; the last one moves to EnemyAttackPhase.
    void AddBulletCollected();
    void NextRound();
    void EndGame();

protected:
    void awake() override;

private:
    engine::Task<void> RunPhase(PunballGameState state);
    void StartStep();
    void AimStep();
    void Refile();
};
