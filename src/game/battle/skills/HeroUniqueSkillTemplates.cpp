// Unique-skill objects, their bullets, companions and effects over the skills' template data.
#include "game/battle/skills/HeroUniqueSkillTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/HeroSkillPointless.h"
#include "game/battle/skills/HeroSkillProjectiles.h"
#include "game/battle/skills/HeroSkillSuperMutant.h"
#include "game/battle/skills/HeroUniqueSkill.h"
#include "game/resources/ResourceStore.h"

namespace {

using namespace templatefields;

// One row per skill. The name serves as the folder, the template's own name and the data file's
// name, so changing it moves all three.
struct UniqueSkillEntry {
    const char* name;
    HeroUniqueSkillNameCode code;
    std::function<HeroUniqueSkill*(engine::GameObject*)> make;
    // Names of the bullets it fires, served under its folder.
    std::vector<std::string> bullets;
};

// Gives the component types one common signature, so that the table can hold them side by side as
// makers returning the base class.
template <class T>
HeroUniqueSkill* add(engine::GameObject* root) {
    return root->addComponent<T>();
}

const std::vector<UniqueSkillEntry>& skills() {
    using C = HeroUniqueSkillNameCode;
    // Built on the first call and kept for the rest of the program, which Register relies on: its
    // builders keep references to these rows. The bullet names are parts of template paths and
    // keys in the skill files, so their spelling, "bullet_SprialShuriken" included, must match the
    // skills' kFallbackBullet. DemolitionGrenade lists none because its bullet's folder does not
    // follow from its name, and Register adds that one separately.
    static const std::vector<UniqueSkillEntry> list{
        {"BountyShip", C::BountyShip, add<HeroSkillBountyShip>, {"bullet_BountyShip"}},
        {"Snowball", C::Snowball, add<HeroSkillSnowball>, {"bullet_Snowball"}},
        {"SpiralShuriken", C::SpiralShuriken, add<HeroSkillSpiralShuriken>, {"bullet_SprialShuriken"}},
        {"DemolitionGrenade", C::DemolitionGrenade, add<HeroSkillDemolitionGrenade>, {}},
        {"DestructiveMagic",
         C::DestructiveMagic,
         add<HeroSkillDestructiveMagic>,
         {"bullet_DestructiveMagic"}},
        {"SuperMutant", C::SuperMutant, add<HeroSkillSuperMutant>, {}},
        {"Pointless", C::Pointless, add<HeroSkillPointless>, {}},
    };
    return list;
}

std::string folderOf(const std::string& name) {
    // "Snowball" gives "Prefabs/Gameplay/HeroUniqueSkill/Snowball/"; with "bullet_Snowball" added,
    // that is HeroSkillSnowball::kFallbackBullet.
    return std::string(HeroUniqueSkill::kFolder) + name + "/";
}

void warnBad(const std::string& name, const std::string& what) {
    engine::log::warn("{}{}.json: {}; the rest keeps its defaults", HeroUniqueSkillTemplates::kDataFolder,
                      name, what);
}

engine::GameObject* buildSkill(const UniqueSkillEntry& entry) {
    const std::string name = entry.name;
    engine::GameObject* root = engine::GameObject::create(name);
    HeroUniqueSkill* skill = entry.make(root);
    skill->m_Namecode = entry.code;
    // Without data the skill keeps its construction defaults.
    if (const std::optional<Json> data = HeroUniqueSkillTemplates::Load(name)) {
        // A bad entry stops the reading but not the build: the skill object is still returned,
        // with what was read before the error in place.
        try {
            skill->ApplyTemplateData(*data);
        } catch (const BadTemplate& bad) {
            warnBad(name, bad.what);
        }
    }
    return root;
}

// A hero bullet from the skill file's "bullets" section; the bullet defaults under its name otherwise.
engine::GameObject* buildBullet(const std::string& skill, const std::string& bullet) {
    // Starts out as the defaults and is replaced whole by a successful parse, so a bullet that
    // fails to parse does not end up half authored.
    BulletTemplateData values;
    if (const std::optional<Json> data = HeroUniqueSkillTemplates::Load(skill)) {
        if (const Json* section = optionalSection(*data, "bullets"); section != nullptr) {
            if (const Json* authored = member(*section, bullet.c_str()); authored != nullptr) {
                std::string error;
                // The parser takes text, so the bullet's part of the file is written back out as
                // JSON for it.
                if (std::optional<BulletTemplateData> parsed =
                        BulletTemplates::Parse(authored->dump(), error))
                    values = *parsed;
                else
                    warnBad(skill, std::string("bullet ") + bullet + ": " + error);
            }
        }
    }
    // Set last, so the name asked for wins over one the parsed data may carry.
    values.name = bullet;
    return BulletTemplates::BuildHeroBullet(values);
}

// A skeleton figure under `parent` from a "figure" section; none without a skeleton name.
engine::SkeletonAnimation* addFigure(engine::GameObject* parent, const Json& figure) {
    std::string skeleton;
    readText(figure, "skeleton", skeleton);
    // Returns before the child object is created, so no empty "Figure" is left under the parent.
    if (skeleton.empty()) return nullptr;
    engine::Vec2 position{}, size{1.0f, 1.0f};
    // The default orders stack the parts: the bat's particles at 158, a figure at 160, an effect
    // sprite at 170.
    int32_t order = 160;
    std::string animation;
    readVec2(figure, "position", position);
    readVec2(figure, "size", size);
    readInt(figure, "sorting_order", order);
    readText(figure, "animation", animation);
    engine::GameObject* object = child("Figure", parent, position);
    auto* figureAnimation = object->addComponent<engine::SkeletonAnimation>(skeleton);
    figureAnimation->setFigureSize(size);
    figureAnimation->setSortingOrder(order);
    if (!animation.empty()) figureAnimation->setStartingAnimation(animation, true);
    return figureAnimation;
}

// The bat: its figure, its particle cloud and its burn numbers from the Super Mutant file's "bat".
engine::GameObject* buildBat() {
    engine::GameObject* root = engine::GameObject::create("SuperMutantBat");
    auto* bat = root->addComponent<SuperMutantBat>();
    engine::GameObject* cloud = child("BatParticle", root, {});
    auto* particle = cloud->addComponent<engine::ParticleSystem>();
    // The effect waits for SuperMutantBat::StartSkill, so that a bat lying ready in the pool does
    // not emit.
    particle->setPlayOnAwake(false);
    particle->setLoop(true);
    // StartSkill and DespawnBat reach the cloud through this handle; without it they would leave
    // the effect alone.
    bat->m_BatParticle = particle;
    try {
        const std::optional<Json> data = HeroUniqueSkillTemplates::Load("SuperMutant");
        // Without a file an empty object stands in, so the reads below find nothing and the
        // defaults stay. The reference may bind to a temporary, which then lives until the end of
        // this block.
        const Json& look = data ? section(*data, "bat") : Json::object();
        // This radius and the burn interval belong to the bat itself; the skill sets just its hero
        // and damage when it summons one.
        readFloat(look, "radius", bat->m_DmgRadius);
        readFloat(look, "dmg_delta_time", bat->m_DmgDeltaTime);
        if (const Json* figure = optionalSection(look, "figure")) addFigure(root, *figure);
        const Json& particles = section(look, "particles");
        float rate = 20, lifetime = 0.6f, speed = 0.8f, size = 0.12f;
        int32_t order = 158;
        engine::Color color{0.7f, 0.1f, 0.2f, 0.9f};
        readFloat(particles, "emission_rate", rate);
        readFloat(particles, "lifetime", lifetime);
        readFloat(particles, "speed", speed);
        readFloat(particles, "size", size);
        readColor(particles, "color", color);
        readInt(particles, "sorting_order", order);
        // The setters follow all the reads, so a bad particle entry skips every one of them and
        // the particle system keeps its own construction values, not the local defaults above.
        particle->setEmissionRate(rate);
        particle->setStartLifetime(lifetime);
        particle->setStartSpeed(speed);
        particle->setStartSize(size);
        particle->setStartColor(color);
        particle->setSortingOrder(order);
    } catch (const BadTemplate& bad) {
        // The error ends the reading, not the bat: a radius or figure taken before it stays, and
        // the object is still returned.
        warnBad("SuperMutant", std::string("bat: ") + bad.what);
    }
    return root;
}

// The avatar: its figure, the illusion hit box enemies may take for the hero, and its explosion, from the
// Pointless file's "avatar".
engine::GameObject* buildAvatar() {
    engine::GameObject* root = engine::GameObject::create("PointlessAvatar");
    auto* avatar = root->addComponent<PointlessAvatar>();
    engine::GameObject* hitBox = child("IllusionHitBox", root, {});
    // The tag marks the box as an illusion, while the layer is the one for hero hit boxes, so a
    // query on that layer can find it and the tag then tells the two apart.
    hitBox->setTag(GameTag::HERO_ILLUSION);
    hitBox->setLayer(layerNumber(GameTag::HERO_HITBOX));
    // The default offset of 0.7 is half the height of 1.4, so a box centred there rests on the
    // avatar's origin.
    engine::Vec2 size{0.8f, 1.4f}, offset{0.0f, 0.7f};
    std::string explosion;
    try {
        const std::optional<Json> data = HeroUniqueSkillTemplates::Load("Pointless");
        const Json& look = data ? section(*data, "avatar") : Json::object();
        if (const Json* figure = optionalSection(look, "figure")) addFigure(root, *figure);
        const Json& box = section(look, "hit_box");
        readVec2(box, "size", size);
        readVec2(box, "offset", offset);
        readText(look, "explosion", explosion);
    } catch (const BadTemplate& bad) {
        warnBad("Pointless", std::string("avatar: ") + bad.what);
    }
    // Placed after the try block so that a bad file still yields a hit box, with the default size
    // and offset or whichever of them was read before the error.
    templatefields::box(hitBox, size, offset, true);
    avatar->m_Illusion = hitBox->addComponent<HeroIllusionHitboxController>();
    // Without an explosion path explode_pref is left as constructed.
    if (!explosion.empty()) avatar->explode_pref = ResourceStore::LoadTemplate(explosion);
    return root;
}

// An effect sprite from the skill file's "effects".
engine::GameObject* buildEffect(const std::string& skill, const std::string& name) {
    engine::GameObject* root = engine::GameObject::create(name);
    // The default sprite follows from the names:
    // "Images/HeroUniqueSkill/Pointless/fx_PointlessExplode" for the one effect registered below.
    // A "sprite" entry replaces it.
    std::string sprite = std::string("Images/HeroUniqueSkill/") + skill + "/" + name;
    engine::Vec2 size{1.0f, 1.0f}, offset{};
    engine::Color color = engine::Color::white();
    int32_t order = 170;
    try {
        if (const std::optional<Json> data = HeroUniqueSkillTemplates::Load(skill)) {
            // Effects are keyed by their template name inside "effects", so the name given to
            // Register and the key in the file must be the same.
            const Json& look = section(section(*data, "effects"), name.c_str());
            readText(look, "sprite", sprite);
            readVec2(look, "size", size);
            readVec2(look, "offset", offset);
            readColor(look, "color", color);
            readInt(look, "sorting_order", order);
        }
    } catch (const BadTemplate& bad) {
        warnBad(skill, std::string("effect ") + name + ": " + bad.what);
    }
    // The sprite sits on a child so that the offset shifts the picture alone, and the root stays
    // at the point where the effect is placed.
    engine::GameObject* body = child("Sprite", root, offset);
    auto* renderer = body->addComponent<engine::SpriteRenderer>(sprite);
    renderer->setSize(size);
    renderer->setColor(color);
    renderer->setSortingOrder(order);
    return root;
}

}  // namespace

