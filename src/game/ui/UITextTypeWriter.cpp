// Typewriter labels.
#include "game/ui/UITextTypeWriter.h"

#include <string_view>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/ui/InputField.h"
#include "game/core/SimpleLog.h"

namespace {
// Names the delayed start, so that ChangeText can cancel one still pending.
constexpr const char* kStartCall = "Start_PlayText";
}

void UITextTypeWriter::awake() {
    // Typing uses this copy, so changing delayBetweenChars after awake() does not alter the pace.
    originDelayBetweenChars = delayBetweenChars;
    charComma = ',';
    charPeriod = '.';
    if (!playOnAwake) return;
    const engine::ui::Text* label = text.get();
    ChangeText(label != nullptr ? label->text() : std::string{}, delayToStart);
}

void UITextTypeWriter::ChangeText(const std::optional<std::string>& textContent, float startDelay) {
    // An earlier text may be in either of two stages, already typing or still waiting to start.
    // The routine is stopped here and the pending call is cancelled below; missing either would
    // let two texts mix in one label.
    if (routine_ != 0) stopRoutine(routine_);
    routine_ = 0;
    story = textContent.value_or("");
    if (engine::ui::Text* label = text.get()) label->setText({});
    cancelDelayed(kStartCall);
    engine::Handle<UITextTypeWriter> self(this);
    callDelayed(
        startDelay, engine::TimeKind::Game,
        [self] {
            if (UITextTypeWriter* live = self.get()) live->Start_PlayText();
        },
        kStartCall);
}

void UITextTypeWriter::Start_PlayText() {
    SimpleLog::Log("Invoke play");
    PlayText();
}

void UITextTypeWriter::PlayText() {
    routine_ = startRoutine(PlayTextRoutine());
}

engine::Task<void> UITextTypeWriter::PlayTextRoutine() {
    // The views in `characters` point into this local copy, so it must live as long as the loop
    // does, across every wait.
    const std::string typing = story;  // later changes of `story` do not reach this run
    const std::vector<std::string_view> characters = engine::ui::utf8Characters(typing);
    for (const std::string_view character : characters) {
        float wait = originDelayBetweenChars;
        // The longer wait applies twice, before and after the character that follows punctuation.
        // With the defaults, "a,b" shows the comma 0.125 s after the a, the b 0.625 s after the
        // comma, and then waits another 0.5 s.
        if (lastCharPunctuation) {
            wait = delayAfterPunctuation;
            co_await engine::delay(wait, engine::TimeKind::Game);
            lastCharPunctuation = false;
        }
        // Only single-byte characters are compared, so a full-width comma does not lengthen the
        // pause.
        if (character.size() == 1 && (character[0] == charComma || character[0] == charPeriod))
            lastCharPunctuation = true;
        if (engine::ui::Text* label = text.get()) label->setText(label->text() + std::string(character));
        co_await engine::delay(wait, engine::TimeKind::Game);
    }
    // Reached only when the whole text was typed and its last wait is over; a run stopped by
    // ChangeText never calls back.
    if (OnFinishTextCallback) OnFinishTextCallback();
}
