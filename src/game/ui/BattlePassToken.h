// The battle-pass token mark: the token picture that reward widgets show in place of their icon for
// battle-pass token rewards. The battle-pass screens place the same mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

class BattlePassToken : public engine::Component {
public:
    static constexpr const char* kTokenSprite = "Images/UI/bp_token";

    engine::Handle<engine::ui::Image> imgToken;

    // A mark named "BattlePassToken" under `parent`, its picture filling the given placement.
    static BattlePassToken* Create(engine::GameObject* parent, const engine::ui::ElementOptions& options);
};
