// The ball board's scene and the templates of its enemies and balls.
#include "game/screens/modes/punball/ScenePunBall.h"

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameTag.h"
#include "game/core/SceneNames.h"
#include "game/screens/modes/punball/PunballBulletController.h"
#include "game/screens/modes/punball/PunballEnemyController.h"
#include "game/screens/modes/punball/PunballGameController.h"
#include "game/screens/modes/punball/PunballPlayerController.h"
#include "game/screens/modes/punball/UIPunball.h"

namespace {

namespace tf = templatefields;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Builds the ball board's scene in code from a PunballLayout, whose built-in values can be
// replaced by the data at kLayoutData. Register() ties Build() to the scene's name; Build() reads
// the layout, then sets up the physics layers, camera, controller, board, player and interface in
// that order. Enemies and balls are not placed here: their build functions go into templates
// handed to the controller and the player. The sorting orders stack the picture from the cells at
// the back to the aim guide in front.
constexpr int32_t kCellOrder = -20;
constexpr int32_t kWallOrder = -10;
constexpr int32_t kFigureOrder = 10;
constexpr int32_t kBallOrder = 20;
constexpr int32_t kGuideOrder = 30;

// Without the section the box keeps the values it came with, which are the layout's built-in ones.
void ReadBox(const tf::Json& data, const char* key, PunballLayout::Box& into) {
    if (const tf::Json* box = tf::optionalSection(data, key)) {
        tf::readVec2(*box, "center", into.center);
        tf::readVec2(*box, "size", into.size);
    }
}

void ReadLayoutFrom(const tf::Json& data, PunballLayout& layout) {
    // The reader works on two components, so x and y pass through a copy that starts with the
    // current values; z is then set to 0.
    Vec2 base{layout.baseCoordinate.x, layout.baseCoordinate.y};
    tf::readVec2(data, "base_coordinate", base);
    layout.baseCoordinate = {base.x, base.y, 0.0f};
    tf::readFloat(data, "camera_size", layout.cameraSize);
    tf::readColor(data, "background", layout.background);
    tf::readColor(data, "cell_light", layout.cellLight);
    tf::readColor(data, "cell_dark", layout.cellDark);
    if (const tf::Json* walls = tf::member(data, "walls")) {
        // The list may be left out, but when present it must fill all four slots, since the loop
        // below indexes 0 to 3 in both the data and layout.walls. A throw here gives up the whole
        // read layout, not just the walls.
        if (!walls->is_array() || walls->size() != 4) throw tf::BadTemplate{"walls is not a list of 4 boxes"};
        for (size_t i = 0; i < 4; ++i) {
            if (!(*walls)[i].is_object()) throw tf::BadTemplate{"walls holds a box that is not an object"};
            tf::readVec2((*walls)[i], "center", layout.walls[i].center);
            tf::readVec2((*walls)[i], "size", layout.walls[i].size);
        }
    }
    ReadBox(data, "collector", layout.collector);
    const tf::Json& player = tf::section(data, "player");
    tf::readVec2(player, "position", layout.playerPosition);
    tf::readFloat(player, "figure_scale", layout.playerFigureScale);
    tf::readVec2(player, "figure_offset", layout.playerFigureOffset);
    tf::readVec2(player, "shoot_point", layout.shootPoint);
    tf::readFloat(player, "bullet_force", layout.bulletForce);
    tf::readFloat(player, "max_health", layout.maxHealth);
    tf::readVec2(player, "min_max_angle", layout.minMaxAngle);
    tf::readVec2(player, "cancel_angle", layout.cancelAngle);
    if (const tf::Json* layers = tf::member(player, "collide_layers")) {
        if (!layers->is_array() || layers->size() > 2)
            throw tf::BadTemplate{"collide_layers is not 1 or 2 names"};
        // Both slots are written even for a single name, so a built-in second name cannot linger:
        // a list of one leaves slot 1 empty. An entry that is not a string also becomes empty, and
        // BuildPlayer() skips empty names.
        for (size_t i = 0; i < 2; ++i) {
            const bool named = i < layers->size() && (*layers)[i].is_string();
            layout.collideLayers[i] = named ? (*layers)[i].get<std::string>() : std::string();
        }
    }
    tf::readFloat(player, "arrow_width", layout.arrowWidth);
    tf::readFloat(player, "target_circle_size", layout.targetCircleSize);
    const tf::Json& ball = tf::section(data, "ball");
    tf::readFloat(ball, "radius", layout.ballRadius);
    tf::readFloat(ball, "mass", layout.ballMass);
    tf::readFloat(ball, "gravity_scale", layout.ballGravityScale);
    tf::readFloat(ball, "bounciness", layout.ballBounciness);
    tf::readFloat(ball, "friction", layout.ballFriction);
    const tf::Json& enemy = tf::section(data, "enemy");
    tf::readFloat(enemy, "radius", layout.enemyRadius);
    tf::readFloat(enemy, "figure_scale", layout.enemyFigureScale);
    tf::readVec2(enemy, "figure_offset", layout.enemyFigureOffset);
}

engine::SpriteRenderer* Sprite(GameObject* object, const char* sprite, Vec2 size, int32_t order) {
    auto* renderer = object->addComponent<engine::SpriteRenderer>(sprite);
    renderer->setSize(size);
    renderer->setSortingOrder(order);
    return renderer;
}

GameObject* Placed(const char* name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* object = GameObject::create(name, parent != nullptr ? &parent->transform() : nullptr);
    // The position is local to the parent, so a part moves along with the object it hangs from;
    // without a parent it is a place in the scene.
    object->transform().setLocalPosition({at.x, at.y, 0.0f});
    return object;
}

// An enemy: a kinematic round body on the enemy layer (balls roll off it), its figure and the two
// animators of its entry and its steps.
GameObject* BuildEnemy(const PunballLayout& layout) {
    GameObject* root = GameObject::create("PunballEnemy");
    root->setLayer(tf::layerNumber(GameTag::ENEMY));
    auto* body = root->addComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::BodyType::Kinematic);
    auto* shape = root->addComponent<engine::CircleCollider2D>();
    shape->setRadius(layout.enemyRadius);
    GameObject* figure = Placed("Figure", layout.enemyFigureOffset, root);
    // The scale sits on the child, so resizing the figure leaves the collider radius on the root
    // as the layout gives it.
    figure->transform().setLocalScale({layout.enemyFigureScale, layout.enemyFigureScale, 1.0f});
    auto* look = figure->addComponent<engine::SkeletonAnimation>();
    look->setSortingOrder(kFigureOrder);
    auto* enemy = root->addComponent<PunballEnemyController>();
    // The controller gets its parts through these fields, so a part that is added or replaced
    // above has to be assigned here too.
    enemy->rigidbody2D = body;
    enemy->collider2D = shape;
    enemy->skeletonAnimation = look;
    // Each animator has a child object of its own, which keeps the entry and the steps as two
    // separate components that the controller holds by field.
    enemy->appearAnimator = Placed("AppearAnimator", {}, root)->addComponent<engine::Animator>("Character");
    enemy->runAnimator = Placed("RunAnimator", {}, root)->addComponent<engine::Animator>("Character");
    return root;
}

