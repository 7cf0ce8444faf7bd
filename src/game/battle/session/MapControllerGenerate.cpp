// Tile creation, wall states and wall expansion of the tile map.
#include "game/battle/session/MapControllerGenerate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"

namespace {

// Tiles kept around the newest one (Chebyshev distance in tiles).
constexpr int32_t kKeptTileRadius = 4;

}  // namespace

// ---- tiles ----

void MapPart::InitializeMapPart() {
    for (MapBoxStatus& location : m_MapBoxLocations)
        if (engine::GameObject* object = location.m_BoxLocation.get())
            location.m_BoxLocationID = static_cast<int32_t>(object->id().index);
}

void MapPart::GenerateSurroundingTiles() {
    if (tileGenerateRequested) return;
    // Set before the first request, so a contact arriving while the neighbours are being made
    // returns at once. RequestAddTile clears it again when a tile next to this one is released.
    tileGenerateRequested = true;
    // Copied: a request may replace nothing here, but the callback must outlive the calls it makes.
    const std::function<void(int32_t, int32_t)> request = OnRequestAddTile;
    if (!request) return;
    if (!m_LimitX) {
        request(x + 1, y);
        request(x - 1, y);
    }
    if (!m_LimitY) {
        request(x, y + 1);
        request(x, y - 1);
    }
    // Corners need both axes free. An unlimited tile asks for eight neighbours; tile (2, 0)
    // limited along x asks only for (2, 1) and (2, -1).
    if (!m_LimitX && !m_LimitY) {
        request(x + 1, y + 1);
        request(x + 1, y - 1);
        request(x - 1, y + 1);
        request(x - 1, y - 1);
    }
}

void MapPart::onTriggerEnter2D(engine::Collider2D& other) {
    if (tileGenerateRequested || other.gameObject().tag() != GameTag::CAM_BOX) return;
    GenerateSurroundingTiles();
}

// ---- generator ----

void MapControllerGenerate::awake() {
    InitializeMap();
}

void MapControllerGenerate::adopt(MapPart& part) {
    part.InitializeMapPart();
    // The tile's callback holds a handle instead of a raw pointer, so a tile that outlives the
    // generator asks in vain and touches no dead object.
    const engine::Handle<MapControllerGenerate> self = engine::Handle<MapControllerGenerate>::bound(this);
    part.OnRequestAddTile = [self](int32_t x, int32_t y) {
        if (MapControllerGenerate* generator = self.get()) generator->RequestAddTile(x, y);
    };
    m_AllMapParts.emplace_back(&part);
    // Uses the tile's own x and y as the key, so both must be set before adopt is called.
    occupied_.insert({part.x, part.y});
}

void MapControllerGenerate::InitializeMap() {
    transform().setPosition({0.0f, 0.0f, 0.0f});
    m_AllMapParts.clear();
    occupied_.clear();
    MapPart* initial = m_InitialMapPart.get();
    if (initial == nullptr) return;
    initial->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    adopt(*initial);
    // Must follow adopt, which installs the callback the requests go through. With no limits and a
    // template set, the map starts as a block of 3 x 3 tiles.
    initial->GenerateSurroundingTiles();
}

MapPart* MapControllerGenerate::FindMapPart(int32_t x, int32_t y) const {
    // The set settles the common miss without a walk through the list. A listed tile that has
    // since been destroyed is passed over, which also gives null.
    if (!occupied_.contains({x, y})) return nullptr;
    for (const engine::Handle<MapPart>& handle : m_AllMapParts)
        if (MapPart* part = handle.get(); part != nullptr && part->x == x && part->y == y) return part;
    return nullptr;
}

