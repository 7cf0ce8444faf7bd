// Covers the ball board: the grid mapping with its truncation and bounds, the phases a start runs through
// (spawn, then aim) with two or three enemies entering row 1 from four units above, a phase change to the
// current phase, the enemies' step (row 6 to row 7, then leaving with its slot emptied), a spawn over full
// slots, a second start, a second load of the scene, the kinds an enemy record names, and layout data
// that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/modes/minievents/punball/PunballTestSupport.h"
#include "game/screens/modes/punball/PunballEnemyController.h"
#include "game/screens/modes/punball/PunballGameController.h"

namespace {

using engine::Vec3;

// The tests work on the live board of the shared scene fixture, and this class adds just the row-1
// lookup. Slot numbers are row * 6 + column, so literals such as 6 + col, 36 + col and 42 + col
// below mean rows 1, 6 and 7.
class PunballGameControllerTest : public punballtest::PunballSceneTest {
protected:
    // The row-1 columns holding an enemy.
    std::vector<int32_t> RowOneColumns() const {
        // Columns are gathered in ascending order, so front() gives the leftmost enemy. A start
        // puts at least two enemies in this row, which is why callers use front() right after one
        // without checking for an empty list.
        std::vector<int32_t> columns;
        for (int32_t col = 0; col < PunballGameConstants::MAX_COLLUMN; ++col)
            if (board->EnemyAt(6 + col) != nullptr) columns.push_back(col);
        return columns;
    }
};

TEST_F(PunballGameControllerTest, TheGridMapsCellsIndicesAndPositionsWithinItsBounds) {
    // These three numbers are exact in binary floats, so the expected sums below are exact too.
    // The z of 0.25 shows that a cell takes its depth from the base.
    board->baseCoordinate = {-2.5f, 4.5f, 0.25f};
    const Vec3 base = board->baseCoordinate;
    // Row 2, column 5 gives 2 * 6 + 5 = 17. Columns grow to the right and rows grow downward, so
    // that cell lies at base x + 5 and base y - 2.
    EXPECT_EQ(board->GetBlockIndexByCoordinates(2, 5), 17);
    const Vec3 at17 = board->GetBlockPositionByIndex(17);
    EXPECT_FLOAT_EQ(at17.x, base.x + 5);
    EXPECT_FLOAT_EQ(at17.y, base.y - 2);
    EXPECT_FLOAT_EQ(at17.z, base.z);
    EXPECT_EQ(board->GetBlockPositionByCoordinates(2, 5), at17);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The offsets are turned into slots by truncation with a small allowance. 0.9 right and 1.5
    // below is column 0, row 1, so slot 6, while 2.9999 and 3.9999 count as 3 and 4, so 4 * 6 + 3
    // = 27. Half a cell left or above would truncate to 0, so such points have to be refused by
    // their sign and not by the truncated number.
    struct Case {
        const char* what;
        Vec3 offset;  // from the base
        // Empty means that the point lies outside the 6 by 8 grid.
        std::optional<int32_t> slot;
    } cases[] = {
        {"0.9 right and 1.5 below", {0.9f, -1.5f, 0}, 6},
        {"the base itself", {0, 0, 0}, 0},
        {"the last cell", {5, -7, 0}, 47},
        {"a hair short of a whole cell", {2.9999f, -3.9999f, 0}, 27},
        {"half a cell left", {-0.5f, -1, 0}, std::nullopt},
        {"half a cell above", {1, 0.5f, 0}, std::nullopt},
        {"right of the last column", {6.2f, -1, 0}, std::nullopt},
        {"below the last row", {0, -8.2f, 0}, std::nullopt},
        {"parked far off", {-47.5f, -54.5f, 0}, std::nullopt},
        {"not a number", {nan, -1, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The z is 0 here while the base has 0.25, so depth plays no part in finding a cell.
        const Vec3 position{base.x + c.offset.x, base.y + c.offset.y, 0};
        EXPECT_EQ(board->FindBoardIndex(position), c.slot);
        // The two raw mappings are compared just for points inside the grid, because they do no
        // bounds check of their own. The coordinates come as row, then column: slot 27 is (4, 3).
        if (c.slot) {
            EXPECT_EQ(board->GetBlockIndexByPosition(position), *c.slot);
            EXPECT_EQ(board->GetCoordinatesByPosition(position), std::make_pair(*c.slot / 6, *c.slot % 6));
        }
    }
    // The raw mapping truncates toward zero: a point left of the grid wraps into the row before.
    EXPECT_EQ(board->GetBlockIndexByPosition({base.x - 1.5f, base.y - 1, 0}), 5);
    // Slots run from 0 to 47, so these are the nearest indices outside on both ends. The lookup
    // answers null there, which lets callers probe without a range check.
    EXPECT_EQ(board->EnemyAt(-1), nullptr);
    EXPECT_EQ(board->EnemyAt(48), nullptr);

    // Every cell's own position maps back to it, also from a base whose sums are not exact in floats.
    for (const Vec3 other : {base, Vec3{0.3f, 3.3f, 0}, Vec3{-7.1f, 0.7f, 0}}) {
        // With such a base, position minus base can come back slightly under a whole number, and
        // plain truncation would then file the cell one row or column too early. The allowance
        // seen in the 2.9999 case absorbs this.
        board->baseCoordinate = other;
        for (int32_t i = 0; i < PunballGameConstants::BOARD_SIZE; ++i)
            ASSERT_EQ(board->FindBoardIndex(board->GetBlockPositionByIndex(i)), i) << i;
    }
}

TEST_F(PunballGameControllerTest, AStartSpawnsTwoOrThreeEnemiesInRowOneThenWaitsForTheAim) {
    engine::log::TestModeLog testLog;
    // The capture has to be open before StartGame, since the phase lines are written during that
    // call.
    engine::log::Capture capture;
    EXPECT_EQ(board->CurrentState, PunballGameState::Ready);
    board->StartGame();
    // No frame has been stepped yet: the start runs through the spawn phase and into the aim phase
    // within the one call, while the enemies are still on their way in.
    EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase);
    EXPECT_TRUE(board->IsPlaying);
    EXPECT_EQ(board->PlayerBulletCount, 15);
    EXPECT_EQ(Player().CurrentPlayerBullet(), 15);
    EXPECT_EQ(board->BulletCollected, 0);

    // Each matching line is cut from "Mini" on, which drops whatever the log puts in front of the
    // message.
    std::vector<std::string> phases;
    for (const std::string& line : capture.lines())
        if (line.find("Mini Event Punball") != std::string::npos)
            phases.push_back(line.substr(line.find("Mini")));
    // The whole list is compared, so a repeated phase, an additional one or a different order
    // fails as well.
    EXPECT_EQ(phases, (std::vector<std::string>{
                          "Mini Event Punball: Start Game", "Mini Event Punball: Update Phase SpawnPhase",
                          "Mini Event Punball: Spawn Enemy", "Mini Event Punball: Update Phase AimPhase",
                          "Mini Event Punball: Player Aiming"}));

    const std::vector<int32_t> columns = RowOneColumns();
    EXPECT_GE(columns.size(), 2u);
    EXPECT_LE(columns.size(), 3u);
    // The total over all slots equals the row-1 count, so nothing was filed in another row.
    EXPECT_EQ(EnemiesOnBoard(), static_cast<int32_t>(columns.size()));
    // Each enters from four units above its cell and is there after 0.5 s.
    for (const int32_t col : columns) {
        const Vec3 cell = board->GetBlockPositionByCoordinates(1, col);
        EXPECT_NEAR(board->EnemyAt(6 + col)->transform().position().y, cell.y + 4, 0.05f);
    }
    // 0.45 s is just short of the 0.5 s entry, so the enemies must still be above their cells. The
    // next 0.1 s passes its end.
    Run(0.45);
    for (const int32_t col : columns)
        EXPECT_GT(board->EnemyAt(6 + col)->transform().position().y,
                  board->GetBlockPositionByCoordinates(1, col).y);
    Run(0.1);
    for (const int32_t col : columns) {
        // The comparison is exact: the entry has to finish on the cell's own position, not merely
        // close to it.
        const Vec3 at = board->EnemyAt(6 + col)->transform().position();
        EXPECT_EQ(at, board->GetBlockPositionByCoordinates(1, col));
    }
    EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase) << "no phase follows without a shot";
}

TEST_F(PunballGameControllerTest, DrawsGiveBothWaveSizesAndASecondStartClearsTheFirstBoard) {
    std::set<size_t> sizes;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // A fixed seed per round makes the draws repeatable, and twelve of them are enough here
        // for both wave sizes to turn up.
        engine::random().reseed(seed);
        board->StartGame();
        sizes.insert(RowOneColumns().size());
        // The pool's count of live enemies equals the number filed on the board only if the
        // previous round's enemies went back to the pool during StartGame. No frame has passed
        // since that call.
        EXPECT_EQ(Spawned("PunballEnemy"), EnemiesOnBoard()) << "the earlier game's enemies left";
        // One frame is far less than the 0.5 s entry, so the next start meets enemies that are
        // still moving in.
        engine.step(kFrame);
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3}));
}

