// The ball board's phases, grid and counters.
#include "game/screens/modes/punball/PunballGameController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/modes/EnemyNameCode.h"
#include "game/resources/GamePrefabManager.h"

namespace {

// Drives the ball game as a cycle of phases: spawn a wave, let the player aim, wait for the
// volley, then let the enemies attack and step down before the next spawn. UpdatePhase is the
// single place that changes CurrentState, and RunPhase carries the steps that wait and leads on to
// the following phase. The volley ends through AddBulletCollected, called once per ball. gameBoard
// holds one enemy handle per cell, row by row, and the grid functions convert between index, row
// and column, and world position.
constexpr int32_t kColumns = PunballGameConstants::MAX_COLLUMN;
constexpr int32_t kRows = PunballGameConstants::MAX_ROW;
// Rows count from 0 at the top, so waves enter in the second row.
constexpr int32_t kSpawnRow = 1;
// Grid positions are sums of float coordinates: a cell's own position may land a hair short of its whole
// offset from the base, which truncation would put in the cell before.
constexpr float kCellSlack = 1e-3f;
// Far beyond any board; what a difference that is not a number or out of range truncates to.
constexpr float kFarOff = 1.0e6f;

int32_t Truncated(float value) {
    // Tested before the cast, because converting a float that does not fit into an integer is
    // undefined behaviour.
    if (!std::isfinite(value) || std::abs(value) > kFarOff) return -static_cast<int32_t>(kFarOff);
    // Truncation goes toward zero, so -0.3 becomes 0 and not -1. FindBoardIndex rejects negative
    // offsets itself for that reason.
    return static_cast<int32_t>(std::trunc(value));
}

// The wave's enemy record, shared by the enemies of one wave.
std::shared_ptr<const DBPunballEnemy> WaveRecord() {
    auto record = std::make_shared<DBPunballEnemy>();
    record->name_code = EnumToString(EnemyNameCode::ghost4);
    record->hp = 100;
    record->atk = 10;
    // This text and the rank below are turned into enum members by name in SetEnemy, so they must
    // match the member names exactly.
    record->atk_type = "Melee";
    record->enemy_rank = "Mob";
    return record;
}

}  // namespace

PunballGameController* PunballGameController::getInstance() {
    return SingletonObject::getInstance(kObjectName);
}

// The board belongs to its scene: the instance is not kept across loads, so the next visit's board
// registers afresh.
void PunballGameController::awake() {
    engine::Handle<PunballGameController>& registered = instance();
    if (!registered) {
        registered = this;
    } else if (registered.get() != this) {
        // A second board removes itself and returns early, so it neither takes over the
        // registration nor prepares a pool of enemies.
        engine::destroy(&gameObject());
        return;
    }
    GameCamera = engine::Camera::main();
    if (punballEnemyPref) GamePrefabManager::CreateRecyleBin(punballEnemyPref, kEnemiesAhead);
}

// --- phases -----------------------------------------------------------------------------------------------

void PunballGameController::StartGame() {
    // Runs the start step directly, without passing through the StartGame phase, then begins the
    // cycle with a spawn.
    StartStep();
    UpdatePhase(PunballGameState::SpawnPhase);
}

void PunballGameController::UpdatePhase(PunballGameState state) {
    // Asking for the current phase again is ignored, so its step is not started a second time.
    if (state == CurrentState) return;
    SimpleLog::Log("Mini Event Punball: Update Phase " + EnumToString(state));
    // Stored before the step starts, because RunPhase compares CurrentState with its own phase
    // when the step is done, and because EndGame changes the phase again from inside the switch.
    CurrentState = state;
    switch (state) {
        case PunballGameState::StartGame:
        case PunballGameState::SpawnPhase:
        case PunballGameState::EnemyAttackPhase:
            startRoutine(RunPhase(state));
            break;
        case PunballGameState::AimPhase:
            AimStep();
            break;
        // No step runs here; the phase lasts until AddBulletCollected has counted the whole
        // volley.
        case PunballGameState::BattlePhase:
            SimpleLog::Log("Mini Event Punball: Battling");
            break;
        case PunballGameState::EndGame:
            IsPlaying = false;
            // EndGame is only passed through: the nested call leaves CurrentState at Ready, from
            // which a new game can start.
            UpdatePhase(PunballGameState::Ready);
            break;
        case PunballGameState::Ready:
            break;
    }
}

// A step that waits, then the phase it leads to; a phase changed meanwhile keeps its own course.
engine::Task<void> PunballGameController::RunPhase(PunballGameState state) {
    PunballGameState next = PunballGameState::Ready;
    switch (state) {
        case PunballGameState::StartGame:
            co_await StartGameAsync();
            next = PunballGameState::SpawnPhase;
            break;
        case PunballGameState::SpawnPhase:
            co_await SpawnEnemyAsync();
            next = PunballGameState::AimPhase;
            break;
        case PunballGameState::EnemyAttackPhase:
            co_await EnemyAttackAsync();
            next = PunballGameState::SpawnPhase;
            break;
        default:
            co_return;
    }
    // If the game ends during the one-second wait of an attack, CurrentState is already Ready
    // here, and the routine finishes without spawning another wave.
    if (CurrentState == state) UpdatePhase(next);
}