// A ball: a dynamic round body on the bullet layer (balls pass through each other), bouncy.
GameObject* BuildBullet(const PunballLayout& layout) {
    GameObject* root = GameObject::create("PunballBullet");
    root->setLayer(tf::layerNumber(GameTag::BULLET));
    auto* body = root->addComponent<engine::Rigidbody2D>();
    body->setMass(layout.ballMass);
    body->setGravityScale(layout.ballGravityScale);
    // Hits change the ball's path but do not spin it, so its sprite stays upright.
    body->setConstraints(engine::BodyConstraints::FreezeRotation);
    auto* shape = root->addComponent<engine::CircleCollider2D>();
    shape->setRadius(layout.ballRadius);
    shape->setBounciness(layout.ballBounciness);
    shape->setFriction(layout.ballFriction);
    // The sprite is as wide as the collider's diameter: a radius of 0.2 gives a 0.4 by 0.4
    // picture, so the ball bounces where it is seen to touch.
    Sprite(root, ScenePunBall::kBallSprite, {layout.ballRadius * 2.0f, layout.ballRadius * 2.0f}, kBallOrder);
    root->addComponent<PunballBulletController>()->rigidbody2D = body;
    return root;
}

void BuildBoard(const PunballLayout& layout) {
    GameObject* board = GameObject::create("Board");
    for (int32_t row = 0; row < PunballGameConstants::MAX_ROW; ++row) {
        for (int32_t col = 0; col < PunballGameConstants::MAX_COLLUMN; ++col) {
            // This must agree with the controller's grid mapping, or enemies would stand off the
            // drawn cells. With a base of (-2.5, 3), row 2 and column 4 land at (1.5, 1). The
            // cells get only a sprite and no collider.
            GameObject* cell = Placed("Cell",
                                      {layout.baseCoordinate.x + static_cast<float>(col),
                                       layout.baseCoordinate.y - static_cast<float>(row)},
                                      board);
            // Cells lie one unit apart, so a side of 0.96 leaves a 0.04 gap between neighbours. An
            // even sum of row and column is light: (0, 0) and (1, 1) are light, (0, 1) is dark.
            Sprite(cell, ScenePunBall::kCellSprite, {0.96f, 0.96f}, kCellOrder)
                ->setColor((row + col) % 2 == 0 ? layout.cellLight : layout.cellDark);
        }
    }
    const int32_t ground = tf::layerNumber(GameTag::GROUND);
    for (const PunballLayout::Box& wall : layout.walls) {
        GameObject* made = Placed("Wall", wall.center, board);
        // The ground layer is what lets collision rules and the aim cast's mask pick out the
        // walls.
        made->setLayer(ground);
        tf::box(made, wall.size, {}, false);
        Sprite(made, ScenePunBall::kWallSprite, wall.size, kWallOrder);
    }
    GameObject* collector = Placed("BulletCollector", layout.collector.center, board);
    collector->setTag(PunballBulletController::kCollectorTag);
    tf::box(collector, layout.collector.size, {}, true);
    // One above the cells gives -19, which draws the collector over the board but still under the
    // walls at -10.
    Sprite(collector, ScenePunBall::kCollectorSprite, layout.collector.size, kCellOrder + 1);
}

