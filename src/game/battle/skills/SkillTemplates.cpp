// Skill-object and skill-effect factories over the skillTemplates' template data.
#include "game/battle/skills/SkillTemplates.h"

#include <functional>
#include <string_view>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/skills/DevilDiabloController.h"
#include "game/battle/skills/SkillCompanionTemplates.h"
#include "game/battle/skills/Skill_apocalyptic_tempest.h"
#include "game/battle/skills/Skill_axe.h"
#include "game/battle/skills/Skill_bat_army.h"
#include "game/battle/skills/Skill_burn.h"
#include "game/battle/skills/Skill_checkmate.h"
#include "game/battle/skills/Skill_comet_shower.h"
#include "game/battle/skills/Skill_death_calls.h"
#include "game/battle/skills/Skill_death_planets.h"
#include "game/battle/skills/Skill_devil_diablo.h"
#include "game/battle/skills/Skill_eagle_hugs_bomb.h"
#include "game/battle/skills/Skill_emperor_eyes.h"
#include "game/battle/skills/Skill_explosion_trap.h"
#include "game/battle/skills/Skill_fury.h"
#include "game/battle/skills/Skill_light_comes_from_dust.h"
#include "game/battle/skills/Skill_lightning_strike.h"
#include "game/battle/skills/Skill_magic_ball.h"
#include "game/battle/skills/Skill_magic_coin.h"
#include "game/battle/skills/Skill_meteorite.h"
#include "game/battle/skills/Skill_piercing_arrow.h"
#include "game/battle/skills/Skill_sun_flower.h"
#include "game/battle/skills/Skill_the_light_of_justice.h"
#include "game/battle/skills/Skill_ultimate_rainbow.h"
#include "game/battle/skills/Skill_winter_verflow.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/ResourceStore.h"

