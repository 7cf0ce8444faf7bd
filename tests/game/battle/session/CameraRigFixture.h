// A headless engine with physics, the shipped battle layers and stored preferences in a temp folder, and a
// battle camera rig built as a scene would: the rig (controller and follower), a shake child whose axis
// carries the rendering camera tagged "MainCamera", and the camera box.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/CamBoxController.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/MyCamera2DFollow.h"
#include "game/database/SavedStateFixture.h"

namespace camerarig {

// The fixture sets up process-wide state first, then a test builds a rig in the engine's world and
// advances it by rendered frames or fixed steps. The rig is returned as plain pointers into that
// world, so it is usable only while the fixture's engine lives. Screen size, folders and
// preferences are shared by the whole process, which is why they are reset around each test.
constexpr double kFrame = 1.0 / 60.0;

// Owns nothing. Outside buildRig the pointers stay null until a built rig is assigned.
struct Rig {
    engine::GameObject* root = nullptr;
    GameCameraController* controller = nullptr;
    MyCamera2DFollow* follow = nullptr;
    CameraControl* shaker = nullptr;
    engine::GameObject* axis = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* camBoxObject = nullptr;
    engine::BoxCollider2D* camBox = nullptr;
};

class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() {
        // Clears what an earlier test in the same process left, before this test sets its own
        // folders and preferences.
        engine::resetProcessState();
        folder = savedstate::makeTempFolder("camera-rig");
        engine::setFolders({folder / "package", folder / "data"});
        // The data folder has to exist before the preferences are opened inside it.
        std::filesystem::create_directories(folder / "data");
        engine::preferences().open(folder / "data" / "prefs.json");
        engine::Screen::setSize(1280, 640);  // a 20-wide view is 10 high
        BattlePhysicsLayers::Apply(physics.layers());
    }
    ~CameraRigTest() override {
        // The destructor body runs before the members are destroyed, so the engine and physics
        // still exist during this reset.
        engine::resetProcessState();
        engine::Screen::reset();
    }

    // `configure` sets the follower's scene values before the rig wakes.
    template <class F>
    Rig buildRig(F&& configure) {
        Rig rig;
        {
            // Components created in this scope wake only when it closes, so they find the
            // references assigned below already set. The inner braces matter: the rig is returned
            // after waking.
            engine::World::ConstructionScope scope(engine.world());
            rig.root = engine::GameObject::create("GameCamera");
            rig.follow = rig.root->addComponent<MyCamera2DFollow>();
            rig.controller = rig.root->addComponent<GameCameraController>();
            rig.controller->m_CameraFollow = rig.follow;
            engine::GameObject* shake = engine::GameObject::create("CamShake", &rig.root->transform());
            rig.shaker = shake->addComponent<CameraControl>();
            rig.axis = engine::GameObject::create("Main Camera", &shake->transform());
            rig.axis->setTag("MainCamera");
            rig.camera = rig.axis->addComponent<engine::Camera>();
            rig.shaker->ShakeAxis = rig.axis;
            rig.camBoxObject = engine::GameObject::create("CamBox", &rig.root->transform());
            auto* body = rig.camBoxObject->addComponent<engine::Rigidbody2D>();
            body->setBodyType(engine::BodyType::Kinematic);
            rig.camBox = rig.camBoxObject->addComponent<engine::BoxCollider2D>();
            // As a trigger on a kinematic body, the box reports overlaps without pushing other
            // bodies or falling under gravity.
            rig.camBox->setTrigger(true);
            rig.camBoxObject->addComponent<CamBoxController>();
            rig.controller->m_CameraCollider = rig.camBox;
            // Runs last, when every pointer in the rig is set, so a test can override any of the
            // wiring above.
            configure(rig);
        }
        return rig;
    }
    Rig buildRig() {
        return buildRig([](Rig&) {});
    }

    // The object has no body or collider and is not handed to the follower; the test has to do
    // that itself.
    engine::GameObject* target(engine::Vec2 at) {
        engine::GameObject* made = engine::GameObject::create("Hero");
        made->transform().setPosition(at);
        return made;
    }

    // A default frame is shorter than a 0.02 s fixed step, so some frames run no physics step: six
    // frames make 0.1 s, about five steps.
    void frames(int count, double seconds = kFrame) { engine.runFrames(count, seconds); }
    // Fixed steps of 0.02 s, one a frame.
    void fixedSteps(int count) { engine.runFrames(count, 0.02); }

    std::filesystem::path folder;
    savedstate::RemoveFolderAtExit removeFolder{folder};
    // Declared before the physics world, which is built on it, and after the folder members:
    // destruction runs in reverse, so physics goes first, then the engine, then the folder's
    // remover.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

}  // namespace camerarig
