// The tutorial dialog: a text with Next and Skip buttons; Next shows after "time_tutorial_next" seconds of
// real time, Skip after "time_tutorial_skip" seconds of game time. Ready for a runner that shows steps
// through it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupTutorialDialog : public SingletonPopup<PopupTutorialDialog> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupTutorialDialog";
    static constexpr const char* kPlayerNameMark = "@player_name@";

    static PopupTutorialDialog* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTutorialDialog");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    using SingletonPopup::Show;
    // Shows msg with every "@player_name@" replaced by the player's name.
    void Show(const std::string& msg, bool canSkip);
    void ShowNextButton();
    void ShowSkipButton();
    void Next();
    void Skip();
    void Back() {}
    void ShowCharacter(const std::string& /*name*/, int32_t /*position*/) {}

    engine::Handle<engine::ui::Button> btnSkip, btnBack, btnNext;
    engine::Handle<engine::ui::Text> txtDialog, txtName, txtNext;
    engine::Handle<engine::GameObject> imgCharacter;

private:
    uint64_t nextRun_ = 0;
    uint64_t skipRun_ = 0;
};