// Nests the parts so that one change carries the rest: MoveTo() moves the "Player" object while
// the root stays put, the shoot point follows it, and turning the shoot point turns the guide with
// its arrow. The scaled "Figure" is a sibling of the shoot point, so its scale does not stretch
// the aim.
PunballPlayerController* BuildPlayer(const PunballLayout& layout, engine::Template bullet) {
    GameObject* root = Placed("PunballPlayer", {});
    GameObject* figure = Placed("Player", layout.playerPosition, root);
    GameObject* body = Placed("Figure", layout.playerFigureOffset, figure);
    body->transform().setLocalScale({layout.playerFigureScale, layout.playerFigureScale, 1.0f});
    auto* look = body->addComponent<engine::SkeletonAnimation>("Knight");
    look->setSortingOrder(kFigureOrder);
    look->setStartingAnimation("idle", true);
    GameObject* shootPoint = Placed("ShootPoint", layout.shootPoint, figure);
    GameObject* guide = Placed("LineGuider", {}, shootPoint);
    // The sprite is centred on its object, so half the height puts its foot on the shoot point:
    // 3.3 gives 1.65. Aim() applies the same rule whenever it changes the height.
    GameObject* arrow = Placed("Arrow", {0.0f, PunballPlayerController::kMaxArrowHeight * 0.5f}, guide);
    auto* arrowSprite = Sprite(arrow, ScenePunBall::kArrowSprite,
                               {layout.arrowWidth, PunballPlayerController::kMaxArrowHeight}, kGuideOrder);
    // Being under the guide, the circle is hidden together with the arrow, although Aim() places
    // it by world position.
    GameObject* target = Placed("TargetCircle", {}, guide);
    Sprite(target, ScenePunBall::kTargetSprite, {layout.targetCircleSize, layout.targetCircleSize},
           kGuideOrder);

    auto* player = root->addComponent<PunballPlayerController>();
    player->bulletForce = layout.bulletForce;
    player->player = figure;
    player->maxHealth = layout.maxHealth;
    // maxHealth has to be set first because the setter clamps to it: with a layout value of 150
    // and the default maximum of 100, the reverse order would store 100.
    player->SetCurrentHeath(layout.maxHealth);
    player->shootPoint = shootPoint;
    player->minMaxAngle = layout.minMaxAngle;
    player->cancelAngle = layout.cancelAngle;
    // The mask starts empty and gains one bit pattern per named layer. The names are looked up in
    // the physics world, so Build() must have applied the battle's layers before this runs. With
    // no world or no names it stays 0, which replaces the component's default of every layer.
    engine::LayerMask mask = 0;
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        for (const std::string& name : layout.collideLayers)
            if (!name.empty()) mask |= physics->layers().mask(name);
    player->collideMask = mask;
    player->lineGuider = guide;
    player->punBallBulletPref = std::move(bullet);
    player->targetCircle = target;
    player->arrow = arrowSprite;
    return player;
}

}  // namespace

