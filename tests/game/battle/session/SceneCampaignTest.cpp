// Covers the campaign scene: the hero's run-in under the watching camera, the start trigger taken once by
// the hero's hit box with the camera handed to the hero, the game-over panel on the hero's death and its
// two buttons, Replay reaching the real equipment scene; and the act record's list of rooms.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/CampaignSceneFixture.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/JsonActInfo.h"
#include "game/battle/session/SceneCampaign.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/UIHeader.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/equipment/SceneEquipment.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/PopupLoading.h"
#include "support/TestFolders.h"

namespace {

// Loads the campaign scene through the fixture, advances it frame by frame, and checks the outcome
// on the scene's public fields, the camera target and the scene counters. Set-up registers home
// and equipment loaders that merely count, so leaving the campaign can be seen without building
// the next scene; one test registers the real equipment scene instead. Clicks, death and one
// trigger entry are called directly, while the run-in goes through the running engine. The last
// test needs no engine: it fills an act record by hand and checks which rooms it lists and in what
// order.
class SceneCampaignTest : public campaigntest::CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        engine.scenes().registerScene(SceneConfig::SCENE_HOME, [this] { ++homeLoads; });
        engine.scenes().registerScene(SceneConfig::SCENE_EQUIPMENT, [this] { ++equipmentLoads; });
    }

    // The colour (0xRRGGBB) at a point of a 360 x 640 screenshot of the scene.
    uint32_t pixel(const char* file, int x, int y) {
        // Callers pass a different file name for each picture, so a later screenshot in the same
        // test does not overwrite an earlier one.
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / file;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
        const std::optional<engine::Image> image = engine::readImage(path, error);
        EXPECT_TRUE(image) << error;
        // The colour sits in the upper 24 bits, so the shift drops the lowest byte: 0x11223344
        // becomes 0x112233. An EXPECT does not stop the function, hence the fallback to 0 when the
        // picture could not be read.
        return image ? image->at(x, y) >> 8 : 0u;
    }

    int homeLoads = 0;
    int equipmentLoads = 0;
};

TEST_F(SceneCampaignTest, TheHeroRunsInThenTakesControlAtTheStartTriggerOnce) {
    SceneCampaign* scene = loadCampaign();
    ASSERT_NE(scene, nullptr);
    HeroController* hero = scene->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_HeroData->m_NameCode, "Knight");
    EXPECT_NE(hero->m_HeroData.get(), GameDataManager::getInstance()->m_CurHero.get()) << "a copy";
    EXPECT_EQ(hero->transform().parent(), &scene->m_HeroParent->transform());
    EXPECT_FALSE(hero->m_CanControl);
    EXPECT_FALSE(scene->m_UIHeroControl->activeSelf());
    EXPECT_FALSE(scene->m_UIGameOver->activeSelf());
    GameCameraController* camera = scene->m_CameraController.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_TargetFollow.get(), &scene->m_ClockCameraCollider->gameObject());

    // Running right on its own, the camera still on the watched object.
    const float startX = hero->transform().position().x;
    EXPECT_NEAR(startX, scene->m_HeroStartPos->transform().position().x, 0.3f);
    run(1.0);
    EXPECT_GT(hero->transform().position().x, startX + 1.0f);
    // One second of running must not yet reach the trigger; otherwise the wait below would begin
    // with the mission already started and prove nothing about the handover.
    EXPECT_FALSE(scene->m_IsStartMission);
    EXPECT_EQ(camera->m_TargetFollow.get(), &scene->m_ClockCameraCollider->gameObject());

    // The hit box reaches the trigger: the mission starts and the camera takes the hero.
    ASSERT_TRUE(engine.runUntil([&] { return scene->m_IsStartMission; }, 400, kFrame));
    EXPECT_TRUE(hero->m_CanControl);
    EXPECT_TRUE(scene->m_UIHeroControl->activeSelf());
    EXPECT_EQ(camera->m_TargetFollow.get(), &hero->gameObject());
    EXPECT_FALSE(scene->m_TriggerDetectHero->enabled());

    // A second touch does nothing: the handover is not repeated.
    camera->StartFollow(&scene->m_ClockCameraCollider->gameObject());
    scene->m_UIHeroControl->setActive(false);
    scene->m_TriggerDetectHero->setEnabled(true);
    // The hero is first placed elsewhere for 0.1 s and then put on the trigger, so that the touch
    // is a new entry and not the continuation of the old overlap.
    hero->transform().setPosition({0.0f, 0.0f, 0.0f});
    run(0.1);
    hero->transform().setPosition(scene->m_TriggerDetectHero->transform().position());
    run(0.1);
    EXPECT_EQ(camera->m_TargetFollow.get(), &scene->m_ClockCameraCollider->gameObject());
    EXPECT_FALSE(scene->m_UIHeroControl->activeSelf());
}

TEST_F(SceneCampaignTest, OnlyTheHeroHitBoxStartsTheMission) {
    SceneCampaign* scene = loadCampaign();
    ASSERT_NE(scene, nullptr);
    // This object has no HeroController, and the same box is passed both times. The tag is the
    // sole difference between the calls: "Hero" is refused and "HeroHitBox" starts the mission.
    engine::GameObject* other = engine::GameObject::create("Hero");
    other->setTag("Hero");
    auto* box = other->addComponent<engine::BoxCollider2D>();
    scene->onTriggerEnter2D(*box);
    EXPECT_FALSE(scene->m_IsStartMission);
    other->setTag("HeroHitBox");
    scene->onTriggerEnter2D(*box);
    EXPECT_TRUE(scene->m_IsStartMission);
}

