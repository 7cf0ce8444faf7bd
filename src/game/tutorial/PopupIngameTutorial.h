// The first-move overlay: it waits for the hero's first move, then hides, gives the hero its EXP bubble for
// 5 s of game time and reports both moments. A single instance of its own, kept across scene loads; its
// listener on the hero's start-move event goes when it hides or is destroyed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/HeroController.h"

class PopupIngameTutorial : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupIngameTutorial";
    // Real-time seconds before the overlay may be left; game-time seconds of the EXP bubble.
    static constexpr double kCanExitDelay = 2.0;
    static constexpr float kExpBubbleSeconds = 5.0f;

    // The live overlay, else a new one from its template; null when it cannot be built.
    static PopupIngameTutorial* getInstance();
    static PopupIngameTutorial* Instance() { return instance().get(); }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    engine::Handle<HeroController> hero;
    std::function<void()> m_OnHide;
    bool m_CanExit = false;
    engine::Handle<engine::GameObject> m_SkipText;

    void Show(HeroController* target, std::function<void()> onHide);
    void Hide();
    void ResetUI();
    // The hero started moving: the overlay hides and goes.
    void OnDrag();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<PopupIngameTutorial>& instance();
    void unsubscribe();

    // The hero whose start-move event holds our listener, and the listener's id.
    engine::Handle<HeroController> listenedHero_;
    int moveListener_ = 0;
};
