// Covers the expanding tile map: the initial tile's neighbours and their order and places, one request per
// tile on camera-box contact, limit flags, tile coordinates of positions, random locations, wall states and
// expansion, the stretchable field, and a camera driven up a shipped vertical map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/MapControllerGenerate.h"
#include "game/battle/session/MapControllerTileSize.h"
#include "support/TestFolders.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Grows the tile map and the stretchable field in a live physics world and compares the resulting
// tiles, walls and triggers with exact positions. This helper makes one trigger tile and serves
// both as the initial tile and as the template for spawned ones; buildGenerator wires the two into
// a MapControllerGenerate, and mover supplies the tagged boxes that set it off. A tile entered by
// the camera box asks the generator for its neighbours, once per tile. Contacts are found by
// physics steps, so moving a box has no effect until fixedSteps has run.
engine::GameObject* makeTile(bool limitX, bool limitY, engine::Transform* parent = nullptr) {
    engine::GameObject* made = engine::GameObject::create("MapPart", parent);
    // The edge equals the spacing of the tiles, so neighbours meet without a gap.
    made->addComponent<engine::BoxCollider2D>()->setSize({10.24f, 10.24f});
    made->getComponent<engine::BoxCollider2D>()->setTrigger(true);
    auto* part = made->addComponent<MapPart>();
    part->m_LimitX = limitX;
    part->m_LimitY = limitY;
    return made;
}

class MapControllerGenerateTest : public camerarig::CameraRigTest {
protected:
    // Returns a generator that has already created the neighbours of its initial tile. The limit
    // flags go to the initial tile and to the template, so spawned tiles are narrowed in the same
    // way.
    MapControllerGenerate* buildGenerator(MapExpandType mode, bool limitX = false, bool limitY = false) {
        // The scope stays open until the function returns, which lets the fields be assigned after
        // addComponent and still be in place when the generator begins its work.
        engine::World::ConstructionScope scope(engine.world());
        engine::GameObject* root = engine::GameObject::create("MapGenerator");
        root->transform().setPosition({3.0f, 4.0f, 0.0f});  // moved to the origin on creation
        auto* generator = root->addComponent<MapControllerGenerate>();
        generator->m_MapExpandType = mode;
        engine::GameObject* parts = engine::GameObject::create("Parts", &root->transform());
        generator->m_PartContainer = parts;
        engine::GameObject* initial = makeTile(limitX, limitY, &parts->transform());
        // This offset is cleared by the generator as well: the first test finds the tile at the
        // local origin.
        initial->transform().setLocalPosition({1.0f, 1.0f, 0.0f});
        generator->m_InitialMapPart = initial->getComponent<MapPart>();
        // The flags are captured by value because the template is used long after this call has
        // returned.
        generator->m_MapPartPrefab =
            engine::Template("Tests/MapPart", [limitX, limitY] { return makeTile(limitX, limitY); });
        return generator;
    }

    // Keeps the order of the list, so a comparison with an expected vector checks the order of
    // creation as well as the set of tiles.
    static std::vector<std::string> names(const MapControllerGenerate& generator) {
        std::vector<std::string> found;
        for (const auto& part : generator.m_AllMapParts)
            found.push_back(part->gameObject().name());
        return found;
    }

    // A kinematic trigger box with a tag, as the camera rig's boxes are.
    engine::GameObject* mover(const std::string& tag, Vec2 at) {
        engine::GameObject* made = engine::GameObject::create(tag);
        made->setTag(tag);
        made->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
        auto* box = made->addComponent<engine::BoxCollider2D>();
        // A unit box placed on a tile's centre touches that tile alone: at (10.24, 0) it covers x
        // from 9.74 to 10.74, while tile (1, 0) runs from 5.12 to 15.36.
        box->setSize({1.0f, 1.0f});
        box->setTrigger(true);
        made->transform().setPosition({at.x, at.y, 0.0f});
        return made;
    }
};

