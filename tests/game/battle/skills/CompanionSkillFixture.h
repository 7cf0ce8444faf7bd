// The strike-skill scene (see StrikeSkillFixture) with what the companion tests watch: the launches of a
// projectile kind over time, the one-shot plays of a sound, and a battle camera whose shake shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/StrikeSkillFixture.h"
#include "game/sound/SoundSource.h"

namespace skilltest {

class CompanionSkillTest : public StrikeSkillTest {
protected:
    void TearDown() override {
        InGameManager::IS_PAUSE = false;
        StrikeSkillTest::TearDown();
    }

    // Steps `seconds` and returns the times (from now) at which a projectile of that name was launched: a
    // flight is told apart by its damage instance, taken anew at every launch.
    std::vector<double> launchTimes(const std::string& name, double seconds) {
        std::vector<double> times;
        for (double t = kFrame; t < seconds + kFrame / 2; t += kFrame) {
            engine.step(kFrame);
            for (engine::GameObject* object : activeNamed(name))
                if (auto* shot = object->getComponent<HeroBulletController>())
                    if (seen_.insert(shot->m_DmgIDInstance).second) times.push_back(t);
        }
        return times;
    }
    // Marks the flights of that name in the air now as seen.
    void markLaunched(const std::string& name) {
        for (engine::GameObject* object : activeNamed(name))
            if (auto* shot = object->getComponent<HeroBulletController>())
                seen_.insert(shot->m_DmgIDInstance);
    }

    // A clip of that name lasting two seconds.
    static engine::AudioClipRef clip(const std::string& name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        made->path = "Sound/" + name;
        made->length = 2.0;
        return made;
    }
    // Sound sources playing the clip now.
    static int playing(const engine::AudioClipRef& clip) {
        int count = 0;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (const auto* source = object.getComponent<SoundSource>())
                if (object.activeInHierarchy() && source->clip() == clip) ++count;
            return true;
        });
        return count;
    }

    // The battle camera with its shaker, which tells whether a shake runs.
    CameraControl* shakingCamera() {
        engine::GameObject* rig = engine::GameObject::create("GameCamera");
        engine::GameObject* shake = engine::GameObject::create("CamShake", &rig->transform());
        auto* shaker = shake->addComponent<CameraControl>();
        shaker->ShakeAxis = engine::GameObject::create("Axis", &shake->transform());
        rig->addComponent<GameCameraController>()->m_CamShake = shaker;
        InGameManager::getInstance()->m_Cam = rig->getComponent<GameCameraController>();
        return shaker;
    }

    // How many times a headless frame draws each sprite now.
    std::map<std::string, int> spritesDrawn() {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        std::map<std::string, int> drawn;
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite) ++drawn[std::string(list.string(command))];
        return drawn;
    }
    // The frame as a PNG in the test's folder, copied to $VEXBOLT_KEEP_SCREENSHOTS when that is set.
    void screenshot(const std::string& name) {
        const std::filesystem::path shot = folder / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
        if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::set<int32_t> seen_;
};

}  // namespace skilltest
