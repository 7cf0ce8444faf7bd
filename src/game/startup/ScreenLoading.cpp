// The loading screen's sequence around a progress load.
#include "game/startup/ScreenLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/scene/SceneConfig.h"

// Resolves the shared loading screen from the live instance, then from one found in the world, and
// otherwise through the singleton base. A load then runs as chained callbacks: a delayed call
// starts the scene load, its progress callback feeds the bar state, and its completion callback
// schedules the hiding.
ScreenLoading* ScreenLoading::getInstance() {
    if (ScreenLoading* live = instance().get()) return live;
    if (ScreenLoading* found = engine::findFirst<ScreenLoading>()) return found;
    return SingletonObject::getInstance("ScreenLoading");
}

void ScreenLoading::awake() {
    SingletonObject::awake();
}

void ScreenLoading::LoadScene(const std::string& sceneName, bool /*disableAds*/) {
    gameObject().setActive(true);
    bar_ = 0.0f;
    barVisible_ = true;
    callDelayed(1.75, engine::TimeKind::Real, [this, sceneName] {
        // Both callbacks run later, when this screen may be gone, so they look it up through a
        // handle and skip their step on null.
        const engine::Handle<ScreenLoading> self(this);
        SceneConfig::getInstance()->LoadSceneAsync(
            sceneName,
            [self](float progress) {
                if (ScreenLoading* screen = self.get()) {
                    screen->bar_ = progress;
                    // At exactly 0.95 the bar still shows; at 0.96 it is hidden.
                    screen->barVisible_ = progress <= 0.95f;
                }
            },
            [self] {
                if (ScreenLoading* screen = self.get())
                    screen->callDelayed(0.5, engine::TimeKind::Real,
                                        [screen] { screen->gameObject().setActive(false); });
            });
    });
}