namespace HeroUniqueSkillTemplates {

std::optional<nlohmann::json> Load(const std::string& name) {
    // "Snowball" reads Snowball.json under kDataFolder. An empty result leaves the builders above
    // on their defaults.
    return templatefields::loadObject(std::string(kDataFolder) + name + ".json", "unique-skill");
}

void Register(engine::Resources& resources) {
    // The loop variable must stay a reference: the builder registered below captures it, and a
    // copy would be gone after its pass.
    for (const UniqueSkillEntry& entry : skills()) {
        const std::string name = entry.name;
        // The folder and the skill share a name, so Snowball is registered under a path ending in
        // "Snowball/Snowball".
        resources.registerTemplate(folderOf(name) + name, [&entry] { return buildSkill(entry); });
        // The bullet builders copy both strings, since the local name ends with each pass of the
        // loop.
        for (const std::string& bullet : entry.bullets)
            resources.registerTemplate(folderOf(name) + bullet,
                                       [name, bullet] { return buildBullet(name, bullet); });
    }
    // The bat and the avatar are companions and not skills, so they have no row in the table and
    // are registered under the paths their skills declare.
    resources.registerTemplate(HeroSkillSuperMutant::kBatPath, &buildBat);
    resources.registerTemplate(HeroSkillPointless::kAvatarPath, &buildAvatar);
    resources.registerTemplate(folderOf("Pointless") + "fx_PointlessExplode",
                               [] { return buildEffect("Pointless", "fx_PointlessExplode"); });
    // The grenade's bullet lives in a folder of its own name.
    resources.registerTemplate(HeroSkillDemolitionGrenade::kFallbackBullet, [] {
        // The values come from DemolitionGrenade.json, under the key
        // "bullet_HeroSkillDemolitionGrenade", although the template's folder is
        // HeroSkillDemolitionGrenade.
        return buildBullet("DemolitionGrenade", "bullet_HeroSkillDemolitionGrenade");
    });
}

}  // namespace HeroUniqueSkillTemplates
