// An enemy of the ball board: record, look, entry, step and leaving.
#include "game/screens/modes/punball/PunballEnemyController.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/EnumNames.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/modes/punball/PunballGameController.h"

namespace {

// The entry and the step move at constant speed.
void MoveLinear(engine::GameObject& object, engine::Vec3 to, float seconds, std::function<void()> onArrive) {
    engine::DOMove(object, to, seconds).setEase(engine::Ease::Linear).onComplete(std::move(onArrive));
}

}  // namespace

PunballGameController* PunballEnemyController::punballGameController() {
    return PunballGameController::getInstance();
}

void PunballEnemyController::awake() {
    // Handles that were already set are kept; only the empty ones are looked up.
    if (!rigidbody2D) rigidbody2D = gameObject().getComponent<engine::Rigidbody2D>();
    if (!collider2D) collider2D = gameObject().getComponent<engine::Collider2D>();
    if (!skeletonAnimation)
        skeletonAnimation = gameObject().getComponentInChildren<engine::SkeletonAnimation>(true);
}

engine::Transform& PunballEnemyController::enemyTransform() const {
    return transform();
}

void PunballEnemyController::SetEnemy(std::shared_ptr<const DBPunballEnemy> record) {
    dbPunballEnemy = std::move(record);
    // A null record is stored too, but the stats, the kinds and the figure then stay as the
    // previous record left them.
    if (!dbPunballEnemy) return;
    Heath_ = dbPunballEnemy->hp;
    ATK_ = dbPunballEnemy->atk;
    if (dbPunballEnemy->atk_type)
        if (const std::optional<EnemyAttackType> kind =
                EnumFromName<EnemyAttackType>(*dbPunballEnemy->atk_type))
            attackType = *kind;
    if (dbPunballEnemy->enemy_rank)
        if (const std::optional<EnemyRank> rank = EnumFromName<EnemyRank>(*dbPunballEnemy->enemy_rank))
            enemyRank = *rank;
    ReloadSkeleton(dbPunballEnemy->name_code.value_or(""));
}

// Works in two stages: the skeleton name and first skin are set at once, then a routine rebuilds
// the figure at the end of the frame and starts the idle loop. Without a figure or without data
// for the name, the old look stays.
void PunballEnemyController::ReloadSkeleton(const std::string& nameCode) {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr) return;
    const std::shared_ptr<const engine::SkeletonData> data =
        GameUtilsLoaders::LoadEnemySkeletonData(nameCode);
    if (!data) return;
    figure->setSkeletonName(data->name);
    std::string skin = data->skins.empty() ? std::string() : data->skins.front().name;
    if (!skin.empty()) figure->skeleton().setSkin(skin);
    // An inactive enemy gets the name and skin but no rebuild and no idle animation.
    if (!isActiveAndEnabled()) return;
    // Built afresh at the end of the frame, once this frame's changes to the figure are in.
    const engine::Handle<engine::SkeletonAnimation> look(figure);
    // The lambda captures nothing and takes its values as parameters, because the coroutine
    // outlives this call: parameters are kept in the coroutine's own frame, while captures would
    // die with the lambda.
    auto rebuild = [](engine::Handle<engine::SkeletonAnimation> target,
                      std::string firstSkin) -> engine::Task<void> {
        co_await engine::endOfFrame();
        engine::SkeletonAnimation* live = target.get();
        // The figure can be destroyed while the routine waits for the end of the frame.
        if (live == nullptr) co_return;
        live->initialize(true);
        // The skin is applied a second time because initialize sets the skeleton up anew.
        if (!firstSkin.empty()) live->skeleton().setSkin(firstSkin);
        live->state().setAnimation(0, IDLE_ANIMATION_NAME, true);
    };
    startRoutine(rebuild(look, std::move(skin)));
}

void PunballEnemyController::Appear(engine::Vec3 position, std::function<void()> onDone) {
    PunballGameController* board = punballGameController();
    const int32_t row = board != nullptr ? board->GetCoordinatesByPosition(position).first : 0;
    // The start height grows with the row: a target in row 1 starts 1 + 3 = 4 units above it, one
    // in row 0 starts 3 above. Without a board the row counts as 0.
    enemyTransform().setPosition({position.x, position.y + static_cast<float>(row) + 3.0f, position.z});
    const engine::Handle<PunballEnemyController> self(this);
    MoveLinear(gameObject(), position, appearDuration, [self, onDone = std::move(onDone)] {
        // onDone runs even if the enemy is gone by then; only the animator needs a live enemy.
        if (onDone) onDone();
        if (PunballEnemyController* live = self.get())
            if (engine::Animator* animator = live->appearAnimator.get()) animator->play("Appear");
    });
}

void PunballEnemyController::Attack() {
    PunballGameController* board = punballGameController();
    if (board == nullptr) return;
    // Rows count from 0, so with 8 rows this is true from row 7 on. In the rows above, Attack does
    // nothing.
    if (board->GetCoordinatesByPosition(enemyTransform().position()).first >= board->MAX_ROW - 1) Disappear();
}

void PunballEnemyController::MoveForward(std::function<void()> onDone) {
    PunballGameController* board = punballGameController();
    if (board == nullptr) return;
    // Read before the move starts, so row and col are those of the cell the enemy is leaving.
    const auto [row, col] = board->GetCoordinatesByPosition(enemyTransform().position());
    // There is no cell below the last row, so the enemy leaves instead of stepping.
    if (row + 1 == board->MAX_ROW) {
        Disappear();
        return;
    }
    const engine::Handle<PunballEnemyController> self(this);
    // The animator starts 0.2 seconds into the step on real time, so the delay does not follow the
    // game's time scale. The handle covers an enemy that is gone before then.
    callDelayed(0.2, engine::TimeKind::Real, [self] {
        if (PunballEnemyController* live = self.get())
            if (engine::Animator* animator = live->runAnimator.get()) animator->play("Run");
    });
    if (engine::SkeletonAnimation* figure = skeletonAnimation.get())
        figure->state().setAnimation(0, RUN_ANIMATION_NAME, true);
    // Same column, one row further: with 6 columns, an enemy at row 1, column 2 (index 8) heads
    // for 2 + 6 * 2 = 14.
    const engine::Vec3 below = board->GetBlockPositionByIndex(col + board->MAX_COLLUMN * (row + 1));
    // The run animation loops, so it has to be replaced by idle on arrival. As in Appear, onDone
    // comes first and does not depend on the enemy still being there.
    MoveLinear(gameObject(), below, moveDuration, [self, onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (PunballEnemyController* live = self.get())
            if (engine::SkeletonAnimation* figure = live->skeletonAnimation.get())
                figure->state().setAnimation(0, IDLE_ANIMATION_NAME, true);
    });
}

void PunballEnemyController::Disappear() {
    // The running move is stopped first; otherwise it would go on setting the position and pull
    // the enemy away from where it is parked.
    engine::DOKill(gameObject());
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
    // Done whether or not there was a pool to return to, so the enemy's old cell no longer counts
    // as its place.
    enemyTransform().setPosition(kParkedPosition);
}
