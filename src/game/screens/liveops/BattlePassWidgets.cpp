// The battle pass's small widgets.
#include "game/screens/liveops/BattlePassWidgets.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"
#include "game/liveops/BattlePassUtils.h"

// Builds the season countdown on an existing button and writes numbers into the token and point
// widgets. The countdown keeps itself going: each tick updates the label and schedules the next
// one, and disabling the button cancels it.
ButtonBattlePass* ButtonBattlePass::Build(engine::GameObject* button) {
    if (button == nullptr) return nullptr;
    engine::ui::Text* label = engine::ui::createText(
        "timeRemain", button, "", engine::ui::ElementOptions::at({0.5f, 0.0f}, {0.0f, 9.0f}, {64.0f, 16.0f}));
    label->setFontSize(10.0f);
    label->setColor(engine::Color::fromRgba8(255, 220, 90));
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setRaycastTarget(false);
    auto* widget = button->addComponent<ButtonBattlePass>();
    widget->timeRemain = label;
    // The label is assigned only after addComponent returns, so a tick that ran during that call
    // would have had nothing to write to.
    widget->UpdateTime();
    return widget;
}

void ButtonBattlePass::onEnable() {
    tick();
}

void ButtonBattlePass::onDisable() {
    // The key must match the one used in tick, or the pending call would not be found.
    cancelDelayed("bp_button_time");
}

void ButtonBattlePass::tick() {
    UpdateTime();
    const engine::Handle<ButtonBattlePass> self(this);
    callDelayed(
        kTickSeconds, engine::TimeKind::Real,
        [self] {
            // Ticking resumes only on a live, active button; otherwise the chain ends here and
            // onEnable starts a new one.
            if (ButtonBattlePass* live = self.get(); live != nullptr && live->isActiveAndEnabled())
                live->tick();
        },
        "bp_button_time");
}

void ButtonBattlePass::UpdateTime() {
    if (engine::ui::Text* label = timeRemain.get()) label->setText(BattlePassUtils::GetTimeRemainString());
}

void BPToken::SetToken(int32_t token) {
    if (engine::ui::Text* label = txtCount.get()) label->setText(std::to_string(token));
}

void BPPoint::SetBPPoint(int32_t level, int32_t start_point, int32_t current_point, int32_t goal_point) {
    if (engine::ui::Text* label = txtLevel.get()) label->setText(std::to_string(level));
    if (engine::ui::Text* label = txtPoint.get())
        label->setText(std::to_string(current_point) + "/" + std::to_string(goal_point));
    // The text shows absolute points, the bar only the share of this level. With start 100,
    // current 150 and goal 300 the label reads 150/300 and the bar is 50 / 200 = 0.25 full.
    // Testing for equality first avoids a division by zero.
    if (engine::ui::Image* bar = imgProgress.get())
        bar->setFillAmount(start_point == goal_point ? 1.0f
                                                     : static_cast<float>(current_point - start_point) /
                                                           static_cast<float>(goal_point - start_point));
}
