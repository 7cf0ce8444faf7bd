// One row of the missing-resource popup: a game feature that yields the resource, and the way to it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"

class ItemHowToGet : public engine::Component {
public:
    GameFeature m_GameFeature{};
    engine::Handle<engine::ui::Text> m_LbFeatureName;
    std::function<void()> m_OnClickGoTo;

    void SetData(GameFeature feature, std::function<void()> onClickGoTo);
    // The feature's display name.
    void UpdateUI();
    // The row's callback (the popup closes itself there), then the feature when it is unlocked.
    void OnClickGoTo();
};
