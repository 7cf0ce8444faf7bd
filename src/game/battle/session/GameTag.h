// Names of the tags and physics layers that battle objects carry and that collision handlers compare.
#pragma once

// Gathers the tag and layer names as compile-time strings, with no state or logic, so that both
// sides of a comparison share one spelling. The members are plain character pointers, so compare
// their text, since == between two pointers compares addresses. The spelling is exact: "CamBox"
// has a capital B, while "ReflectCambox" does not.
struct GameTag {
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* SHOOTABLE_OBJ = "ShootableObject";
    static constexpr const char* HERO = "Hero";
    static constexpr const char* HERO_HITBOX = "HeroHitBox";
    static constexpr const char* HERO_GROUND = "HeroGround";
    static constexpr const char* BULLET = "Bullet";
    static constexpr const char* ITEM_BOX = "ItemBox";
    static constexpr const char* GROUND = "Ground";
    static constexpr const char* PHYSICS_OBJECT = "PhysicsObject";
    static constexpr const char* PLATFORM = "Platform";
    static constexpr const char* ENEMY_WALL = "EnemyWall";
    static constexpr const char* HERO_WALL = "HeroWall";
    static constexpr const char* CHASM = "Chasm";
    static constexpr const char* CAM_BOX = "CamBox";
    static constexpr const char* FLY_ENEMY = "FlyEnemy";
    static constexpr const char* ZOMBIE_BULLET = "ZombieBullet";
    static constexpr const char* REFLECT_CAMBOX = "ReflectCambox";
    static constexpr const char* CAM_WALL = "CamWall";
    static constexpr const char* HERO_ILLUSION = "HeroIllusion";
};
