// Bullet template data and the bullet and impact factories.
#include "game/battle/combatants/BulletTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/PetBulletController.h"
#include "game/battle/combatants/TemplateFiles.h"
#include "game/battle/session/BattlePhysicsLayers.h"

namespace {

using namespace templatefields;

// JSON text becomes a plain data record, and the record becomes a game object with its body,
// collider, sprite, optional trail and bullet component. Reading starts from the record's defaults
// and checks the result before handing it out. The hero, enemy and pet builders share one template
// function and differ in component type and default sprite folder. Registration ties resource
// paths to closures that run these builders by name, so a path leads to a file through the
// bullet's name.
void validate(const BulletTemplateData& data) {
    if (data.name.empty()) throw BadTemplate{"name is empty"};
    if (data.shape != "circle" && data.shape != "box") throw BadTemplate{"shape is neither circle nor box"};
    // The comparisons here and below are negated so that NaN, which fails every ordered
    // comparison, is rejected as well. Only the dimensions of the chosen shape are checked.
    if (data.shape == "circle" && !(data.radius > 0)) throw BadTemplate{"radius must be above 0"};
    if (data.shape == "box" && !(data.size.x > 0 && data.size.y > 0))
        throw BadTemplate{"size must be above 0"};
    if (data.bodyType != "Kinematic" && data.bodyType != "Dynamic")
        throw BadTemplate{"body_type is neither Kinematic nor Dynamic"};
    // Zero passes, here and for the range and trail time.
    if (!(data.lifetime >= 0)) throw BadTemplate{"lifetime must not be negative"};
    if (!(data.range >= 0)) throw BadTemplate{"range must not be negative"};
    if (!(data.trailTime >= 0)) throw BadTemplate{"trail time must not be negative"};
}

engine::GameObject* buildImpact(const std::string& path) {
    // Names the object after the last path segment: "Prefabs/Gameplay/Bullet/Impact/impact_arrow"
    // becomes "impact_arrow". Without a slash, rfind gives npos, and adding 1 wraps to 0, which
    // keeps the whole text.
    engine::GameObject* root = engine::GameObject::create(path.substr(path.rfind('/') + 1));
    auto* burst = root->addComponent<engine::ParticleSystem>();
    burst->setLoop(false);
    burst->setDuration(0.3f);
    burst->setStartLifetime(0.3f);
    burst->setStartSpeed(2.0f);
    burst->setStartSize(0.12f);
    // With no steady emission, the six particles of the burst are the whole effect.
    burst->setEmissionRate(0.0f);
    burst->setBurstCount(6);
    burst->setStartColor({1.0f, 0.9f, 0.6f, 1.0f});
    burst->setSortingOrder(151);
    return root;
}

}  // namespace

namespace BulletTemplates {

// The name has no usable default, so a file that does not supply one fails validation, while the
// other checked fields start from values that pass.
std::optional<BulletTemplateData> Parse(const std::string& text, std::string& error) {
    BulletTemplateData data;
    if (!readObject(text, error, [&](const Json& document) {
            readText(document, "name", data.name);
            if (const Json* collider = optionalSection(document, "collider")) {
                readText(*collider, "shape", data.shape);
                readFloat(*collider, "radius", data.radius);
                readVec2(*collider, "size", data.size);
                readVec2(*collider, "offset", data.offset);
                readBool(*collider, "trigger", data.trigger);
                readText(*collider, "layer", data.layer);
            }
            readText(document, "body_type", data.bodyType);
            readFloat(document, "gravity_scale", data.gravityScale);
            readFloat(document, "speed", data.speed);
            readFloat(document, "range", data.range);
            readFloat(document, "lifetime", data.lifetime);
            readBool(document, "piercing", data.piercing);
            readFloat(document, "curve_MaxSpeed", data.curveMaxSpeed);
            readFloat(document, "homing_turn_rate", data.homingTurnRate);
            if (const Json* sprite = optionalSection(document, "sprite")) {
                readText(*sprite, "path", data.sprite);
                readVec2(*sprite, "size", data.spriteSize);
                readInt(*sprite, "sorting_order", data.spriteOrder);
            }
            if (const Json* trail = optionalSection(document, "trail")) {
                // No key sets this flag: having a "trail" section is what gives the bullet a
                // trail, even when the section changes none of the defaults.
                data.hasTrail = true;
                readFloat(*trail, "time", data.trailTime);
                // The file holds both widths as one pair, start then end, while the record keeps
                // them apart. The pair is filled with the current values first, so they are what
                // stands if the read changes nothing.
                engine::Vec2 width{data.trailStartWidth, data.trailEndWidth};
                readVec2(*trail, "width", width);
                data.trailStartWidth = width.x;
                data.trailEndWidth = width.y;
                readColor(*trail, "color", data.trailColor);
                readInt(*trail, "sorting_order", data.trailOrder);
            }
            readText(document, "impact", data.impact);
            // Checked inside the callback, so a rejected value leaves through readObject like a
            // failure while reading, and comes out of Parse as an empty result.
            validate(data);
        }))
        return std::nullopt;
    return data;
}

std::optional<BulletTemplateData> Load(const std::string& name) {
    // The name doubles as the file name: "bullet_archer" is read from
    // templates/bullets/bullet_archer.json.
    return loadData<BulletTemplateData>(kDataFolder + name + ".json", "bullet",
                                        "the bullet uses the defaults", &Parse);
}

}  // namespace BulletTemplates