TEST_F(PunballGameControllerTest, APhaseChangeToTheCurrentPhaseDoesNothing) {
    board->StartGame();
    const int32_t enemies = EnemiesOnBoard();
    // The capture opens after the start, so a phase line found in it can only come from the
    // UpdatePhase call below.
    engine::log::TestModeLog testLog;
    engine::log::Capture capture;
    // A start leaves this counter at 0, so the 4 serves as a marker that would be lost if the aim
    // step ran again.
    board->BulletCollected = 4;
    board->UpdatePhase(PunballGameState::AimPhase);
    EXPECT_EQ(board->BulletCollected, 4) << "the aim step did not run again";
    EXPECT_FALSE(capture.contains("Mini Event Punball"));
    EXPECT_EQ(EnemiesOnBoard(), enemies);
}

TEST_F(PunballGameControllerTest, AnEnemyInRowSixStepsToRowSevenThenLeavesAndItsSlotEmpties) {
    board->StartGame();
    // The entry takes 0.5 s. It has to be over before the walker is placed by hand, or the entry
    // would go on moving it.
    Run(0.6);
    const int32_t col = RowOneColumns().front();
    PunballEnemyController* walker = board->EnemyAt(6 + col);
    ASSERT_NE(walker, nullptr);
    // The other enemies are only taken out of their slots, not returned to the pool. They still
    // count as spawned, which is why the later check compares against pooledBefore - 1 and not
    // against zero.
    for (int32_t i = 0; i < PunballGameConstants::BOARD_SIZE; ++i)
        if (i != 6 + col) board->gameBoard[static_cast<size_t>(i)] = nullptr;
    board->gameBoard[static_cast<size_t>(6 + col)] = nullptr;
    // Slot and position are changed together, so the walker stands where it is filed.
    board->gameBoard[static_cast<size_t>(36 + col)] = walker;
    walker->transform().setPosition(board->GetBlockPositionByCoordinates(6, col));

    board->startRoutine(board->EnemyAttackAsync());
    Run(0.9);
    EXPECT_EQ(walker->transform().position(), board->GetBlockPositionByCoordinates(6, col))
        << "attacked in place";
    // 1.5 s after the start of the step the walker is between the rows, and at 2.1 s it has
    // arrived in row 7.
    Run(0.6);
    // Re-filed as the step began: it keeps its slot while it walks.
    EXPECT_EQ(board->EnemyAt(36 + col), walker);
    EXPECT_LT(walker->transform().position().y, board->GetBlockPositionByCoordinates(6, col).y);
    Run(0.6);
    EXPECT_NEAR(walker->transform().position().y, board->GetBlockPositionByCoordinates(7, col).y, 1e-4f);
    // The slot now lags the position by one row: the walker stands in row 7 but is still filed
    // under row 6.
    EXPECT_EQ(board->EnemyAt(36 + col), walker);

    const int32_t pooledBefore = Spawned("PunballEnemy");
    board->startRoutine(board->EnemyAttackAsync());
    // No frame lies between starting the routine and this check, so the enemy leaves in the
    // routine's first stretch, before any wait.
    EXPECT_EQ(Spawned("PunballEnemy"), pooledBefore - 1) << "it left the board at the attack";
    EXPECT_EQ(walker->transform().position(), PunballEnemyController::kParkedPosition);
    Run(1.05);
    // The slot it was last filed under is emptied later than the enemy itself leaves, and it is
    // not filed under row 7 either.
    EXPECT_EQ(board->EnemyAt(36 + col), nullptr);
    EXPECT_EQ(board->EnemyAt(42 + col), nullptr);
    EXPECT_EQ(EnemiesOnBoard(), 0);
}

