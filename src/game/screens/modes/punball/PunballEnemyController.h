// One enemy of the ball board: its record, its look, the entry from above, the step one row down and its
// leaving (back to the pool, parked far off the grid). Taken from the controller's pool.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/database/records/MiniEventTables.h"

class PunballGameController;

class PunballEnemyController : public engine::Component {
public:
    static constexpr const char* RUN_ANIMATION_NAME = "run";
    static constexpr const char* IDLE_ANIMATION_NAME = "idle";
    // Where a leaving enemy is parked.
    static constexpr engine::Vec3 kParkedPosition{-50.0f, -50.0f, 0.0f};

    float appearDuration = 0.5f;
    float moveDuration = 1.0f;
    engine::Handle<engine::Rigidbody2D> rigidbody2D;
    engine::Handle<engine::Collider2D> collider2D;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::Animator> appearAnimator;
    engine::Handle<engine::Animator> runAnimator;
    std::shared_ptr<const DBPunballEnemy> dbPunballEnemy;
    EnemyAttackType attackType = EnemyAttackType::Melee;
    EnemyRank enemyRank = EnemyRank::Mob;

    float Heath() const { return Heath_; }
    float ATK() const { return ATK_; }
    EnemyAttackType AttackType() const { return attackType; }
    EnemyRank GetEnemyRank() const { return enemyRank; }

    // Keeps the record, takes its stats and kinds (a kind text naming no member leaves the kind as it
    // was) and reloads the figure of its name code.
    void SetEnemy(std::shared_ptr<const DBPunballEnemy> record);
    // Starts row + 3 units above `position` and moves there in appearDuration at constant speed.
    void Appear(engine::Vec3 position, std::function<void()> onDone = {});
    // From the last row on, the enemy leaves the board.
    void Attack();
    // One row down in moveDuration; from the last row it leaves instead (onDone is not called).
    void MoveForward(std::function<void()> onDone = {});
    // Back to the pool, parked far off the grid.
    void Disappear();
    // The board's single controller.
    static PunballGameController* punballGameController();

protected:
    void awake() override;

private:
    engine::Transform& enemyTransform() const;
    void ReloadSkeleton(const std::string& nameCode);

    float Heath_ = 0.0f;
    float ATK_ = 0.0f;
};