void MapControllerGenerate::RequestAddTile(int32_t x, int32_t y) {
    // Neighbouring tiles ask for many of the same coordinates, so repeats are normal and end here.
    if (occupied_.contains({x, y}) || !m_MapPartPrefab) return;
    engine::GameObject* container = m_PartContainer.get();
    engine::Transform* parent = container != nullptr ? &container->transform() : &transform();
    engine::GameObject* made = m_MapPartPrefab->instantiate(parent);
    if (made == nullptr) return;
    MapPart* part = made->getComponent<MapPart>();
    if (part == nullptr) part = made->addComponent<MapPart>();
    part->x = x;
    part->y = y;
    made->setName(fmt::format("MapPart_{0}_{1}", x, y));
    // Grid coordinates become local offsets from the parent: with a pitch of 10.24, tile (2, -1)
    // lies at (20.48, -10.24).
    made->transform().setLocalPosition(
        {static_cast<float>(x) * m_ExpandDistance, static_cast<float>(y) * m_ExpandDistance, 0.0f});
    adopt(*part);
    m_PendingSpawnBoxes.erase({x, y});
    // Tiles far from the newest one are released, so a long fight's map stays bounded; their kept
    // neighbours ask again when the camera box next enters them. The initial tile belongs to the template.
    const MapPart* initial = m_InitialMapPart.get();
    std::vector<std::pair<int32_t, int32_t>> released;
    // With the newest tile at (5, 0), a tile at (1, 0) is 4 away and stays, while one at (0, 1) is
    // 5 away and goes. Distance is the larger of the two axis differences, so diagonals count no
    // further than straight lines.
    std::erase_if(m_AllMapParts, [&](const engine::Handle<MapPart>& handle) {
        MapPart* tile = handle.get();
        if (tile == nullptr) return true;
        if (tile == initial || std::max(std::abs(tile->x - x), std::abs(tile->y - y)) <= kKeptTileRadius)
            return false;
        released.emplace_back(tile->x, tile->y);
        // Freeing the coordinate lets a later request build the tile anew; otherwise the place
        // would stay empty.
        occupied_.erase({tile->x, tile->y});
        engine::destroy(&tile->gameObject());
        return true;
    });
    // Runs after the erasure, so the list holds no tile released in this call. Releasing (0, 1)
    // rearms kept tiles such as (1, 0), (1, 1) and (1, 2), diagonals included.
    for (const auto& [rx, ry] : released)
        for (const engine::Handle<MapPart>& handle : m_AllMapParts)
            if (MapPart* tile = handle.get();
                tile != nullptr && std::abs(tile->x - rx) <= 1 && std::abs(tile->y - ry) <= 1)
                tile->tileGenerateRequested = false;
}

engine::Vec2 MapControllerGenerate::GetRandomLocation() {
    // Returns before any draw, so this mode leaves the gameplay stream and spawnRadius untouched.
    if (m_MapExpandType == MapExpandType::Square) return {0.0f, 0.0f};
    engine::Random& random = engine::random().gameplay();
    float angle = 0.0f;
    if (m_MapExpandType == MapExpandType::Infinity) {
        angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    } else if (m_MapExpandType == MapExpandType::OnlyVertical) {
        angle =
            random.Range(0, 2) == 0 ? std::numbers::pi_v<float> / 2.0f : -std::numbers::pi_v<float> / 2.0f;
    }
    // The angle is drawn before the radius; swapping them would change the results for a given
    // stream. With the default scales and pitch the radius runs from 15.36 to 30.72.
    spawnRadius = random.Range(m_BoxSpawnDistanceMinScale * m_ExpandDistance,
                               m_ExpandDistance * m_BoxSpawnDistanceMaxScale);
    // Without a hero the point is measured from the world origin.
    engine::Vec2 from{};
    if (HeroController* hero = InGameManager::GetRandomHeroes()) {
        const engine::Vec3 at = hero->transform().position();
        from = {at.x, at.y};
    }
    return {from.x + spawnRadius * std::cos(angle), from.y + spawnRadius * std::sin(angle)};
}

namespace {

// Halves round away from zero.
float tileIndex(float value, float pitch) {
    // Written as a negated comparison so that a NaN pitch is caught along with zero and negative
    // ones, before the division.
    if (value == 0.0f || !(pitch > 0.0f)) return 0.0f;
    const float q = std::abs(value) / pitch;
    const float whole = std::floor(q);
    // With pitch 10, 14 leaves 4 and gives 1, while 15 leaves 5, which is not below half, and
    // gives 2. The sign returns last, so -15 gives -2.
    const float index = std::abs(value) - pitch * whole < pitch / 2.0f ? whole : std::ceil(q);
    return value < 0.0f ? -index : index;
}

void switchObject(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* found = object.get()) found->setActive(on);
}

void switchCollider(const engine::Handle<engine::BoxCollider2D>& collider, bool on) {
    // Switches the whole object, so everything else on it goes on or off with the collider.
    if (engine::BoxCollider2D* found = collider.get()) found->gameObject().setActive(on);
}

void moveBy(const engine::Handle<engine::BoxCollider2D>& collider, engine::Vec2 by) {
    engine::BoxCollider2D* found = collider.get();
    if (found == nullptr) return;
    const engine::Vec3 at = found->transform().localPosition();
    found->transform().setLocalPosition({at.x + by.x, at.y + by.y, 0.0f});
}