TEST_F(PunballGameControllerTest, AFullStepMovesEveryEnemyARowAndThenSpawnsAgain) {
    board->StartGame();
    Run(0.6);
    const std::vector<int32_t> first = RowOneColumns();
    // Only this phase is requested by hand. The return to the aim phase, with a new wave on the
    // way, follows from the step itself.
    board->UpdatePhase(PunballGameState::EnemyAttackPhase);
    Run(2.1);
    EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase);
    for (const int32_t col : first) {
        // The lookup uses the old row-1 slot while the position is expected in row 2, the same lag
        // between slot and position as in the test above.
        PunballEnemyController* enemy = board->EnemyAt(6 + col);
        ASSERT_NE(enemy, nullptr) << "still filed in row 1 while it walked";
        EXPECT_NEAR(enemy->transform().position().y, board->GetBlockPositionByCoordinates(2, col).y, 1e-4f);
    }
    // The new wave only took columns whose row-1 slot was empty.
    EXPECT_GE(EnemiesOnBoard(), static_cast<int32_t>(first.size()));
    // A wave has at most three enemies, and columns that are still taken add none. With two
    // enemies in the first wave the board can hold from two to five.
    EXPECT_LE(EnemiesOnBoard(), static_cast<int32_t>(first.size()) + 3);
}

