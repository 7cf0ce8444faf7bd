// Battle map templates from the theme data: scrolling layer maps and tile maps.
#include "game/battle/session/BattleMapTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/MapControllerGenerate.h"
#include "game/battle/session/PosTrigger.h"
#include "game/battle/session/ScrollBG.h"
#include "game/battle/session/TipTrigger.h"
#include "game/battle/session/TutTrigger.h"

namespace {

using Json = nlohmann::json;

// Turns per-theme JSON data into battle map object trees that the resource system builds on demand
// by path. Registration only binds paths to a theme and a variant; the data is read when a
// template first builds, parsed into plain structs and cached. A build then picks the variant's
// tint and makes either scrolling layers or an expanding tile field, and adds the route's
// triggers. Parse errors are thrown as exceptions and caught at load, so a theme with missing or
// bad data still yields a map, with a plain ground strip.
const std::string kDataFolder = "templates/maps/";

// One background strip of a layer map. The depth goes to the scroll component, not to the object's
// own z, which stays 0.
struct LayerData {
    std::string name;
    float depth = 0.0f;
    engine::Vec2 size{1.0f, 1.0f};
    engine::Vec2 at{};
    int32_t order = 0;
    // Set only for a layer that moves by itself. Its presence, not its value, picks the quad
    // renderer over the sprite, so a velocity of 0, 0 still makes a quad.
    std::optional<engine::Vec2> velocity;
};

// Measures of a tile map in world units. The defaults fit together: walls 15.36 to each side span
// 30.72, three tiles of 10.24, and the vertical triggers at 10.24 lie inside the top and bottom
// walls at 15.36.
struct TileData {
    MapExpandType expandType = MapExpandType::Infinity;
    float expandDistance = 10.24f;
    // Size of the drawn tile, while expandDistance sizes its trigger box and the generator's step.
    // Values that differ would make the art overlap or leave gaps between parts.
    float tileSize = 10.24f;
    bool limitX = false;
    bool limitY = false;
    // Half the width of the walled field, measured from its centre, whereas wallHeight is the full
    // height.
    float wallX = 15.36f;
    float wallHeight = 30.72f;
    float triggerY = 10.24f;
};

struct PosTriggerData {
    engine::Vec2 size{0.5f, 12.0f};
    // May be listed in any order, since numbering happens by position once the triggers exist.
    std::vector<float> x;
};

struct LessonTriggerData {
    TutCode code = TutCode::Move;
    TriggerPhase phase = TriggerPhase::StartTut;
    float x = 0.0f;
    float delay = 0.0f;
    bool loop = true;
    bool lockControl = false;
};

struct HintTriggerData {
    std::string code;
    float x = 0.0f;
    float timeShow = 5.0f;
    bool forceShow = false;
};

// Parsed form of one theme file. Either tiles or layers is filled, never both, and a successful
// parse leaves at least one tint.
struct ThemeData {
    int32_t theme = 1;
    MapPartType partType = MapPartType::Downtown;
    // One per variant, in file order: variant 1 uses the first entry.
    std::vector<engine::Color> tints;
    std::vector<LayerData> layers;
    std::optional<TileData> tiles;
    std::optional<PosTriggerData> posTriggers;
    engine::Vec2 lessonSize{0.5f, 12.0f};
    std::vector<LessonTriggerData> lessonTriggers;
    engine::Vec2 hintSize{0.5f, 12.0f};
    std::vector<HintTriggerData> hintTriggers;
};

// Parsed themes by package folder and theme number. An empty value is a remembered failure, not a
// missing entry. Being a local static, the map exists as soon as anything first asks for it,
// whatever the order of static initialization.
std::map<std::pair<std::filesystem::path, int32_t>, std::optional<ThemeData>>& cache() {
    static std::map<std::pair<std::filesystem::path, int32_t>, std::optional<ThemeData>> themes;
    return themes;
}

// Drops the cached themes, failures included, at the cache stage of a reset. Without it a data
// file changed on disk would not be read again while the process runs.
const engine::ResetEntry cacheReset("battle map data", engine::ResetStage::Caches, [] { cache().clear(); });

// Text of a package file, or nothing when no regular file is there. Checking first lets callers
// treat an absent file as an ordinary case, and the error_code overload keeps the check itself
// from throwing.
std::optional<std::string> readData(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(engine::folders().packageDir / path, ec)) return std::nullopt;
    // Holds a temporary Resources only when no current one exists. It is declared outside the
    // branch so that the pointer taken from it stays valid until the text is loaded.
    std::optional<engine::Resources> local;
    const engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) resources = &local.emplace();
    return resources->loadText(path);
}

