// A number label that counts from the value it shows to a new one in small pulsing steps of game time,
// then calls back. The piggy-bank popup counts its points with it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

class CountingLabel : public engine::Component {
public:
    float totalCountTime = 1.0f;  // seconds of one count
    float stepTime = 0.1f;        // seconds of one step
    int32_t targetValue = 0;
    float countValue = 0.0f;                   // the value shown
    float countTime = 0.0f;                    // seconds counted so far
    engine::Handle<engine::ui::Text> lbCount;  // the text on this object when the template sets none
    bool isGrow = true;
    std::function<void()> onCountFinish;
    engine::Vec3 originScale{1.0f, 1.0f, 1.0f};  // the resting scale, taken at creation

    // Shows `value` at once; a running count goes on from there.
    void SetValue(int32_t value);
    // Counts from the shown value to `target` over `timeCount` seconds (at least 0.1) and then calls
    // `onCountFinish`. A count still running stops first, so two counts never fight over the label. On a
    // label that is not active in the scene the target shows at once and the callback is dropped.
    void CountTo(int32_t target, float timeCount, std::function<void()> onCountFinish = {});
    bool IsCounting() const;

protected:
    void awake() override;
    // A count cut short by deactivation leaves the exact target shown, as a finished count would.
    void onDisable() override;

private:
    engine::Task<void> CountSequence();
    void Show();

    engine::RoutineId routine_ = 0;
    bool counting_ = false;
};
