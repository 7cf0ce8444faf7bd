// The one-time welcome popup: a title and a thank-you text that hide by themselves after 5 s of game time.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupWelcome : public SingletonPopup<PopupWelcome> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupWelcome";
    // Game seconds from the show to the hide, and from the hide request to the real hide.
    static constexpr double kShowSeconds = 5.0;
    static constexpr double kHideSeconds = 0.5;

    static PopupWelcome* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> m_AnimShowUI;
    engine::Handle<engine::ui::Text> txtTitle, txtDesc;

    // The base show, the localised texts, and the hide 5 s later.
    void Show() override;
    // The hide animation now, the base hide 0.5 s later.
    void Hide() override;
    void OnHideFinish();
};