// Reads a two-number array; a shorter one throws through at() and so rejects the whole theme file.
engine::Vec2 vec2(const Json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

engine::Vec2 triggerSize(const Json& triggers, const char* kind) {
    const engine::Vec2 size = vec2(triggers.at("size"));
    // The negated comparison also refuses NaN, which a test for <= 0 would let pass.
    if (!(size.x > 0.0f) || !(size.y > 0.0f))
        throw std::runtime_error(std::string(kind) + " triggers need a size above 0");
    return size;
}

// An enumeration member by its name.
template <class E>
E member(const Json& object, const char* key) {
    // A missing key throws here and an unknown name throws below, so a misspelt code rejects the
    // file instead of quietly becoming a default member.
    const std::string name = object.at(key).get<std::string>();
    const std::optional<E> value = EnumFromName<E>(name);
    if (!value) throw std::runtime_error(std::string("unknown ") + key + " " + name);
    return *value;
}

// Reads one theme document. Fields read with at() are required and throw when absent; those read
// with value() have defaults. Any exception discards the whole theme, so no half-read map is ever
// built.
ThemeData parse(const std::string& text) {
    const Json document = Json::parse(text);
    ThemeData data;
    data.theme = document.at("theme").get<int32_t>();
    data.partType = static_cast<MapPartType>(document.value("map_part_type", 0));
    for (const Json& variant : document.at("variants")) {
        const Json& tint = variant.at("tint");
        // The file gives red, green and blue only; alpha is fixed at 1, so a tint cannot make a
        // map translucent.
        data.tints.push_back(
            {tint.at(0).get<float>(), tint.at(1).get<float>(), tint.at(2).get<float>(), 1.0f});
    }
    // A document without a kind is a layer map. The branches exclude each other: a tile theme's
    // layers are not read, and a layer theme's tiles are not either.
    if (document.value("kind", std::string()) == "tiles") {
        const Json& tiles = document.at("tiles");
        TileData tile;
        const std::string mode = tiles.at("expand_type").get<std::string>();
        if (mode == "Infinity") {
            tile.expandType = MapExpandType::Infinity;
        } else if (mode == "Square") {
            tile.expandType = MapExpandType::Square;
        } else if (mode == "OnlyVertical") {
            tile.expandType = MapExpandType::OnlyVertical;
        } else {
            throw std::runtime_error("unknown expand_type " + mode);
        }
        tile.expandDistance = tiles.at("expand_distance").get<float>();
        tile.tileSize = tiles.at("tile_size").get<float>();
        tile.limitX = tiles.value("limit_x", false);
        tile.limitY = tiles.value("limit_y", false);
        tile.wallX = tiles.at("wall_x").get<float>();
        tile.wallHeight = tiles.at("wall_height").get<float>();
        tile.triggerY = tiles.at("trigger_y").get<float>();
        // Only these two sizes are checked; the wall and trigger measures are taken as the file
        // gives them.
        if (!(tile.expandDistance > 0.0f) || !(tile.tileSize > 0.0f))
            throw std::runtime_error("tile sizes must be above 0");
        data.tiles = tile;
    } else {
        for (const Json& layer : document.at("layers")) {
            LayerData entry;
            entry.name = layer.at("name").get<std::string>();
            entry.depth = layer.at("depth").get<float>();
            entry.size = {layer.at("width").get<float>(), layer.at("height").get<float>()};
            entry.at = {layer.at("x").get<float>(), layer.at("y").get<float>()};
            entry.order = layer.at("order").get<int32_t>();
            if (layer.contains("velocity")) entry.velocity = vec2(layer.at("velocity"));
            if (!(entry.size.x > 0.0f) || !(entry.size.y > 0.0f))
                throw std::runtime_error("layer " + entry.name + " needs a size above 0");
            data.layers.push_back(std::move(entry));
        }
    }
    if (document.contains("pos_triggers")) {
        const Json& triggers = document.at("pos_triggers");
        PosTriggerData entry;
        entry.size = vec2(triggers.at("size"));
        for (const Json& x : triggers.at("x"))
            entry.x.push_back(x.get<float>());
        if (!(entry.size.x > 0.0f) || !(entry.size.y > 0.0f))
            throw std::runtime_error("position triggers need a size above 0");
        data.posTriggers = std::move(entry);
    }
    // The size is shared by all lesson triggers of the theme and is required as soon as this
    // section exists, even if its list is empty.
    if (document.contains("tut_triggers")) {
        const Json& triggers = document.at("tut_triggers");
        data.lessonSize = triggerSize(triggers, "lesson");
        for (const Json& trigger : triggers.at("triggers")) {
            LessonTriggerData entry;
            entry.code = member<TutCode>(trigger, "code");
            entry.phase = member<TriggerPhase>(trigger, "phase");
            entry.x = trigger.at("x").get<float>();
            entry.delay = trigger.value("delay", 0.0f);
            entry.loop = trigger.value("loop", true);
            entry.lockControl = trigger.value("lock_control", false);
            // Zero is allowed and is the default when the file names no delay.
            if (!(entry.delay >= 0.0f))
                throw std::runtime_error("a lesson trigger's delay must not be negative");
            data.lessonTriggers.push_back(entry);
        }
    }
    if (document.contains("tip_triggers")) {
        const Json& triggers = document.at("tip_triggers");
        data.hintSize = triggerSize(triggers, "hint");
        for (const Json& trigger : triggers.at("triggers")) {
            HintTriggerData entry;
            entry.code = trigger.at("code").get<std::string>();
            entry.x = trigger.at("x").get<float>();
            entry.timeShow = trigger.value("time_show", 5.0f);
            entry.forceShow = trigger.value("force_show", false);
            data.hintTriggers.push_back(std::move(entry));
        }
    }
    // Build clamps its index to the tint count minus 1, which would wrap around to a huge unsigned
    // value for an empty list.
    if (data.tints.empty()) throw std::runtime_error("no variants");
    return data;
}

// Cached theme data, read on first use. Both outcomes are stored, so a bad or absent file is
// parsed and warned about once rather than at every build. The caller gets its own copy and cannot
// alter the cached one.
std::optional<ThemeData> load(int32_t theme) {
    // The folder is part of the key, so after a switch to another package the same theme number
    // does not return the earlier package's data.
    const auto key = std::make_pair(engine::folders().packageDir, theme);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    const std::string path = fmt::format("{}Map{}.json", kDataFolder, theme);
    std::optional<ThemeData> data;
    if (const std::optional<std::string> text = readData(path)) {
        try {
            data = parse(*text);
        } catch (const std::exception& error) {
            engine::log::warn("{}: {}, the map shows the plain ground", path, error.what());
        }
    } else {
        engine::log::warn("{}: no map data, the map shows the plain ground", path);
    }
    cache().emplace(key, data);
    return data;
}

// Makes an object under the parent, which must not be null. The position is local: moving the map
// root moves everything built with this.
engine::GameObject* child(const std::string& name, engine::GameObject* parent, engine::Vec2 at) {
    engine::GameObject* made = engine::GameObject::create(name, &parent->transform());
    made->transform().setLocalPosition({at.x, at.y, 0.0f});
    return made;
}

// Draws in the map sorting layer, where the order settles what covers what: tiles use -30, walls
// -25 and the plain ground -10.
engine::SpriteRenderer* sprite(engine::GameObject* object, const std::string& path, engine::Vec2 size,
                               engine::Color tint, int32_t order) {
    auto* drawn = object->addComponent<engine::SpriteRenderer>(path);
    drawn->setSize(size);
    drawn->setColor(tint);
    drawn->setSortingLayer(BattleMapTemplates::kSortingLayer);
    drawn->setSortingOrder(order);
    return drawn;
}

// With trigger true the box only reports overlaps; with false it is a solid body, as the walls
// need.
engine::BoxCollider2D* box(engine::GameObject* object, engine::Vec2 size, bool trigger) {
    auto* collider = object->addComponent<engine::BoxCollider2D>();
    collider->setSize(size);
    collider->setTrigger(trigger);
    return collider;
}

// The ground strip under the fight, for a theme without data.
engine::GameObject* plainMap(const std::string& name) {
    // The controller is added here as well, so code that looks for it on a map root finds it
    // whether or not the theme had data.
    engine::GameObject* root = engine::GameObject::create(name);
    root->addComponent<MapBgController>();
    engine::GameObject* ground = child("Ground", root, {0.0f, -1.0f});
    sprite(ground, "LevelDesign/Map/Map1/ground", {60.0f, 1.5f}, engine::Color::white(), -10);
    return root;
}

// Builds two objects per layer: a holder that carries the scroll component and, beneath it, the
// piece with the art. The piece keeps the layer's offset, so the holder itself starts at the
// root's origin.
void buildLayers(engine::GameObject* root, const ThemeData& data, engine::Color tint) {
    for (const LayerData& layer : data.layers) {
        engine::GameObject* holder = child("Layer_" + layer.name, root, {});
        engine::GameObject* piece = child(layer.name, holder, layer.at);
        const std::string art = fmt::format("LevelDesign/Map/Map{}/{}", data.theme, layer.name);
        if (layer.velocity) {
            auto* quad = piece->addComponent<engine::QuadRenderer>(art);
            quad->setSize(layer.size);
            quad->setColor(tint);
            quad->setSortingLayer(BattleMapTemplates::kSortingLayer);
            auto* scrolling = piece->addComponent<ScrollingBG>();
            scrolling->m_VelocityX = layer.velocity->x;
            scrolling->m_VelocityY = layer.velocity->y;
            // The quad's order travels through the scrolling component, unlike the sprite branch,
            // which sets it on the renderer directly.
            scrolling->m_Order = layer.order;
            scrolling->m_MeshRender = quad;
        } else {
            sprite(piece, art, layer.size, tint, layer.order);
        }
        // Only its width is read; it takes no part in contacts.
        box(piece, layer.size, true)->setEnabled(false);
        auto* scroll = holder->addComponent<ScrollBG>();
        scroll->m_BgZPosition = layer.depth;
        // The scroll component is handed this first piece, complete with its size and collider.
        scroll->m_Instance0 = piece;
    }
}

// Makes one ground part. The first part and every later one come from this function, so they match
// in art, size and limits. A null parent leaves the part at the top level for its user to place.
engine::GameObject* tile(int32_t theme, const TileData& tiles, engine::Color tint,
                         engine::Transform* parent) {
    engine::GameObject* made = engine::GameObject::create("MapPart", parent);
    sprite(made, fmt::format("LevelDesign/Map/Map{}/tile", theme), {tiles.tileSize, tiles.tileSize}, tint,
           -30);
    box(made, {tiles.expandDistance, tiles.expandDistance}, true);
    auto* part = made->addComponent<MapPart>();
    part->m_LimitX = tiles.limitX;
    part->m_LimitY = tiles.limitY;
    return made;
}

// Builds the tile field under a generator object: the first part, the template for more, solid
// walls, camera walls and the triggers that ask for expansion. Call it only for a theme whose
// tiles are set, since the value is dereferenced unchecked.
void buildTiles(engine::GameObject* root, const ThemeData& data, engine::Color tint) {
    // Local copies, so that the template's lambda below captures these small values and not the
    // whole theme record.
    const TileData tiles = *data.tiles;
    const int32_t theme = data.theme;
    engine::GameObject* generatorObject = engine::GameObject::create("MapGenerator", &root->transform());
    auto* generator = generatorObject->addComponent<MapControllerGenerate>();
    generator->m_MapPartType = data.partType;
    generator->m_MapExpandType = tiles.expandType;
    generator->m_ExpandDistance = tiles.expandDistance;
    generator->m_LimitX = tiles.limitX;
    generator->m_LimitY = tiles.limitY;
    engine::GameObject* parts = child("Parts", generatorObject, {});
    generator->m_PartContainer = parts;
    engine::GameObject* initial = tile(theme, tiles, tint, &parts->transform());
    // Named for grid cell 0, 0, the cell the field grows from.
    initial->setName("MapPart_0_0");
    generator->m_InitialMapPart = initial->getComponent<MapPart>();
    // The factory runs long after this function has returned, so it must capture by value; a
    // reference to these locals would dangle.
    generator->m_MapPartPrefab = engine::Template(fmt::format("LevelDesign/Map/Map{}/MapPart", theme),
                                                  [=] { return tile(theme, tiles, tint, nullptr); });

    // Walls take the map's tint darkened by 40 percent: a channel at 1.0 becomes 0.6. They stay
    // distinct from the floor in every variant.
    const engine::Color wallTint = engine::Color::lerp(tint, engine::Color::black(), 0.4f);
    const std::string wallArt = fmt::format("LevelDesign/Map/Map{}/wall", theme);
    const float w = tiles.wallX;
    const float h = tiles.wallHeight;
    // A visible, solid wall. The sprite and the box share one size, so what is seen is what
    // blocks.
    auto wall = [&](const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* made = child(name, generatorObject, at);
        sprite(made, wallArt, size, wallTint, -25);
        return box(made, size, false);
    };
    // With wallX 15.36 and wallHeight 30.72, the side walls stand at x -15.36 and 15.36 and the
    // other two at y 15.36 and -15.36, each 30.72 long and 0.5 thick, which closes a square.
    generator->m_WallLeft = wall("WallLeft", {-w, 0.0f}, {0.5f, h});
    generator->m_WallRight = wall("WallRight", {w, 0.0f}, {0.5f, h});
    generator->m_WallTop = wall("WallTop", {0.0f, h / 2.0f}, {2.0f * w, 0.5f});
    generator->m_WallBottom = wall("WallBottom", {0.0f, -h / 2.0f}, {2.0f * w, 0.5f});
    // Same places as the visible walls but without art, and tagged so that they can be told apart
    // from the walls. The generator keeps the objects here, while for the walls it keeps the
    // colliders.
    auto camWall = [&](const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* made = child(name, generatorObject, at);
        made->setTag(GameTag::CAM_WALL);
        box(made, size, false);
        return made;
    };
    generator->m_CamWallLeft = camWall("CamWallLeft", {-w, 0.0f}, {0.5f, h});
    generator->m_CamWallRight = camWall("CamWallRight", {w, 0.0f}, {0.5f, h});
    generator->m_CamWallTop = camWall("CamWallTop", {0.0f, h / 2.0f}, {2.0f * w, 0.5f});
    generator->m_CamWallBottom = camWall("CamWallBottom", {0.0f, -h / 2.0f}, {2.0f * w, 0.5f});
    // An overlap box that knows its direction and its generator. Each one names a single axis and
    // leaves the other at None, so one trigger stands for growth in one direction.
    auto trigger = [&](const char* name, engine::Vec2 at, engine::Vec2 size, MoveDirect x,
                       MoveDirectVertical y) {
        engine::GameObject* made = child(name, generatorObject, at);
        engine::BoxCollider2D* collider = box(made, size, true);
        auto* expander = made->addComponent<WallExpander>();
        expander->expandX = x;
        expander->expandY = y;
        expander->mapController = generator;
        return collider;
    };
    generator->m_TriggerExpandLeft =
        trigger("TriggerExpandLeft", {-w, 0.0f}, {0.5f, h}, MoveDirect::Left, MoveDirectVertical::None);
    generator->m_TriggerExpandRight =
        trigger("TriggerExpandRight", {w, 0.0f}, {0.5f, h}, MoveDirect::Right, MoveDirectVertical::None);
    // Placed by triggerY, not by the wall height: with the defaults it lies at 10.24, short of the
    // wall at 15.36, so it can be reached from inside the field.
    generator->m_TriggerExpandUp = trigger("TriggerExpandUp", {0.0f, tiles.triggerY}, {2.0f * w, 0.5f},
                                           MoveDirect::None, MoveDirectVertical::Up);
    generator->m_TriggerExpandDown = trigger("TriggerExpandDown", {0.0f, -tiles.triggerY}, {2.0f * w, 0.5f},
                                             MoveDirect::None, MoveDirectVertical::Down);
    // The three state calls come last because the walls, camera walls and triggers they concern
    // must already be assigned to the generator.
    generator->SetCameraLimitState(tiles.expandType);
    generator->SetMovementLimitState(tiles.expandType);
    generator->SetWallExpandTriggerState(tiles.expandType);
}

// The route's position triggers under one manager, numbered from left to right as the map is built.
void buildPosTriggers(engine::GameObject* root, const PosTriggerData& data) {
    engine::GameObject* holder = child("PosTriggers", root, {});
    auto* manager = holder->addComponent<PosTriggerManager>();
    for (const float x : data.x) {
        engine::GameObject* made = child("PosTrigger", holder, {x, 0.0f});
        auto* trigger = made->addComponent<PosTrigger>();
        trigger->m_Collider = box(made, data.size, true);
        trigger->m_Manager = manager;
    }
    // Runs once, after the last trigger has been added; one created later would not be covered by
    // this call.
    manager->UpdateListPos();
}

// The lesson and hint triggers along the route, each named after its settings. Each is made inactive and
// set up before it wakes, so it reads its settings and the stored progress when it does.
void buildLevelTriggers(engine::GameObject* root, const ThemeData& data) {
    // A route without such triggers gets no holder object at all.
    if (data.lessonTriggers.empty() && data.hintTriggers.empty()) return;
    engine::GameObject* holder = child("LevelTriggers", root, {});
    for (const LessonTriggerData& entry : data.lessonTriggers) {
        engine::GameObject* made = child("TutTrigger", holder, {entry.x, 0.0f});
        made->setActive(false);
        auto* trigger = made->addComponent<TutTrigger>();
        trigger->m_Collider = box(made, data.lessonSize, true);
        trigger->m_TutCode = entry.code;
        trigger->m_TriggerPhase = entry.phase;
        trigger->m_DelayTime = entry.delay;
        trigger->CAN_LOOP = entry.loop;
        trigger->m_IsLockControl = entry.lockControl;
        // Must follow the assignments above, because the name is made from them and replaces the
        // generic one given at creation.
        trigger->UpdateName();
        made->setActive(true);
    }
    for (const HintTriggerData& entry : data.hintTriggers) {
        engine::GameObject* made = child("TipTrigger", holder, {entry.x, 0.0f});
        made->setActive(false);
        auto* trigger = made->addComponent<TipTrigger>();
        trigger->m_Collider = box(made, data.hintSize, true);
        trigger->m_TipCode = entry.code;
        trigger->m_TimeShow = entry.timeShow;
        trigger->FORCE_SHOW = entry.forceShow;
        trigger->UpdateName();
        made->setActive(true);
    }
}

void registerOnce(engine::Resources& resources, const std::string& path, engine::TemplateFactory factory) {
    resources.registerTemplateOnce(path, std::move(factory));
}

}  // namespace