TEST_F(PunballGameControllerTest, ASpawnOverFullRowOneSlotsAddsNoEnemy) {
    board->StartGame();
    for (int32_t col = 0; col < PunballGameConstants::MAX_COLLUMN; ++col) {
        if (board->EnemyAt(6 + col) != nullptr) continue;
        // The fillers come from the pool like real enemies, so Spawned counts them and a further
        // spawn would show up in that number.
        engine::GameObject* made = engine::ObjectPools::current()->spawn(
            *board->punballEnemyPref, board->GetBlockPositionByCoordinates(1, col));
        board->gameBoard[static_cast<size_t>(6 + col)] = made->getComponent<PunballEnemyController>();
    }
    const int32_t spawned = Spawned("PunballEnemy");
    // Each spawn draws its columns at random, so several runs try more of the full slots than one
    // would.
    for (int i = 0; i < 5; ++i)
        board->startRoutine(board->SpawnEnemyAsync());
    EXPECT_EQ(Spawned("PunballEnemy"), spawned);
    EXPECT_EQ(EnemiesOnBoard(), 6);
}

TEST_F(PunballGameControllerTest, AnEnemyRecordSetsStatsAndTheKindsItNames) {
    board->StartGame();
    PunballEnemyController* enemy = board->EnemyAt(6 + RowOneColumns().front());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->dbPunballEnemy->name_code, "ghost4");
    EXPECT_FLOAT_EQ(enemy->Heath(), 100);
    EXPECT_FLOAT_EQ(enemy->ATK(), 10);
    // The rows build on each other, since they are applied in turn to the same enemy. "Sniper" and
    // "General" name no member, so the kinds set by the first row stay, and the null row keeps
    // what "Melee" and "Mob" set.
    struct Case {
        const char* atkType;
        const char* rank;
        EnemyAttackType kind;
        EnemyRank expectedRank;
    } cases[] = {
        {"Gunner", "MiniBoss", EnemyAttackType::Gunner, EnemyRank::MiniBoss},
        {"Sniper", "General", EnemyAttackType::Gunner, EnemyRank::MiniBoss},  // no member: kept
        {"Melee", "Mob", EnemyAttackType::Melee, EnemyRank::Mob},
        {nullptr, nullptr, EnemyAttackType::Melee, EnemyRank::Mob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atkType != nullptr ? c.atkType : "none");
        auto record = std::make_shared<DBPunballEnemy>();
        record->name_code = "ghost4";
        record->hp = 250;
        record->atk = 7;
        // For null the field is left untouched, so the record carries no kind at all, which
        // differs from carrying an unknown one.
        if (c.atkType != nullptr) record->atk_type = c.atkType;
        if (c.rank != nullptr) record->enemy_rank = c.rank;
        enemy->SetEnemy(record);
        EXPECT_EQ(enemy->AttackType(), c.kind);
        EXPECT_EQ(enemy->GetEnemyRank(), c.expectedRank);
        // The numbers are taken over even when the record's kind names are unknown or absent.
        EXPECT_FLOAT_EQ(enemy->Heath(), 250);
        EXPECT_FLOAT_EQ(enemy->ATK(), 7);
    }
}

