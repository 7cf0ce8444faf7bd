// The expanding tile map: equal square tiles on an integer grid, created around the camera as it travels,
// with walls that stop the camera and the fighters at the field's edges and expansion triggers that push
// them outward. Each tile asks for its neighbours the first time the camera box touches it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/MoveDirect.h"
#include "game/battle/session/MapExpandType.h"
#include "game/battle/session/MapPartType.h"

// A place on a tile where a box may stand.
struct MapBoxStatus {
    int32_t m_BoxLocationID = 0;  // the location object's identity, filled when its tile is initialised
    engine::Handle<engine::GameObject> m_BoxLocation;
    bool m_IsOccupied = false;
};

class MapPart : public engine::Component, public engine::ContactHandler {
public:
    int32_t x = 0;
    int32_t y = 0;
    bool m_LimitX = false;  // no neighbours along x
    bool m_LimitY = false;  // no neighbours along y
    bool tileGenerateRequested = false;
    std::function<void(int32_t, int32_t)> OnRequestAddTile;
    std::vector<MapBoxStatus> m_MapBoxLocations;

    // Fills the identities of the box locations that have an object.
    void InitializeMapPart();
    // Asks once for the neighbours its limits allow.
    void GenerateSurroundingTiles();

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

class MapControllerGenerate : public engine::Component {
public:
    MapPartType m_MapPartType = MapPartType::Downtown;  // a label; the generator does not read it
    MapExpandType m_MapExpandType = MapExpandType::Infinity;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_PendingSpawnBoxes;
    std::vector<engine::Handle<MapPart>> m_AllMapParts;  // the initial tile first, then in creation order
    engine::Handle<engine::GameObject> m_PartContainer;
    engine::Handle<MapPart> m_InitialMapPart;
    std::optional<engine::Template> m_MapPartPrefab;
    float m_ExpandDistance = 10.24f;
    float m_BoxSpawnInterval = 15.0f;
    int32_t m_BoxesPerSpawn = 3;
    float m_BoxSpawnDistanceMinScale = 1.5f;
    float m_BoxSpawnDistanceMaxScale = 3.0f;
    float currentTimeSpawnBox = 0.0f;
    float spawnRadius = 0.0f;
    engine::Handle<engine::GameObject> m_CamWallLeft, m_CamWallRight, m_CamWallTop, m_CamWallBottom;
    // Movement walls; other code reads their positions as the field's bounds.
    engine::Handle<engine::BoxCollider2D> m_WallLeft, m_WallRight, m_WallTop, m_WallBottom;
    engine::Handle<engine::BoxCollider2D> m_TriggerExpandLeft, m_TriggerExpandRight, m_TriggerExpandUp,
        m_TriggerExpandDown;
    bool m_LimitX = false;
    bool m_LimitY = false;
    bool m_CreateBoxes = true;

    void InitializeMap();
    // Creates the tile at (x, y) unless one is there.
    void RequestAddTile(int32_t x, int32_t y);
    // A point at a random distance from the battle hero, on the gameplay stream.
    engine::Vec2 GetRandomLocation();
    // The grid coordinate of a position; only y in the modes other than Infinity.
    engine::Vec2 SearchMapPartFromPos(engine::Vec2 position) const;
    void SetCameraLimitState(MapExpandType mapExpandType);
    void SetMovementLimitState(MapExpandType mapExpandType);
    void SetWallExpandTriggerState(MapExpandType mapExpandType);
    void ExpandWall(MoveDirect directX, MoveDirectVertical directY);

    // The tile at a grid coordinate, or null.
    MapPart* FindMapPart(int32_t x, int32_t y) const;

protected:
    void awake() override;

private:
    void adopt(MapPart& part);

    std::set<std::pair<int32_t, int32_t>> occupied_;
};

// On an expansion trigger: the camera reaching it pushes the generator's walls outward.
class WallExpander : public engine::Component, public engine::ContactHandler {
public:
    MoveDirect expandX = MoveDirect::None;
    MoveDirectVertical expandY = MoveDirectVertical::None;
    engine::Handle<MapControllerGenerate> mapController;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};