engine::Task<void> PunballGameController::StartGameAsync() {
    StartStep();
    co_return;
}

void PunballGameController::StartStep() {
    SimpleLog::Log("Mini Event Punball: Start Game");
    PlayerBulletCount = kBulletsPerGame;
    IsPlaying = true;
    if (PunballPlayerController* player = playerController.get()) player->ReloadPlayerBullet();
    // Enemies of an earlier game leave with their board, so none stays on screen outside it.
    for (engine::Handle<PunballEnemyController>& slot : gameBoard) {
        // Disappear works on the enemy and does not touch gameBoard, so the slot is cleared
        // separately.
        if (PunballEnemyController* enemy = slot.get()) enemy->Disappear();
        slot = nullptr;
    }
}

engine::Task<void> PunballGameController::SpawnEnemyAsync() {
    SimpleLog::Log("Mini Event Punball: Spawn Enemy");
    const std::shared_ptr<const DBPunballEnemy> record = WaveRecord();
    engine::Random& random = EconomyRandom::Stream();
    // The upper bound is exclusive, so a wave has two or three enemies.
    const int32_t count = random.Range(2, 4);
    std::vector<int32_t> columns;
    for (int32_t col = 0; col < kColumns; ++col)
        columns.push_back(col);
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < count && !columns.empty(); ++i) {
        // Each drawn column is erased from the list, so no column comes up twice in a wave. The
        // bound follows the shrinking list, so the draw is a valid index into it.
        const int32_t at = random.Range(0, static_cast<int32_t>(columns.size()));
        taken.push_back(columns[static_cast<size_t>(at)]);
        columns.erase(columns.begin() + at);
    }
    engine::ObjectPools* pools = engine::ObjectPools::current();
    for (const int32_t col : taken) {
        const int32_t index = GetBlockIndexByCoordinates(kSpawnRow, col);
        // An occupied cell is skipped and no other column is drawn for it, so a wave can be
        // smaller than count. The random draws are all made by now, so the number taken from the
        // stream does not depend on which cells are occupied.
        if (EnemyAt(index) != nullptr) continue;
        if (pools == nullptr || !punballEnemyPref) {
            SimpleLog::LogError("Mini Event Punball: no enemy template or pool; nothing spawns");
            break;
        }
        const engine::Vec3 position = GetBlockPositionByIndex(index);
        engine::GameObject* made = pools->spawn(*punballEnemyPref, position);
        PunballEnemyController* enemy =
            made != nullptr ? made->getComponent<PunballEnemyController>() : nullptr;
        if (enemy == nullptr) {
            SimpleLog::LogError("Mini Event Punball: the enemy template made no enemy");
            // An object without the enemy component goes back to the pool, so it does not stay on
            // the board outside gameBoard.
            if (made != nullptr) pools->despawn(made);
            continue;
        }
        enemy->SetEnemy(record);
        enemy->Appear(position);
        // The slot is taken at once, while the enemy is still moving in from above. Nothing here
        // waits for that entry, so the aim phase follows right away.
        gameBoard[static_cast<size_t>(index)] = enemy;
    }
    co_return;
}

void PunballGameController::AimStep() {
    SimpleLog::Log("Mini Event Punball: Player Aiming");
    // The count must start at 0 for each volley, since AddBulletCollected ends the volley on an
    // exact match with PlayerBulletCount.
    BulletCollected = 0;
    if (PunballPlayerController* player = playerController.get(); player != nullptr && PlayerBulletCount >= 0)
        player->SetCurrentPlayerBullet(PlayerBulletCount);
    // An x and y of zero tell the balls that no gathering point is fixed yet, so the first one
    // collected sets it.
    collectBulletPosition = {};
}

engine::Task<void> PunballGameController::EnemyAttackAsync() {
    SimpleLog::Log("Mini Event Punball: EnemyAttacking");
    // Attack and MoveForward leave gameBoard itself unchanged, so both loops can walk it directly;
    // the slots are brought up to date in Refile.
    for (const engine::Handle<PunballEnemyController>& slot : gameBoard)
        if (PunballEnemyController* enemy = slot.get()) enemy->Attack();
    co_await engine::delay(1.0);
    SimpleLog::Log("Mini Event Punball: Enemy Move Forward");
    for (const engine::Handle<PunballEnemyController>& slot : gameBoard)
        if (PunballEnemyController* enemy = slot.get()) enemy->MoveForward();
    Refile();
    // Equal to an enemy's default moveDuration, so the next wave is held back while the step
    // plays. A longer moveDuration needs a longer wait here.
    co_await engine::delay(1.0);
}