namespace {

// The bullet's body, collider, sprite and trail, with a bullet component of type B tuned from the data.
template <class B>
B* buildBulletFrom(const BulletTemplateData& data, const std::string& defaultSprite) {
    const std::string& name = data.name;
    engine::GameObject* root = engine::GameObject::create(name);
    root->setLayer(layerNumber(data.layer));
    auto* rigid = root->addComponent<engine::Rigidbody2D>();
    rigid->setBodyType(data.bodyType == "Dynamic" ? engine::BodyType::Dynamic : engine::BodyType::Kinematic);
    rigid->setGravityScale(data.gravityScale);
    // Held through the base type so that offset and trigger are set once below for either shape.
    engine::Collider2D* collider = nullptr;
    // Data passed in directly has not necessarily been through Parse; a shape other than "box"
    // gets the circle.
    if (data.shape == "box") {
        auto* box = root->addComponent<engine::BoxCollider2D>();
        box->setSize(data.size);
        collider = box;
    } else {
        auto* circle = root->addComponent<engine::CircleCollider2D>();
        circle->setRadius(data.radius);
        collider = circle;
    }
    collider->setOffset(data.offset);
    collider->setTrigger(data.trigger);

    // The sprite sits on a child object, while body, collider, trail and bullet component share
    // the root.
    engine::GameObject* spriteObject = engine::GameObject::create("Sprite", &root->transform());
    auto* sprite =
        spriteObject->addComponent<engine::SpriteRenderer>(data.sprite.empty() ? defaultSprite : data.sprite);
    sprite->setSize(data.spriteSize);
    sprite->setSortingOrder(data.spriteOrder);

    engine::TrailRenderer* trail = nullptr;
    if (data.hasTrail) {
        trail = root->addComponent<engine::TrailRenderer>();
        trail->setTime(data.trailTime);
        trail->setMinVertexDistance(0.05f);
        trail->setStartWidth(data.trailStartWidth);
        trail->setEndWidth(data.trailEndWidth);
        trail->setStartColor(data.trailColor);
        // Same colour with zero alpha, so the tail fades out without changing hue.
        trail->setEndColor(data.trailColor.withAlpha(0.0f));
        trail->setSortingOrder(data.trailOrder);
    }

    // B has to offer the fields of BulletController used below and an m_Impact that can hold a
    // template.
    auto* bullet = root->addComponent<B>();
    bullet->m_Rigidbody = rigid;
    bullet->m_Sprite = sprite;
    // Stays null for a bullet without a trail; the flight code checks the handle before each use.
    bullet->m_Trail = trail;
    bullet->m_Speed = data.speed;
    bullet->m_Range = data.range;
    // Counts as it stands for a homing flight. Forward and curve launches replace it with a time
    // worked out from distance and speed.
    bullet->m_LifeTime = data.lifetime;
    bullet->m_IsPiercing = data.piercing;
    bullet->curve_MaxSpeed = data.curveMaxSpeed;
    bullet->homing_rorate_speed = data.homingTurnRate;
    // An impact path that yields no template leaves the component's own m_Impact untouched.
    if (std::optional<engine::Template> impact = registeredTemplate(data.impact)) bullet->m_Impact = impact;
    return bullet;
}

template <class B>
B* buildBullet(const std::string& name, const std::string& defaultSprite) {
    BulletTemplateData data = BulletTemplates::Load(name).value_or(BulletTemplateData{});
    // Overrides whatever name the file holds and fills the empty one of the defaults, so the
    // object carries the name it was asked for.
    data.name = name;
    return buildBulletFrom<B>(data, defaultSprite);
}

}  // namespace

namespace BulletTemplates {

// Takes the name from the data, for both the object and the default sprite path, so the caller
// must have it filled in.
engine::GameObject* BuildHeroBullet(const BulletTemplateData& data) {
    return &buildBulletFrom<HeroBulletController>(data, "Bullet/HeroBullet/" + data.name)->gameObject();
}

engine::GameObject* BuildHeroBullet(const std::string& name) {
    return &buildBullet<HeroBulletController>(name, "Bullet/HeroBullet/" + name)->gameObject();
}

engine::GameObject* BuildEnemyBullet(const std::string& name) {
    return &buildBullet<E_BulletController>(name, "Bullet/EnemyBullet/" + name)->gameObject();
}

engine::GameObject* BuildPetBullet(const std::string& name) {
    return &buildBullet<PetBulletController>(name, "Bullet/PetBullet/" + name)->gameObject();
}

void Register(engine::Resources& resources) {
    // Impacts go first because building a bullet looks its impact up by path. Each closure
    // captures its own string, so it stays valid after the loop has moved on.
    for (const std::string impact : kImpacts)
        resources.registerTemplate(impact, [impact] { return buildImpact(impact); });
    for (const std::string name : kHeroBullets)
        resources.registerTemplate(kHeroBulletFolder + name, [name] { return BuildHeroBullet(name); });
    // Each enemy bullet is registered under both folder spellings, which makes 12 paths for the 6
    // names. Both closures of a name build the same bullet, since only the name reaches the
    // builder.
    for (const std::string name : kEnemyBullets)
        for (const char* folder : kEnemyBulletFolders)
            resources.registerTemplate(folder + name, [name] { return BuildEnemyBullet(name); });
}

}  // namespace BulletTemplates