namespace BattleMapTemplates {

// Builds the map of a theme and variant and returns its root. The root is named like the last part
// of its path, so theme 1 and variant 2 give map1_2. It does not fail on bad data but falls back
// to the plain strip.
engine::GameObject* Build(int32_t theme, int32_t variant) {
    const std::string name = fmt::format("map{0}_{1}", theme, variant);
    const std::optional<ThemeData> data = load(theme);
    if (!data) return plainMap(name);
    // Out-of-range variants are clamped, not refused. With three tints, variant 0 gives index 0,
    // variant 2 gives index 1, and variant 5 gives index 4, which the next line lowers to 2.
    const size_t index = static_cast<size_t>(std::max(1, variant) - 1);
    const engine::Color tint = data->tints[std::min(index, data->tints.size() - 1)];
    engine::GameObject* root = engine::GameObject::create(name);
    root->addComponent<MapBgController>();
    if (data->tiles) {
        buildTiles(root, *data, tint);
    } else {
        buildLayers(root, *data, tint);
    }
    if (data->posTriggers) buildPosTriggers(root, *data->posTriggers);
    buildLevelTriggers(root, *data);
    return root;
}

// Binds every theme and variant path to a factory, then the fixed maps. Theme 1 with variant 1
// gives LevelDesign/Map/Map1/map1_1, the path BattleController uses as its fallback map. No theme
// file is read here, only the short list of fixed maps.
void Register(engine::Resources& resources) {
    for (int32_t theme = 1; theme <= kThemes; ++theme)
        for (int32_t variant = 1; variant <= kVariants; ++variant)
            registerOnce(resources, fmt::format("LevelDesign/Map/Map{0}/map{0}_{1}", theme, variant),
                         [theme, variant] { return Build(theme, variant); });
    const std::string path = kDataFolder + "fixed.json";
    const std::optional<std::string> text = readData(path);
    // The list is optional: without it the generated paths above still stand, and nothing is
    // logged.
    if (!text) return;
    try {
        for (const Json& entry : Json::parse(*text)) {
            const int32_t world = entry.at("world").get<int32_t>();
            const std::string mapId = entry.at("map_id").get<std::string>();
            const int32_t theme = entry.at("theme").get<int32_t>();
            const int32_t variant = entry.at("variant").get<int32_t>();
            // The path uses the world while the art comes from the theme, so a map filed under
            // world 3 may show theme 7. The numbers are captured by value because the loop's
            // variables are gone when the factory runs.
            registerOnce(resources, fmt::format("LevelDesign/Map/Map{}/{}", world, mapId),
                         [theme, variant] { return Build(theme, variant); });
        }
    } catch (const std::exception& error) {
        engine::log::warn("{}: {}, no fixed maps", path, error.what());
    }
}

}  // namespace BattleMapTemplates