// A side wall keeps its far edge and extends by `amount` towards the expansion (sign of `amount`); its
// placeholder sprite, when it has one, grows with it.
void extendWall(const engine::Handle<engine::BoxCollider2D>& wall, float amount) {
    engine::BoxCollider2D* found = wall.get();
    if (found == nullptr) return;
    const engine::Vec2 size = found->size();
    found->setSize({size.x, size.y + std::abs(amount)});
    if (auto* sprite = found->gameObject().getComponent<engine::SpriteRenderer>())
        sprite->setSize({sprite->size().x, sprite->size().y + std::abs(amount)});
    // Half the growth, because the box grows evenly about its centre. An unscaled wall spanning
    // -10 to 10, extended by -10, becomes 30 long with its centre at -5 and so spans -20 to 10.
    moveBy(wall, {0.0f, amount / 2.0f});
}

}  // namespace

engine::Vec2 MapControllerGenerate::SearchMapPartFromPos(engine::Vec2 position) const {
    const float y = tileIndex(position.y, m_ExpandDistance);
    // Outside Infinity the tiles are treated as a single column, so x is reported as 0.
    if (m_MapExpandType != MapExpandType::Infinity) return {0.0f, y};
    return {tileIndex(position.x, m_ExpandDistance), y};
}

void MapControllerGenerate::SetCameraLimitState(MapExpandType mapExpandType) {
    // OnlyVertical closes the sides and leaves top and bottom open; Square closes all four;
    // Infinity opens all four.
    const bool sides = mapExpandType != MapExpandType::Infinity;
    const bool ends = mapExpandType == MapExpandType::Square;
    switchObject(m_CamWallLeft, sides);
    switchObject(m_CamWallRight, sides);
    switchObject(m_CamWallTop, ends);
    switchObject(m_CamWallBottom, ends);
}

void MapControllerGenerate::SetMovementLimitState(MapExpandType mapExpandType) {
    const bool sides = mapExpandType != MapExpandType::Infinity;
    // Follows the same rule as the camera walls, so the two calls should be given the same mode to
    // keep camera and fighters within matching bounds.
    const bool ends = mapExpandType == MapExpandType::Square;
    switchCollider(m_WallLeft, sides);
    switchCollider(m_WallRight, sides);
    switchCollider(m_WallTop, ends);
    switchCollider(m_WallBottom, ends);
}

void MapControllerGenerate::SetWallExpandTriggerState(MapExpandType mapExpandType) {
    const bool vertical = mapExpandType == MapExpandType::OnlyVertical;
    // The sideways triggers are switched off in every mode; the other two work only in
    // OnlyVertical.
    switchCollider(m_TriggerExpandLeft, false);
    switchCollider(m_TriggerExpandRight, false);
    switchCollider(m_TriggerExpandUp, vertical);
    switchCollider(m_TriggerExpandDown, vertical);
}

void MapControllerGenerate::ExpandWall(MoveDirect directX, MoveDirectVertical directY) {
    if (m_MapExpandType == MapExpandType::Infinity) return;
    const float pitch = m_ExpandDistance;
    // A sideways direction is handled first and returns, so one call never expands both axes. With
    // m_LimitX set, directX is ignored and the vertical direction still counts.
    if (!m_LimitX) {
        if (directX == MoveDirect::Right) {
            moveBy(m_TriggerExpandRight, {pitch, 0.0f});
            return;
        }
        if (directX == MoveDirect::Left) {
            moveBy(m_TriggerExpandLeft, {-pitch, 0.0f});
            return;
        }
    }
    if (m_LimitY) return;
    if (directY == MoveDirectVertical::Down) {
        // The trigger moves one pitch along with the extended side walls, so the camera must
        // travel another tile's length before it sets off the next expansion.
        moveBy(m_TriggerExpandDown, {0.0f, -pitch});
        extendWall(m_WallLeft, -pitch);
        extendWall(m_WallRight, -pitch);
    } else if (directY == MoveDirectVertical::Up) {
        moveBy(m_TriggerExpandUp, {0.0f, pitch});
        extendWall(m_WallLeft, pitch);
        extendWall(m_WallRight, pitch);
    }
}

void WallExpander::onTriggerEnter2D(engine::Collider2D& other) {
    // Other objects crossing the trigger, fighters included, must not expand the field.
    if (other.gameObject().tag() != "MainCamera") return;
    if (MapControllerGenerate* generator = mapController.get()) generator->ExpandWall(expandX, expandY);
}
