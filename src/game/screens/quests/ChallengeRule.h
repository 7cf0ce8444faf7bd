// The rules box of the challenge panel: a title and a description looked up from one term.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class ChallengeRule : public engine::Component {
public:
    // A box under `parent` for `term`, its texts filled.
    static ChallengeRule* Create(engine::GameObject* parent, const std::string& term);

    // The title is the short text of term + "_Title", the description that of term + "_Desc", both in the
    // Challenge category; a missing text object is skipped.
    void GetTextTranslation();

    std::string m_TermTranslation;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtDesc;
};
