// The fight scenes' camera rig.
#include "game/battle/session/GameCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/battle/session/CamBoxController.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/MyCamera2DFollow.h"

// Builds a tree in which the camera hangs under the shake object and that under the root, so
// movement of the root carries the camera along. The collider box is a separate child of the root,
// beside the shake branch. The follower and the box are wired to the controller here, while its
// camera and shaker are left for its own awake to find.
GameCameraController* BuildGameCameraRig() {
    engine::GameObject* root = engine::GameObject::create("GameCamera");
    auto* follow = root->addComponent<MyCamera2DFollow>();
    engine::GameObject* shake = engine::GameObject::create("CamShake", &root->transform());
    auto* shaker = shake->addComponent<CameraControl>();
    engine::GameObject* axis = engine::GameObject::create("Main Camera", &shake->transform());
    axis->setTag("MainCamera");
    axis->addComponent<engine::Camera>();
    shaker->ShakeAxis = axis;
    engine::GameObject* camBoxObject = engine::GameObject::create("CamBox", &root->transform());
    camBoxObject->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
    auto* camBox = camBoxObject->addComponent<engine::BoxCollider2D>();
    camBox->setTrigger(true);
    camBoxObject->addComponent<CamBoxController>();
    // Added after the children because its awake searches them for the shaker and may run within
    // this call.
    auto* controller = root->addComponent<GameCameraController>();
    controller->m_CameraFollow = follow;
    controller->m_CameraCollider = camBox;
    return controller;
}