TEST_F(MapControllerGenerateTest, TheInitialTileCreatesItsEightNeighboursInOrderAndEachTileAsksOnce) {
    MapControllerGenerate* generator = buildGenerator(MapExpandType::Infinity);
    EXPECT_EQ(generator->transform().position(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(names(*generator), (std::vector<std::string>{"MapPart", "MapPart_1_0", "MapPart_-1_0",
                                                           "MapPart_0_1", "MapPart_0_-1", "MapPart_1_1",
                                                           "MapPart_1_-1", "MapPart_-1_1", "MapPart_-1_-1"}));
    EXPECT_EQ(generator->m_AllMapParts[0]->transform().localPosition(), (Vec3{0.0f, 0.0f, 0.0f}));
    // The initial tile has spent its single request on the eight neighbours, while those still
    // wait for a contact of their own.
    EXPECT_TRUE(generator->m_AllMapParts[0]->tileGenerateRequested);
    EXPECT_FALSE(generator->m_AllMapParts[1]->tileGenerateRequested);

    // Leaves a pending entry for a tile that does not exist yet; adding the tile has to consume
    // it.
    generator->m_PendingSpawnBoxes[{3, -1}] = 2;
    generator->RequestAddTile(3, -1);
    MapPart* far = generator->FindMapPart(3, -1);
    ASSERT_NE(far, nullptr);
    // The place is the coordinate times the spacing: 3 * 10.24 = 30.72 and -1 * 10.24 = -10.24.
    EXPECT_EQ(far->transform().localPosition(), (Vec3{30.72f, -10.24f, 0.0f}));
    EXPECT_TRUE(generator->m_PendingSpawnBoxes.empty());
    generator->RequestAddTile(3, -1);  // never duplicated
    generator->RequestAddTile(0, 0);
    EXPECT_EQ(generator->m_AllMapParts.size(), 10u);

    // The camera box enters tile (1, 0): its new neighbours (2, 0), (2, 1) and (2, -1) appear.
    engine::GameObject* camBox = mover(GameTag::CAM_BOX, {10.24f, 0.0f});
    fixedSteps(2);
    EXPECT_TRUE(generator->FindMapPart(1, 0)->tileGenerateRequested);
    // Ten tiles were listed before the contact. Of the eight around (1, 0), five already exist, so
    // three are added.
    ASSERT_EQ(generator->m_AllMapParts.size(), 13u);
    EXPECT_EQ(names(*generator)[10], "MapPart_2_0");
    EXPECT_EQ(names(*generator)[11], "MapPart_2_1");
    EXPECT_EQ(names(*generator)[12], "MapPart_2_-1");

    // Out and back in again: nothing more; another tag asks for nothing.
    camBox->transform().setPosition({-40.0f, 40.0f, 0.0f});
    fixedSteps(2);
    camBox->transform().setPosition({10.24f, 0.0f, 0.0f});
    fixedSteps(2);
    // Tile (2, 0) has not asked yet, so if the tag were ignored this box would add tiles such as
    // (3, 0).
    mover("Hero", {20.48f, 0.0f});
    fixedSteps(2);
    EXPECT_EQ(generator->m_AllMapParts.size(), 13u);
}

TEST_F(MapControllerGenerateTest, ACameraTravellingFarKeepsTheInfiniteMapBoundedAndCanComeBack) {
    MapControllerGenerate* generator = buildGenerator(MapExpandType::Infinity);
    engine::GameObject* camBox = mover(GameTag::CAM_BOX, {0.0f, 0.0f});
    size_t most = 0;
    // The box moves one tile at a time, since a tile can only be entered once a neighbour has
    // caused it to be created.
    for (int tile = 1; tile <= 40; ++tile) {
        camBox->transform().setPosition({static_cast<float>(tile) * 10.24f, 0.0f, 0.0f});
        fixedSteps(2);
        // Sampled after each move, so that a peak in the middle of the journey would be caught
        // too.
        most = std::max(most, generator->m_AllMapParts.size());
    }
    ASSERT_NE(generator->FindMapPart(41, 0), nullptr) << "the map followed the camera";
    // Four tiles to each side of the newest one make 9 * 9 = 81, and the initial tile is kept in
    // addition, so 82 is the limit.
    EXPECT_LE(most, 9u * 9u + 1u) << "the tiles around the newest one and the initial tile";
    EXPECT_EQ(generator->FindMapPart(10, 0), nullptr) << "released far behind";
    // Back again: the released tiles come back around the camera.
    for (int tile = 39; tile >= 30; --tile) {
        camBox->transform().setPosition({static_cast<float>(tile) * 10.24f, 0.0f, 0.0f});
        fixedSteps(2);
    }
    EXPECT_NE(generator->FindMapPart(29, 0), nullptr);
    EXPECT_LE(generator->m_AllMapParts.size(), 9u * 9u + 1u);
}

TEST_F(MapControllerGenerateTest, LimitFlagsNarrowTheRequests) {
    // A limit on x drops each neighbour whose x differs, diagonals included, which leaves two of
    // the eight. A limit on y does the same for the other axis, and both together leave none.
    MapControllerGenerate* alongY = buildGenerator(MapExpandType::OnlyVertical, true, false);
    EXPECT_EQ(names(*alongY), (std::vector<std::string>{"MapPart", "MapPart_0_1", "MapPart_0_-1"}));
    MapControllerGenerate* alongX = buildGenerator(MapExpandType::Infinity, false, true);
    EXPECT_EQ(names(*alongX), (std::vector<std::string>{"MapPart", "MapPart_1_0", "MapPart_-1_0"}));
    MapControllerGenerate* neither = buildGenerator(MapExpandType::Square, true, true);
    EXPECT_EQ(names(*neither), (std::vector<std::string>{"MapPart"}));
}

TEST_F(MapControllerGenerateTest, PositionsMapToTileCoordinatesWithHalvesAwayFromZero) {
    MapControllerGenerate* generator = buildGenerator(MapExpandType::Infinity);
    struct Case {
        MapExpandType mode;
        Vec2 position;
        Vec2 tile;
    };
    const Case cases[] = {
        {MapExpandType::Infinity, {16.0f, -14.0f}, {2.0f, -1.0f}},
        {MapExpandType::Infinity, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {MapExpandType::Infinity, {5.12f, -5.12f}, {1.0f, -1.0f}},
        {MapExpandType::Infinity, {5.0f, 15.0f}, {0.0f, 1.0f}},
        {MapExpandType::OnlyVertical, {16.0f, 16.0f}, {0.0f, 2.0f}},
        {MapExpandType::Square, {-30.0f, -16.0f}, {0.0f, -2.0f}},
    };
    // A position is divided by the spacing and rounded: 16 / 10.24 = 1.56 gives 2, -14 / 10.24 =
    // -1.37 gives -1, and exact halves such as 5.12 / 10.24 = 0.5 go outward to 1 or -1. In the
    // vertical and square modes x is always 0, so -30 does not become -3.
    for (const Case& c : cases) {
        generator->m_MapExpandType = c.mode;
        EXPECT_EQ(generator->SearchMapPartFromPos(c.position), c.tile)
            << c.position.x << ", " << c.position.y;
    }
}

TEST_F(MapControllerGenerateTest, RandomLocationsComeFromTheGameplayStream) {
    MapControllerGenerate* generator = buildGenerator(MapExpandType::Square);
    // A preset value shows that square mode returns the origin without touching the radius.
    generator->spawnRadius = 7.0f;
    EXPECT_EQ(generator->GetRandomLocation(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(generator->spawnRadius, 7.0f);

    for (MapExpandType mode : {MapExpandType::Infinity, MapExpandType::OnlyVertical}) {
        generator->m_MapExpandType = mode;
        engine::random().reseed(99);
        const Vec2 first = generator->GetRandomLocation();
        const float radius = generator->spawnRadius;
        // The bounds are one and a half and three tile widths: 1.5 * 10.24 = 15.36 and 3 * 10.24 =
        // 30.72.
        EXPECT_GE(radius, 15.36f);
        EXPECT_LE(radius, 30.72f);
        EXPECT_NEAR(std::sqrt(first.x * first.x + first.y * first.y), radius, 1e-3f);
        if (mode == MapExpandType::OnlyVertical) {
            // With x at zero, the whole radius lies along y, so the location is straight above or
            // below.
            EXPECT_NEAR(first.x, 0.0f, 1e-3f);
        }
        engine::random().cosmetic().Range(0, 100);  // effects never change a location
        engine::random().reseed(99);
        // This draw falls between the reseed and the location, so if both streams shared their
        // state the second location would differ from the first.
        engine::random().cosmetic().Range(0, 100);
        EXPECT_EQ(generator->GetRandomLocation(), first);
    }
}

TEST_F(MapControllerGenerateTest, WallStatesFollowTheModeAndExpansionMovesTriggersAndSideWalls) {
    MapControllerGenerate* generator = buildGenerator(MapExpandType::OnlyVertical);
    // The generator sits at the origin, and the positions given here are local to it, as are those
    // compared below.
    auto wall = [&](const char* name, Vec2 at, Vec2 size) {
        engine::GameObject* made = engine::GameObject::create(name, &generator->transform());
        made->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* box = made->addComponent<engine::BoxCollider2D>();
        box->setSize(size);
        return box;
    };
    generator->m_WallLeft = wall("WallLeft", {-15.0f, 0.0f}, {1.0f, 30.0f});
    generator->m_WallRight = wall("WallRight", {15.0f, 0.0f}, {1.0f, 30.0f});
    generator->m_WallTop = wall("WallTop", {0.0f, 15.0f}, {30.0f, 1.0f});
    generator->m_TriggerExpandRight = wall("Right", {15.0f, 0.0f}, {1.0f, 1.0f});
    generator->m_TriggerExpandUp = wall("Up", {0.0f, 10.0f}, {1.0f, 1.0f});
    generator->m_TriggerExpandDown = wall("Down", {0.0f, -10.0f}, {1.0f, 1.0f});
    generator->m_CamWallLeft = engine::GameObject::create("CamWallLeft");  // the other walls are not set

    // Walls close the axis that cannot grow and triggers stay on the one that can: in vertical
    // mode the side walls and the up trigger are active, the top wall and the right trigger are
    // not.
    generator->SetMovementLimitState(MapExpandType::OnlyVertical);
    generator->SetCameraLimitState(MapExpandType::OnlyVertical);
    generator->SetWallExpandTriggerState(MapExpandType::OnlyVertical);
    EXPECT_TRUE(generator->m_WallLeft->gameObject().activeSelf());
    EXPECT_FALSE(generator->m_WallTop->gameObject().activeSelf());
    EXPECT_TRUE(generator->m_CamWallLeft->activeSelf());
    EXPECT_FALSE(generator->m_TriggerExpandRight->gameObject().activeSelf());
    EXPECT_TRUE(generator->m_TriggerExpandUp->gameObject().activeSelf());
    generator->SetMovementLimitState(MapExpandType::Square);
    EXPECT_TRUE(generator->m_WallTop->gameObject().activeSelf());
    // The mode is only an argument here. The generator's own field stays at OnlyVertical, which
    // the ExpandWall calls below depend on.
    generator->SetMovementLimitState(MapExpandType::Infinity);
    generator->SetCameraLimitState(MapExpandType::Infinity);
    EXPECT_FALSE(generator->m_WallLeft->gameObject().activeSelf());
    EXPECT_FALSE(generator->m_CamWallLeft->activeSelf());

    // The trigger moves one step outward, 15 + 10.24 = 25.24, and the walls keep their size.
    generator->ExpandWall(MoveDirect::Right, MoveDirectVertical::None);  // only the right trigger
    EXPECT_EQ(generator->m_TriggerExpandRight->transform().localPosition(), (Vec3{25.24f, 0.0f, 0.0f}));
    EXPECT_EQ(generator->m_WallRight->size(), (Vec2{1.0f, 30.0f}));
    EXPECT_EQ(generator->m_TriggerExpandUp->transform().localPosition(), (Vec3{0.0f, 10.0f, 0.0f}));

    generator->ExpandWall(MoveDirect::None, MoveDirectVertical::Down);
    EXPECT_EQ(generator->m_TriggerExpandDown->transform().localPosition(), (Vec3{0.0f, -20.24f, 0.0f}));
    // The wall grows by one step, 30 + 10.24 = 40.24, and its centre drops by half a step, so the
    // upper end stays at 15 while the lower end moves from -15 to -25.24.
    EXPECT_FLOAT_EQ(generator->m_WallLeft->size().y, 40.24f);
    EXPECT_FLOAT_EQ(generator->m_WallLeft->transform().localPosition().y, -5.12f);
    EXPECT_FLOAT_EQ(generator->m_WallRight->transform().localPosition().y, -5.12f);

    generator->m_LimitX = true;
    generator->ExpandWall(MoveDirect::Right, MoveDirectVertical::None);  // nothing
    EXPECT_EQ(generator->m_TriggerExpandRight->transform().localPosition(), (Vec3{25.24f, 0.0f, 0.0f}));
    generator->m_LimitY = true;
    // The up trigger has stayed at 10 throughout, so an unchanged 10 shows that the limit on y
    // stopped the call.
    generator->ExpandWall(MoveDirect::None, MoveDirectVertical::Up);
    EXPECT_EQ(generator->m_TriggerExpandUp->transform().localPosition(), (Vec3{0.0f, 10.0f, 0.0f}));
    generator->m_LimitX = generator->m_LimitY = false;
    // The limits are off again, so now it is the mode alone that makes the call do nothing.
    generator->m_MapExpandType = MapExpandType::Infinity;
    generator->ExpandWall(MoveDirect::None, MoveDirectVertical::Up);
    EXPECT_EQ(generator->m_TriggerExpandUp->transform().localPosition(), (Vec3{0.0f, 10.0f, 0.0f}));
}

TEST_F(MapControllerGenerateTest, TheStretchableFieldGrowsByItsStepAndShiftsByHalf) {
    engine::GameObject* root = engine::GameObject::create("Field");
    auto* field = root->addComponent<MapControllerTileSize>();
    field->m_ExpandAmount = 2.0f;
    auto* main =
        engine::GameObject::create("Main", &root->transform())->addComponent<engine::SpriteRenderer>("m");
    main->setSize({10.0f, 20.0f});
    field->mainPart = main;
    // The strips are 20 high, the same as the main part, so a growth in height can be compared
    // directly.
    auto strip = [&](const char* name) {
        auto* made =
            engine::GameObject::create(name, &root->transform())->addComponent<engine::SpriteRenderer>("s");
        made->setSize({1.0f, 20.0f});
        return made;
    };
    field->sideX = strip("SideX");
    field->sideX2 = strip("SideX2");
    field->sideY = strip("SideY");  // sideY2 missing: the pair does not grow
    auto trigger = [&](const char* name, Vec2 at) {
        engine::GameObject* made = engine::GameObject::create(name, &root->transform());
        made->transform().setLocalPosition({at.x, at.y, 3.0f});
        auto* box = made->addComponent<engine::BoxCollider2D>();
        box->setSize({4.0f, 4.0f});
        box->setTrigger(true);
        return box;
    };
    field->m_TriggerExpandUp = trigger("Up", {0.0f, 10.0f});
    field->m_TriggerExpandLeft = trigger("Left", {-5.0f, 0.0f});
    field->m_TriggerExpandRight = trigger("Right", {5.0f, 0.0f});  // the down trigger is missing

    // The height goes from 20 to 22 and the centre up by 1, so the lower edge stays at -10 while
    // the upper one moves from 10 to 12.
    field->Expand(MoveDirect::None, MoveDirectVertical::Up);
    EXPECT_EQ(main->size(), (Vec2{10.0f, 22.0f}));
    EXPECT_EQ(main->transform().localPosition(), (Vec3{0.0f, 1.0f, 0.0f}));
    // The trigger began at z 3 and ends at z 0, so the expansion does not preserve its depth.
    EXPECT_EQ(field->m_TriggerExpandUp->transform().localPosition(), (Vec3{0.0f, 12.0f, 0.0f}));
    EXPECT_EQ(field->sideX->size(), (Vec2{1.0f, 22.0f}));
    // The side trigger gets taller by the full step and shifts by half of it, so it keeps covering
    // the longer edge.
    EXPECT_EQ(field->m_TriggerExpandLeft->size(), (Vec2{4.0f, 6.0f}));
    EXPECT_EQ(field->m_TriggerExpandLeft->transform().localPosition(), (Vec3{-5.0f, 1.0f, 0.0f}));

    // Both directions are passed, but only the width changes, 10 to 12; the height stays at 22
    // although Up was asked for.
    field->Expand(MoveDirect::Left, MoveDirectVertical::Up);  // horizontal first, then it ends
    EXPECT_EQ(main->size(), (Vec2{12.0f, 22.0f}));
    EXPECT_EQ(main->transform().localPosition(), (Vec3{-1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(field->m_TriggerExpandLeft->transform().localPosition(), (Vec3{-7.0f, 1.0f, 0.0f}));
    EXPECT_EQ(field->m_TriggerExpandUp->size(), (Vec2{6.0f, 4.0f}));
    EXPECT_EQ(field->sideY->size(), (Vec2{1.0f, 20.0f}));
    field->Expand(MoveDirect::None, MoveDirectVertical::Down);  // a missing trigger is skipped
    EXPECT_EQ(main->size(), (Vec2{12.0f, 24.0f}));

    // Any collider entering an expander grows the field.
    auto* expander = field->m_TriggerExpandRight->gameObject().addComponent<MapExpanderTileSize>();
    expander->expandX = MoveDirect::Right;
    expander->mapController = field;
    mover("Anything", {5.0f, 0.0f});
    // Growth belongs to the entry and not to each step in contact: two steps run, and the width
    // goes from 12 to 14 once.
    fixedSteps(2);
    EXPECT_EQ(main->size(), (Vec2{14.0f, 24.0f}));

    field->m_LimitX = field->m_LimitY = true;
    field->Expand(MoveDirect::Right, MoveDirectVertical::Up);
    EXPECT_EQ(main->size(), (Vec2{14.0f, 24.0f}));
}

TEST_F(MapControllerGenerateTest, TheCameraDrivenUpAVerticalMapMovesTheUpTriggerAndGrowsTheSideWalls) {
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    // The templates have to be registered before the map can be instantiated by its path.
    BattleMapTemplates::Register(engine.resources());
    engine::GameObject* map = engine.resources().instantiate("LevelDesign/Map/Map20/map20_1");
    ASSERT_NE(map, nullptr);
    frames(1);
    auto* generator = map->getComponentInChildren<MapControllerGenerate>();
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(generator->m_MapExpandType, MapExpandType::OnlyVertical);
    // The starting values are read from the shipped map, so the checks hold for its own measures
    // instead of repeating numbers here.
    const float pitch = generator->m_ExpandDistance;
    const float upStart = generator->m_TriggerExpandUp->transform().localPosition().y;
    const float wallHeight = generator->m_WallLeft->size().y;
    const float wallY = generator->m_WallLeft->transform().localPosition().y;
    // The test has called no state setter, so these states come from the map applying its own
    // mode.
    EXPECT_TRUE(generator->m_WallLeft->gameObject().activeSelf());
    EXPECT_FALSE(generator->m_WallTop->gameObject().activeSelf());
    EXPECT_FALSE(generator->m_TriggerExpandRight->gameObject().activeSelf());

    engine::GameObject* camera = mover("MainCamera", {0.0f, 0.0f});
    // The tiles answer to this tag; the camera object is moved along with it to the same place.
    engine::GameObject* camBox = mover(GameTag::CAM_BOX, {0.0f, 0.0f});
    for (int contact = 1; contact <= 3; ++contact) {
        // Each contact pushes the up trigger one step higher, so the camera has to climb to its
        // new place to touch it again: upStart first, then upStart + pitch, then upStart + 2 *
        // pitch.
        const float y = upStart + pitch * static_cast<float>(contact - 1);
        camera->transform().setPosition({0.0f, y, 0.0f});
        camBox->transform().setPosition({0.0f, y, 0.0f});
        fixedSteps(2);
        EXPECT_FLOAT_EQ(generator->m_TriggerExpandUp->transform().localPosition().y,
                        upStart + pitch * contact);
        EXPECT_FLOAT_EQ(generator->m_WallLeft->size().y, wallHeight + pitch * contact);
        // The centre rises by half a step per contact, 1.5 steps after three, so the lower end
        // stays put. The starting height was read from the left wall, so the check relies on both
        // side walls beginning level.
        EXPECT_FLOAT_EQ(generator->m_WallRight->transform().localPosition().y,
                        wallY + pitch / 2.0f * contact);
    }
    // The tiles grew upward along the column only.
    EXPECT_NE(generator->FindMapPart(0, 3), nullptr);
    EXPECT_EQ(generator->FindMapPart(1, 1), nullptr);
}

}  // namespace
