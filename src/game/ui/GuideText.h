// A tutorial hint: one line, or a title and a message, that scales in (game time) and, with a positive
// duration, scales out and hides after it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

class GuideText : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Utils/GuideText";

    // The live guide; otherwise a new one from the template; null when it cannot be built.
    static GuideText* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_Body;  // the part that scales in and out
    engine::Handle<engine::ui::Text> lbMsgSingle;
    engine::Handle<engine::ui::Text> lbMsg;
    engine::Handle<engine::ui::Text> lbTitle;
    engine::Color currentColor;

    void ShowGuide(const std::string& text, float duration);
    // An empty `msg` shows `title` on the single line; otherwise title and message.
    void ShowGuide(const std::string& title, const std::string& msg, float duration);
    void ForceHideGuideText();

protected:
    void awake() override;

private:
    static engine::Handle<GuideText>& instance();
};