namespace {

using namespace templatefields;

// Turns a fixed table of skills into templates registered with the resources, and reads each
// skill's JSON for its values and looks. Register walks the table and hands over one builder per
// path; a builder, when called, creates the root object, adds its components and applies the data.
// The builders catch BadTemplate, so a field of the wrong kind costs a warning and some defaults,
// not the whole object. The skill classes come back through TemplateOf and TemplateListOf in their
// ApplyTemplateData to find the templates they spawn.
struct SkillEntry {
    // Serves as the JSON file name, the template folder and the end of the root object's name, so
    // a change here must be matched in the package data.
    const char* code;
    // Adds the skill's own component to a root and returns it as the base type, which lets one
    // table hold unrelated skill classes.
    std::function<SkillActiveController*(engine::GameObject*)> make;
    // Each name is both the last part of the template path and the key looked up in the data's
    // "effects".
    std::vector<std::string> effects;
    // Hero bullets built from their bullet data.
    std::vector<std::string> bullets{};
};

template <class T>
SkillActiveController* addSkillTemplate(engine::GameObject* root) {
    return root->addComponent<T>();
}

const std::vector<SkillEntry>& skillTemplates() {
    // Built on the first call and kept until the program ends. The skill builders hold references
    // to these entries, so the list has to stay constant and static.
    static const std::vector<SkillEntry> list{
        {"lightning_strike", addSkillTemplate<Skill_lightning_strike>, {"fx_lightning_bolt"}},
        {"fury", addSkillTemplate<Skill_fury>, {"fx_fury_aura"}},
        {"burn", addSkillTemplate<Skill_burn>, {"fx_burn_fire"}, {"bullet_burn_bomb"}},
        {"comet_shower", addSkillTemplate<Skill_comet_shower>, {}, {"bullet_comet"}},
        {"meteorite", addSkillTemplate<Skill_meteorite>, {}, {"bullet_meteorite"}},
        {"ultimate_rainbow",
         addSkillTemplate<Skill_ultimate_rainbow>,
         {},
         {"bullet_rainbow_0", "bullet_rainbow_1", "bullet_rainbow_2", "bullet_rainbow_3", "bullet_rainbow_4",
          "bullet_rainbow_5", "bullet_rainbow_6"}},
        {"checkmate", addSkillTemplate<Skill_checkmate>, {"fx_chess_piece", "fx_checkmate_impact"}},
        {"explosion_trap", addSkillTemplate<Skill_explosion_trap>, {"fx_trap", "fx_trap_explosion"}},
        {"the_light_of_justice", addSkillTemplate<Skill_the_light_of_justice>, {"fx_justice_sword"}},
        {"light_comes_from_dust", addSkillTemplate<Skill_light_comes_from_dust>, {"fx_light_dust"}},
        {"death_calls", addSkillTemplate<Skill_death_calls>, {"fx_death_calls"}},
        {"devil_diablo", addSkillTemplate<Skill_devil_diablo>, {}},
        {"death_planets",
         addSkillTemplate<Skill_death_planets>,
         {},
         {"bullet_planet_black", "bullet_planet_green", "bullet_planet_yellow"}},
        {"bat_army", addSkillTemplate<Skill_bat_army>, {"fx_bat_army"}},
        {"winter_verflow", addSkillTemplate<Skill_winter_verflow>, {}},
        {"axe", addSkillTemplate<Skill_axe>, {}, {"bullet_axe"}},
        {"magic_ball", addSkillTemplate<Skill_magic_ball>, {}, {"bullet_magic_ball"}},
        {"magic_coin", addSkillTemplate<Skill_magic_coin>, {}, {"bullet_magic_coin"}},
        {"piercing_arrow", addSkillTemplate<Skill_piercing_arrow>, {}, {"bullet_piercing_arrow"}},
        // Companions: their bodies are SkillCompanionTemplates'; the eye is part of its skill object.
        {"sun_flower", addSkillTemplate<Skill_sun_flower>, {}, {"bullet_sun_flower"}},
        {"emperor_eyes", addSkillTemplate<Skill_emperor_eyes>, {}, {"bullet_emperor_eye"}},
        {"eagle_hugs_bomb", addSkillTemplate<Skill_eagle_hugs_bomb>, {}},
        {"apocalyptic_tempest",
         addSkillTemplate<Skill_apocalyptic_tempest>,
         {},
         {"bullet_apocalyptic_tempest"}},
    };
    return list;
}

std::string skillFolderOf(const std::string& code) {
    // The trailing slash lets a template name be appended directly: "axe" gives
    // "Prefabs/Gameplay/Skill/axe/".
    return "Prefabs/Gameplay/Skill/" + code + "/";
}

engine::SkeletonAnimation* addSkillFigure(engine::GameObject* root, const Json& figure) {
    std::string skeleton;
    readText(figure, "skeleton", skeleton);
    // Tested before the child is made, so a section without a skeleton name adds nothing to the
    // root.
    if (skeleton.empty()) return nullptr;
    engine::Vec2 position{}, size{1.0f, 1.0f};
    // Used when the section sets no order. The defaults of the three looks differ: 158 for
    // particles, 160 for a figure and 170 for an effect sprite.
    int32_t order = 160;
    readVec2(figure, "position", position);
    readVec2(figure, "size", size);
    readInt(figure, "sorting_order", order);
    // All fields are read before the child is created, so a BadTemplate thrown by one of them
    // leaves no half-built figure on the root. addParticles keeps the same order.
    engine::GameObject* object = child("Figure", root, position);
    auto* animation = object->addComponent<engine::SkeletonAnimation>(skeleton);
    animation->setFigureSize(size);
    animation->setSortingOrder(order);
    return animation;
}

// A particle effect on a child from a "particles" section: not playing until its owner plays it.
void addParticles(engine::GameObject* root, const Json& look) {
    engine::Vec2 offset{};
    float rate = 20, lifetime = 0.8f, speed = 1, size = 0.12f, duration = 1;
    int32_t order = 158;
    engine::Color color = engine::Color::white();
    readVec2(look, "offset", offset);
    readFloat(look, "emission_rate", rate);
    readFloat(look, "lifetime", lifetime);
    readFloat(look, "speed", speed);
    readFloat(look, "size", size);
    readFloat(look, "duration", duration);
    readColor(look, "color", color);
    readInt(look, "sorting_order", order);
    auto* particles = child("Particle", root, offset)->addComponent<engine::ParticleSystem>();
    particles->setPlayOnAwake(false);
    // Looping means that the duration does not end the effect: the owner has to stop it as well as
    // play it, as Skill_bat_army does.
    particles->setLoop(true);
    particles->setDuration(duration);
    particles->setEmissionRate(rate);
    particles->setStartLifetime(lifetime);
    particles->setStartSpeed(speed);
    particles->setStartSize(size);
    particles->setStartColor(color);
    particles->setSortingOrder(order);
}

engine::GameObject* buildSkillTemplate(const SkillEntry& entry) {
    const std::string code = entry.code;
    engine::GameObject* root = engine::GameObject::create("skill_" + code);
    SkillActiveController* skill = entry.make(root);
    // Set before the data is applied and outside the try, so the skill has its code even when its
    // file is missing or broken.
    skill->namecode = code;
    if (const std::optional<Json> data = SkillTemplates::Load(code)) {
        // One try covers all three steps, so the first bad field ends the rest. If
        // ApplyTemplateData throws, neither the figure nor the particles are added, while values
        // it had already stored stay as they are.
        try {
            skill->ApplyTemplateData(*data);
            if (const Json* figure = optionalSection(*data, "figure")) addSkillFigure(root, *figure);
            if (const Json* particles = optionalSection(*data, "particles")) addParticles(root, *particles);
        } catch (const BadTemplate& bad) {
            engine::log::warn("{}{}.json: {}; the rest keeps its defaults", SkillTemplates::kDataFolder, code,
                              bad.what);
        }
    }
    return root;
}

// Not in the table's effect list for devil_diablo, because the plain effect builder would leave
// out the controller; Register adds it separately with buildDevil.
constexpr const char* kDevilName = "fx_devil_diablo";

engine::GameObject* buildSkillEffect(const std::string& code, const std::string& name) {
    engine::GameObject* root = engine::GameObject::create(name);
    // The default path follows the names: effect "fx_trap" of skill "explosion_trap" uses
    // "Images/Skill/explosion_trap/fx_trap" unless the data gives a "sprite".
    std::string sprite = "Images/Skill/" + code + "/" + name;
    engine::Vec2 size{1.0f, 1.0f}, offset{};
    engine::Color color = engine::Color::white();
    int32_t order = 170;
    // These are copies because the loaded data goes out of scope after the block below, while the
    // figure and the particles are built later.
    std::optional<Json> figure, particles;
    if (const std::optional<Json> data = SkillTemplates::Load(code)) {
        try {
            const Json& look = section(section(*data, "effects"), name.c_str());
            // The two sections are taken before the plain fields, so a bad sprite, size or colour
            // further down does not lose them. A field after the bad one keeps its default.
            if (const Json* animated = optionalSection(look, "figure")) figure = *animated;
            if (const Json* cloud = optionalSection(look, "particles")) particles = *cloud;
            readText(look, "sprite", sprite);
            readVec2(look, "size", size);
            readVec2(look, "offset", offset);
            readColor(look, "color", color);
            readInt(look, "sorting_order", order);
        } catch (const BadTemplate& bad) {
            engine::log::warn("{}{}.json: effect {}: {}", SkillTemplates::kDataFolder, code, name, bad.what);
        }
    }
    // The sprite child is made even when there is no data, with the defaults above; buildDevil
    // counts on finding it.
    engine::GameObject* body = child("Sprite", root, offset);
    auto* renderer = body->addComponent<engine::SpriteRenderer>(sprite);
    renderer->setSize(size);
    renderer->setColor(color);
    renderer->setSortingOrder(order);
    // An animated effect: its skeleton figure on a child.
    if (figure) {
        // The figure and the particles each have their own try, so an error in one still leaves
        // the sprite and the other in place.
        try {
            addSkillFigure(root, *figure);
        } catch (const BadTemplate& bad) {
            engine::log::warn("{}{}.json: effect {} figure: {}", SkillTemplates::kDataFolder, code, name,
                              bad.what);
        }
    }
    // A particle effect: its cloud on a child, played by the skill.
    if (particles) {
        try {
            addParticles(root, *particles);
        } catch (const BadTemplate& bad) {
            engine::log::warn("{}{}.json: effect {} particles: {}", SkillTemplates::kDataFolder, code, name,
                              bad.what);
        }
    }
    return root;
}

// The devil: its effect look (the sprite is the darkening overlay) with the devil's controller.
engine::GameObject* buildDevil() {
    // The effect is built first because the two lookups below search its children. Its look comes
    // from the "fx_devil_diablo" entry in the effects of devil_diablo.json.
    engine::GameObject* root = buildSkillEffect("devil_diablo", kDevilName);
    auto* devil = root->addComponent<DevilDiabloController>();
    devil->anim = root->getComponentInChildren<engine::SkeletonAnimation>();
    devil->spriteRenderer = root->getComponentInChildren<engine::SpriteRenderer>();
    // Alpha 0 makes the overlay start invisible, and it replaces any colour that the data gave the
    // sprite.
    if (engine::SpriteRenderer* overlay = devil->spriteRenderer.get())
        overlay->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    return root;
}

}  // namespace

