// The ball board's scene "ScenePunBall": the camera, the board's cells and walls, the collector area at the
// bottom, the shooter, the controller with its enemy template and the controls. Its layout, the balls'
// force, the aim's angles and the collector's shape are read from "templates/minievents/ScenePunBall.json".
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class SceneManager;
}

class PunballGameController;

// The scene's authored values; the built-in ones are the shipped ones.
struct PunballLayout {
    engine::Vec3 baseCoordinate{-2.5f, 4.5f, 0.0f};
    float cameraSize = 6.4f;
    engine::Color background = engine::Color::fromRgba8(38, 44, 70);
    engine::Color cellLight = engine::Color::fromRgba8(74, 84, 128);
    engine::Color cellDark = engine::Color::fromRgba8(60, 68, 106);
    struct Box {
        engine::Vec2 center;
        engine::Vec2 size;
    };
    Box walls[4] = {{{-3.25f, 0.0f}, {0.5f, 14.0f}},
                    {{3.25f, 0.0f}, {0.5f, 14.0f}},
                    {{0.0f, 5.25f}, {7.0f, 0.5f}},
                    {{0.0f, -5.85f}, {7.0f, 0.5f}}};
    Box collector{{0.0f, -4.85f}, {6.0f, 1.5f}};
    engine::Vec2 playerPosition{0.0f, -4.6f};
    // Figures keep their pictures' own size through these scales; the offsets put their feet in place.
    float playerFigureScale = 0.45f;
    engine::Vec2 playerFigureOffset{0.0f, -0.5f};
    engine::Vec2 shootPoint{0.0f, 0.35f};
    float bulletForce = 700.0f;
    float maxHealth = 100.0f;
    engine::Vec2 minMaxAngle{-75.0f, 75.0f};
    engine::Vec2 cancelAngle{-80.0f, 80.0f};
    std::string collideLayers[2] = {"Ground", "Enemy"};
    float arrowWidth = 0.4f;
    float targetCircleSize = 0.5f;
    float ballRadius = 0.15f;
    float ballMass = 1.0f;
    float ballGravityScale = 1.0f;
    // Balls bounce off the walls and the enemies and glide along them.
    float ballBounciness = 0.8f;
    float ballFriction = 0.0f;
    float enemyRadius = 0.4f;
    float enemyFigureScale = 0.36f;
    engine::Vec2 enemyFigureOffset{0.0f, -0.1f};
};

class ScenePunBall {
public:
    static constexpr const char* kLayoutData = "templates/minievents/ScenePunBall.json";
    static constexpr const char* kEnemyTemplate = "Prefabs/Gameplay/MiniEvent/Punball/PunballEnemy";
    static constexpr const char* kBulletTemplate = "Prefabs/Gameplay/MiniEvent/Punball/PunballBullet";
    static constexpr const char* kCellSprite = "Images/UI/MiniEvent/Punball/cell";
    static constexpr const char* kWallSprite = "Images/UI/MiniEvent/Punball/wall";
    static constexpr const char* kBallSprite = "Images/UI/MiniEvent/Punball/ball";
    static constexpr const char* kArrowSprite = "Images/UI/MiniEvent/Punball/arrow";
    static constexpr const char* kTargetSprite = "Images/UI/MiniEvent/Punball/target";
    static constexpr const char* kCollectorSprite = "Images/UI/MiniEvent/Punball/collector";

    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world; the controller is returned.
    static PunballGameController* Build();
    // The layout data, or the built-in values for what is missing or unreadable (with a log line).
    static PunballLayout ReadLayout();
};
