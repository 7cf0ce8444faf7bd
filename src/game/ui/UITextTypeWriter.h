// Types the text of a label one character at a time, pausing longer after commas and full stops, and calls
// back once the whole text shows. Characters are UTF-8 code points, so a letter is never shown in halves.
// Every wait is game time: typing halts while the game is paused.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

class UITextTypeWriter : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    bool playOnAwake = false;
    float delayToStart = 0.0f;  // before typing the label's own text on creation
    float delayBetweenChars = 0.125f;
    float delayAfterPunctuation = 0.5f;
    std::string story;  // the text being typed
    float originDelayBetweenChars = 0.125f;
    bool lastCharPunctuation = false;
    char charComma = ',';
    char charPeriod = '.';
    std::function<void()> OnFinishTextCallback;

    // Types `textContent` (an absent one as empty) from an empty label, starting after `startDelay` seconds;
    // stops what was being typed or waiting to start.
    void ChangeText(const std::optional<std::string>& textContent, float startDelay);
    void Start_PlayText();
    void PlayText();

protected:
    void awake() override;

private:
    engine::Task<void> PlayTextRoutine();
    engine::RoutineId routine_ = 0;
};