TEST_F(SceneCampaignTest, DeathShowsTheGameOverPanelWhoseButtonsLeaveTheScene) {
    SceneCampaign* scene = loadCampaign();
    ASSERT_NE(scene, nullptr);
    HeroController* hero = scene->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    // The reference pixel has to be taken while the hero is alive; the same point is read again
    // after the death, and the two colours must differ.
    const uint32_t before = pixel("campaign-running.png", 20, 40);
    hero->DoDie();
    run(0.1);
    EXPECT_TRUE(scene->m_UIGameOver->activeSelf());
    const uint32_t after = pixel("campaign-game-over.png", 20, 40);
    EXPECT_NE(before, after) << "the panel's shade covers the scene";

    engine::GameObject* home = engine::findObject("BtnHome");
    ASSERT_NE(home, nullptr);
    // Invoking the click event directly tests what the button is wired to, without depending on
    // its place on the screen.
    home->getComponent<engine::ui::Button>()->onClick().invoke();
    // The loading popup must be up as soon as the click returns, before another frame is stepped.
    // The scene change itself may take up to 200 frames.
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
    EXPECT_EQ(PopupLoading::getInstance()->Message(), "Loading");
    ASSERT_TRUE(engine.runUntil([&] { return homeLoads > 0; }, 200, kFrame));
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneHome");
}

TEST_F(SceneCampaignTest, ReplayLoadsTheEquipmentSceneAndAHeroAlreadyThereIsReplaced) {
    SceneCampaign* scene = loadCampaign();
    ASSERT_NE(scene, nullptr);
    HeroController* first = scene->m_Hero.get();
    ASSERT_NE(first, nullptr);
    // Clearing the field leaves the first hero in the world without the scene pointing at it, so
    // LoadHero has to find it there in order to replace it.
    scene->m_Hero = nullptr;
    scene->LoadHero();
    // The step gives the destruction a frame to take effect before the heroes are counted. From
    // here on `first` is used for its address alone and must not be dereferenced.
    engine.step(kFrame);
    HeroController* second = scene->m_Hero.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::findAll<HeroController>().size(), 1u) << "the hero found in the scene was destroyed";

    scene->OnClickReplay();
    ASSERT_TRUE(engine.runUntil([&] { return equipmentLoads > 0; }, 200, kFrame));
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneEquipment");
}

TEST_F(SceneCampaignTest, ReplayBuildsTheEquipmentSceneInPlaceOfTheCampaign) {
    // This registration comes after the counting loader of the set-up, so `equipmentLoads` is no
    // use here; the test waits for a SceneEquipment component to appear instead.
    SceneEquipment::Register(engine.scenes());
    SceneCampaign* scene = loadCampaign();
    ASSERT_NE(scene, nullptr);
    scene->OnClickReplay();
    ASSERT_TRUE(engine.runUntil([] { return engine::findFirst<SceneEquipment>() != nullptr; }, 200, kFrame));
    // One more frame lets the replaced campaign disappear before the search for it below.
    engine.step(kFrame);
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneEquipment");
    EXPECT_EQ(engine::findFirst<SceneCampaign>(), nullptr);
}

TEST_F(SceneCampaignTest, TheCurrencyHeaderIsForcedHiddenWhenTheSceneStarts) {
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->m_Root.get(), nullptr);
    // The header is shown first, since a header that was already hidden could not prove that the
    // scene hides it.
    header->Show();
    {
        engine::World::ConstructionScope scope(engine.world());
        SceneCampaign::Build();
    }
    // Building alone leaves the header visible; hiding it belongs to the scene's start, which
    // comes with the next step.
    EXPECT_TRUE(header->isShow);
    engine.step(kFrame);
    // A single frame must be enough both to clear the flag and to bring the vertical scale to 0,
    // which leaves no time for a gradual close.
    EXPECT_FALSE(header->isShow);
    EXPECT_FLOAT_EQ(header->m_Root->transform().localScale().y, 0.0f);
}

TEST(JsonActInfoTest, AllRoomsSkipTheStartBucketAndKeepBucketOrder) {
    JsonActInfo act;
    auto fill = [](JsonRoomModel& bucket, int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            auto room = std::make_shared<RoomModel>();
            room->m_RoomId = prefix + std::to_string(i);
            bucket._RoomModels.push_back(room);
        }
    };
    EXPECT_TRUE(act.GetAllRoom().empty());
    fill(act.StartBucket, 1, "start");
    fill(act.ABucket, 2, "a");
    fill(act.ChessBucket, 1, "chess");
    fill(act.AngelBucket, 3, "angel");
    const RecordList<RoomModel> rooms = act.GetAllRoom();
    // Seven rooms are filled in and the one in the start bucket is left out: 2 + 1 + 3 = 6. The
    // assertion also keeps the loop below within `expected`.
    ASSERT_EQ(rooms.size(), 6u);
    const char* expected[] = {"a0", "a1", "chess0", "angel0", "angel1", "angel2"};
    for (size_t i = 0; i < rooms.size(); ++i)
        EXPECT_EQ(rooms[i]->m_RoomId, expected[i]) << i;
    // This compares pointers, so a list of equal but copied rooms would fail.
    EXPECT_EQ(rooms[0], act.ABucket._RoomModels[0]) << "the rooms themselves";
}

}  // namespace
