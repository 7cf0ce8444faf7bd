// The camera rig the fight scenes share.
#pragma once

class GameCameraController;

// "GameCamera" with its controller and follower, a "CamShake" child whose axis carries the "Main Camera",
// and the "CamBox", a kinematic 1 x 1 trigger box.
GameCameraController* BuildGameCameraRig();