void ScenePunBall::Register(engine::SceneManager& scenes) {
    // The lambda drops the controller pointer that Build() returns, as the scene callback has no
    // use for it.
    scenes.registerScene(SceneNames::SCENE_PUN_BALL, [] { Build(); });
}

PunballLayout ScenePunBall::ReadLayout() {
    PunballLayout layout;
    const std::optional<tf::Json> data = tf::loadObject(kLayoutData, "ball board");
    if (!data) return layout;
    // Reading goes into a copy, so data that fails halfway is dropped as a whole. If camera_size
    // was read and walls then throws, the built-in camera size is returned too, never a mix of
    // both.
    PunballLayout read = layout;
    try {
        ReadLayoutFrom(*data, read);
    } catch (const tf::BadTemplate& bad) {
        engine::log::warn("{}: {}; the built-in ball board layout is used", kLayoutData, bad.what);
        return layout;
    }
    return read;
}

// Does not call StartGame() itself; the player stays disarmed until the board is playing and in
// AimPhase.
PunballGameController* ScenePunBall::Build() {
    const PunballLayout layout = ReadLayout();
    // The balls, walls and enemies stand on the battle's layers.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        BattlePhysicsLayers::Apply(physics->layers());

    GameObject* cameraObject = Placed("Main Camera", {});
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setOrthographicSize(layout.cameraSize);
    camera->setBackgroundColor(layout.background);

    // The controller first, so the player and the enemies find it registered when they wake.
    PunballGameController* controller = PunballGameController::getInstance();
    controller->baseCoordinate = layout.baseCoordinate;
    // The lambda holds its own copy of the layout because an enemy can be built long after this
    // function has returned; a reference would dangle. The ball template below does the same.
    controller->punballEnemyPref = engine::Template(kEnemyTemplate, [layout] { return BuildEnemy(layout); });
    BuildBoard(layout);
    const engine::Template bullet(kBulletTemplate, [layout] { return BuildBullet(layout); });
    // The player needs the finished ball template, and the controller needs the player to walk it
    // to the gathering point, which fixes the order of these steps.
    controller->playerController = BuildPlayer(layout, bullet);
    UIPunball::Build();
    return controller;
}