namespace SkillTemplates {

std::optional<nlohmann::json> Load(const std::string& namecode) {
    // The folder constant already ends in a slash, so "axe" becomes "templates/skills/axe.json".
    return templatefields::loadObject(std::string(kDataFolder) + namecode + ".json", "skill");
}

engine::SkeletonAnimation* AddFigure(engine::GameObject* parent, const nlohmann::json& figure) {
    return addSkillFigure(parent, figure);
}

std::optional<engine::Template> TemplateOf(const nlohmann::json& data, const char* key) {
    std::string path;
    readText(section(data, "templates"), key, path);
    // The path starts empty, so an absent key and an empty text end the same way, without a call
    // to the store.
    if (path.empty()) return std::nullopt;
    return ResourceStore::LoadTemplate(path);
}

std::vector<engine::Template> TemplateListOf(const nlohmann::json& data, const char* key) {
    std::vector<engine::Template> list;
    const Json& templates = section(data, "templates");
    const auto found = templates.find(key);
    // An absent key and a value that is not an array both give an empty list instead of an
    // exception.
    if (found == templates.end() || !found->is_array()) return list;
    // Entries that are not text, are empty or do not load are skipped without a message, and the
    // later ones move up: if the second of three fails, the third ends at index 1. Callers should
    // not tie a meaning to an index.
    for (const Json& entry : *found)
        if (entry.is_string() && !entry.get<std::string>().empty())
            if (std::optional<engine::Template> loaded =
                    ResourceStore::LoadTemplate(entry.get<std::string>()))
                list.push_back(*loaded);
    return list;
}

void Register(engine::Resources& resources) {
    for (const SkillEntry& entry : skillTemplates()) {
        const std::string code = entry.code;
        // This builder keeps a reference to the entry, which stays valid because the table is
        // static. The effect and bullet builders copy their strings instead; `code` is a local
        // that ends with each pass of the loop.
        resources.registerTemplate(SkillUtils::GetSkillPrefPath(code),
                                   [&entry] { return buildSkillTemplate(entry); });
        for (const std::string& effect : entry.effects)
            resources.registerTemplate(skillFolderOf(code) + effect,
                                       [code, effect] { return buildSkillEffect(code, effect); });
        for (const std::string& bullet : entry.bullets)
            resources.registerTemplate(skillFolderOf(code) + bullet,
                                       [bullet] { return BulletTemplates::BuildHeroBullet(bullet); });
    }
    resources.registerTemplate(skillFolderOf("devil_diablo") + kDevilName, [] { return buildDevil(); });
    SkillCompanionTemplates::Register(resources);
}

}  // namespace SkillTemplates
