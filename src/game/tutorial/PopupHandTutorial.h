// The pointing-hand tutorial popup, in its least form: it shows only while the home screen is idle and
// lays a hand over its target's rectangle; the hand's arrows and press forwarding are not built yet.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/ui/SingletonPopup.h"

class PopupHandTutorial : public SingletonPopup<PopupHandTutorial> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupHandTutorial";

    static PopupHandTutorial* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupHandTutorial");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    // False while the tutorial mask shows, a home popup is counted or a home sub-screen is open.
    static bool CanShow();

    void Show() override {
        isShowing = true;
        SingletonPopup::Show();
    }
    // Hides instead when CanShow fails.
    void Show(engine::GameObject* target, const std::string& pos);
    void Hide() override {
        isShowing = false;
        SingletonPopup::Hide();
    }

    bool isShowing = false;
    // What the hand points at and where its hint sits ("bottom", ...).
    engine::Handle<engine::GameObject> m_Target;
    std::string m_HintPosition;
    engine::Handle<engine::GameObject> handTutorial;
};
