// The whack-a-mole reward display: the game's score and what its tier gave, until the player taps OK.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

struct OfferData;

class WhackAMoleRewardShower : public engine::Component {
public:
    static constexpr double kHeaderRefreshSeconds = 0.25;

    // The display as a hidden child of `parent`.
    static WhackAMoleRewardShower* Build(engine::GameObject* parent);

    engine::Handle<engine::GameObject> rewardGroup;
    engine::Handle<engine::ui::Text> txtPoint;
    std::optional<engine::CompletionSource<>> utcs;

    // Shows the display; the wait completes when it is closed.
    engine::Task<void> ShowShowAnimRevealAsync(int32_t point, std::shared_ptr<OfferData> offer);
    void ShowAnimReveal(int32_t point, const std::shared_ptr<OfferData>& offer);
    void OnClickOK();

private:
    void DoClose();
};
