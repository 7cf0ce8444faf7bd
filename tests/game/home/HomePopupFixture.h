#pragma once

// The home scene with popups opened from their templates over it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/home/HomeSceneFixture.h"
#include "game/ui/PopupMessage.h"

namespace hometest {

class HomePopupFixture : public HomeSceneFixture {
protected:
    void TearDown() override {
        PopupMessage::ClearPending();
        HomeSceneFixture::TearDown();
    }

    // The popup of the template shown over the home scene: a fresh object from the template, or the live
    // single instance when one already exists (the fresh copy then removes itself).
    engine::Handle<engine::GameObject> open(const char* path) {
        engine::GameObject* made = engine.resources().instantiate(path);
        if (made == nullptr) return {};
        const std::string name = made->name();
        engine::Handle<engine::GameObject> popup(made);
        engine.step(kFrame);
        if (!popup) popup = liveRoot(name);
        if (engine::GameObject* live = popup.get()) live->setActive(true);
        run(0.5);
        return popup;
    }

    static engine::Handle<engine::GameObject> liveRoot(const std::string& name) {
        engine::Handle<engine::GameObject> found;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.transform().parent() == nullptr && object.name() == name)
                found = const_cast<engine::GameObject*>(&object);
            return !found;
        });
        return found;
    }
};

}  // namespace hometest