// Each enemy goes to the slot of where it stands (read before its step has moved it); an enemy that left
// (its life ended with its return to the pool, its position parked off the grid) empties its slot.
void PunballGameController::Refile() {
    for (int32_t i = 0; i < PunballGameConstants::BOARD_SIZE; ++i) {
        engine::Handle<PunballEnemyController>& slot = gameBoard[static_cast<size_t>(i)];
        PunballEnemyController* enemy = slot.get();
        if (enemy == nullptr) {
            slot = nullptr;
            continue;
        }
        const std::optional<int32_t> at = FindBoardIndex(enemy->transform().position());
        // The scan runs upward, so an enemy put into a later slot is met again in the same pass;
        // by then its slot matches its position and it is left alone.
        if (at && *at == i) continue;
        slot = nullptr;
        if (at) gameBoard[static_cast<size_t>(*at)] = enemy;
    }
}

// --- grid -------------------------------------------------------------------------------------------------

int32_t PunballGameController::GetBlockIndexByCoordinates(int32_t row, int32_t col) const {
    // Cells are numbered row by row: row 1, column 2 is 2 + 1 * 6 = 8.
    return col + row * MAX_COLLUMN;
}

engine::Vec3 PunballGameController::GetBlockPositionByIndex(int32_t index) const {
    // Cells are one unit apart, and y falls as the row grows: index 14 lies 2 right of the base
    // and 2 below it.
    return {baseCoordinate.x + static_cast<float>(index % kColumns),
            baseCoordinate.y - static_cast<float>(index / kColumns), baseCoordinate.z};
}

engine::Vec3 PunballGameController::GetBlockPositionByCoordinates(int32_t row, int32_t col) const {
    return GetBlockPositionByIndex(col + row * kColumns);
}

int32_t PunballGameController::GetBlockIndexByPosition(engine::Vec3 position) const {
    // With the slack, an offset of 1.9995 becomes 2.0005 and gives column 2 instead of 1.
    const int32_t col = Truncated(position.x - baseCoordinate.x + kCellSlack);
    const int32_t row = Truncated(baseCoordinate.y - position.y + kCellSlack);
    // One far-off axis makes the whole result far off, so it is not mixed with a valid value from
    // the other axis into a plausible index.
    if (col == -static_cast<int32_t>(kFarOff) || row == -static_cast<int32_t>(kFarOff))
        return -static_cast<int32_t>(kFarOff);
    // The column is not checked against the width: column 7 of row 0 gives index 7, which is also
    // row 1, column 1. Use FindBoardIndex for a position that may lie outside the grid.
    return col + row * kColumns;
}

std::pair<int32_t, int32_t> PunballGameController::GetCoordinatesByPosition(engine::Vec3 position) const {
    const int32_t index = GetBlockIndexByPosition(position);
    // Index 14 gives row 2, column 2. A far-off position gives a negative row, which no last-row
    // test takes for the bottom of the board.
    return {index / kColumns, index % kColumns};
}

std::optional<int32_t> PunballGameController::FindBoardIndex(engine::Vec3 position) const {
    const float right = position.x - baseCoordinate.x + kCellSlack;
    const float down = baseCoordinate.y - position.y + kCellSlack;
    // Negative offsets are refused before truncation, which would pull an offset of -0.5 into
    // column 0. The slack is already added, so a position a hair left of or above the first cell
    // still counts.
    if (!std::isfinite(right) || !std::isfinite(down) || right < 0.0f || down < 0.0f ||
        right >= static_cast<float>(kColumns) || down >= static_cast<float>(kRows))
        return std::nullopt;
    return GetBlockIndexByPosition(position);
}

PunballEnemyController* PunballGameController::EnemyAt(int32_t index) const {
    // The index is checked first, so callers may pass one outside the board; they get null, the
    // same as for an empty cell.
    if (!IsOnBoard(index)) return nullptr;
    return gameBoard[static_cast<size_t>(index)].get();
}

// --- the volley's counters and the player's walk ----------------------------------------------------------

void PunballGameController::MovePlayer(float destX, float delay, std::function<void()> onDone) {
    const engine::Handle<PunballGameController> self(this);
    // A negative delay counts as none. The delay runs on game time, unlike the enemies' step
    // animation.
    callDelayed(std::max(0.0f, delay), engine::TimeKind::Game, [self, destX, onDone = std::move(onDone)] {
        PunballGameController* live = self.get();
        PunballPlayerController* player = live != nullptr ? live->playerController.get() : nullptr;
        // If the board or the player is gone when the delay ends, the walk is dropped and onDone
        // is not called.
        if (player == nullptr) return;
        // Read when the delay has ended, not when the walk was asked for. Height and depth are
        // kept, so the player only moves sideways.
        const engine::Vec3 at =
            player->player ? player->player->transform().position() : player->transform().position();
        player->MoveTo({destX, at.y, at.z}, onDone);
    });
}

void PunballGameController::AddBulletCollected() {
    ++BulletCollected;
    // Only the last ball matches: with 3 balls, the first two calls just count and the third
    // starts the enemies' attack.
    if (BulletCollected == PlayerBulletCount) UpdatePhase(PunballGameState::EnemyAttackPhase);
}

void PunballGameController::NextRound() {
    // The same two resets as in AimStep, but without a change of phase and without handing the
    // player its balls.
    BulletCollected = 0;
    collectBulletPosition = {};
}

void PunballGameController::EndGame() {
    // Enemies still on the board are not removed here; StartStep does that when the next game
    // starts.
    UpdatePhase(PunballGameState::EndGame);
}
