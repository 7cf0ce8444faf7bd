// The tester panel, in its least form: a panel over the game with its main page, opened from the gift-code
// popup's tester branch. It holds no tools yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class UITestGame : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Test/UITestGame";

    // The live panel; otherwise the first one in the loaded scenes; otherwise a new one from its template
    // (registered on first use when missing). Null without an engine to build it in.
    static UITestGame* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> mainPage;
    engine::Handle<engine::ui::Text> txtStatus;

    // Activates the panel.
    void Show();
    // Opens the panel on its main page and refreshes it.
    void Expand();
    void Hide();
    // The main page's status line: whether this device's player is a tester.
    void Refresh();

protected:
    void awake() override;

private:
    static engine::Handle<UITestGame>& instance();
};