TEST_F(PunballGameControllerTest, ALoadOfTheSceneAgainGivesAFreshBoardOfItsOwn) {
    board->StartGame();
    // The handle can be asked whether its object still exists, while the plain board pointer would
    // dangle once the old scene is gone.
    const engine::Handle<PunballGameController> first(board);
    bool loaded = false;
    SceneConfig::getInstance()->LoadSceneAsyncSimple(SceneConfig::SCENE_PUN_BALL,
                                                     [&loaded] { loaded = true; });
    engine.runUntil([&loaded] { return loaded; }, 50, kFrame);
    engine.step(kFrame);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(first) << "the board lives as long as its scene";
    // The fixture's helpers read through this pointer, so it must be renewed before EnemiesOnBoard
    // is called again.
    board = PunballGameController::getInstance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CurrentState, PunballGameState::Ready);
    EXPECT_EQ(EnemiesOnBoard(), 0);
    EXPECT_NE(board->playerController.get(), nullptr);
    board->StartGame();
    EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase);
    // Equal counts also show that no enemy of the first scene is still counted as live in the
    // pool.
    EXPECT_EQ(Spawned("PunballEnemy"), EnemiesOnBoard());
    EXPECT_GE(EnemiesOnBoard(), 2);
}

TEST_F(PunballGameControllerTest, LayoutDataThatCannotBeReadKeepsTheBuiltInLayout) {
    const std::filesystem::path package = folder / "package";
    // Opening an output stream creates no folders. Without these the writes below would fail
    // quietly and every case would look like a missing file.
    std::filesystem::create_directories(package / "templates" / "minievents");
    // The scene was already loaded from the shipped assets in SetUp, so the change of folders
    // affects just the ReadLayout calls here.
    engine::setFolders({package, folder / "data"});
    const PunballLayout builtIn;
    // One unusable value rejects the whole file: the three-wall case has a readable base of [1,
    // 2], yet the expected base x is the built-in one.
    struct Case {
        const char* what;
        const char* text;  // null: no file
        float bulletForce;
        float baseX;
        const char* secondLayer;
    } cases[] = {
        {"no file", nullptr, builtIn.bulletForce, builtIn.baseCoordinate.x, "Enemy"},
        {"not JSON", "{walls", builtIn.bulletForce, builtIn.baseCoordinate.x, "Enemy"},
        {"not an object", "[1, 2]", builtIn.bulletForce, builtIn.baseCoordinate.x, "Enemy"},
        {"three walls", R"({"base_coordinate": [1, 2], "walls": [{}, {}, {}]})", builtIn.bulletForce,
         builtIn.baseCoordinate.x, "Enemy"},
        {"a force in words", R"({"player": {"bullet_force": "strong"}})", builtIn.bulletForce,
         builtIn.baseCoordinate.x, "Enemy"},
        {"a wall that is a number", R"({"walls": [1, 2, 3, 4]})", builtIn.bulletForce,
         builtIn.baseCoordinate.x, "Enemy"},
        {"readable values", R"({"base_coordinate": [1, 2], "player": {"bullet_force": 300}})", 300.0f, 1.0f,
         "Enemy"},
        {"one cast layer", R"({"player": {"collide_layers": ["Ground"]}})", builtIn.bulletForce,
         builtIn.baseCoordinate.x, ""},
    };
    const std::filesystem::path file = package / ScenePunBall::kLayoutData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's file is removed first, and removing a file that does not exist is no
        // error.
        std::filesystem::remove(file);
        if (c.text != nullptr) {
            // The stream closes at the end of this block, so the text is on disk before the layout
            // is read.
            std::ofstream out(file);
            out << c.text;
        }
        const PunballLayout layout = ScenePunBall::ReadLayout();
        EXPECT_FLOAT_EQ(layout.bulletForce, c.bulletForce);
        EXPECT_FLOAT_EQ(layout.baseCoordinate.x, c.baseX);
        EXPECT_EQ(layout.collideLayers[0], "Ground");
        EXPECT_EQ(layout.collideLayers[1], c.secondLayer);
        // No case supplies a usable set of walls, so the last wall must keep its built-in place
        // even when other values were taken from the file.
        EXPECT_FLOAT_EQ(layout.walls[3].center.y, builtIn.walls[3].center.y);
    }
}

}  // namespace
