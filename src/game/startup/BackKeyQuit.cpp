// Quitting on an unclaimed back press.
#include "game/startup/BackKeyQuit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/ui/BackButton.h"

BackKeyQuit* BackKeyQuit::Install() {
    if (engine::World* world = engine::World::current()) {
        BackKeyQuit* found = nullptr;
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<BackKeyQuit>();
            return found == nullptr;
        });
        if (found != nullptr) return found;
    }
    engine::GameObject* object = engine::GameObject::create("BackKeyQuit");
    engine::dontDestroyOnLoad(object);
    return object->addComponent<BackKeyQuit>();
}

void BackKeyQuit::lateUpdate() {
    if (!engine::Input::backPressed() || Utils::BackButton::PressTakenThisFrame()) return;
    engine::log::info("Back pressed with nothing to close: quitting");
    if (engine::Engine* running = engine::Engine::current()) running->requestQuit();
}
