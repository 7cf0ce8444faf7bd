// The row scheme of the daily and beginner-challenge lists: a mark and a background by state, a glow, a
// mask, a full-bar mark, a reward icon and a set of buttons of which exactly one shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemReward.h"

class QuestMarkRow : public engine::Component {
public:
    enum class Look { InProgress, Complete, Claimed };

    // The claim and go-to buttons' handlers.
    virtual void ClickClaim() = 0;
    virtual void OnClickGoTo() = 0;

    void ShowBtnClaimed();
    void ShowBtnClaim();
    void ShowBtnGoTo();
    // The mark, background, glow, mask and full-bar mark of `look`; the button and the progress text are
    // the row's own.
    void ShowLook(Look look);

    bool is_complete = false;
    bool is_claimed = false;
    engine::Handle<ItemReward> rubyItemReward;
    engine::Handle<engine::ui::Image> imgBackground;
    engine::Handle<engine::ui::Image> imgMark;
    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnGoTo;
    engine::Handle<engine::ui::Button> btnClaimed;
    engine::Handle<engine::GameObject> progressFillMax;
    engine::Handle<engine::GameObject> maskComplete;
    engine::Handle<engine::GameObject> glowEffect;
    std::string spriteQuestInComplete;
    std::string spriteQuestComplete;
    std::string spriteExclamationMark;
    std::string spriteQuestionMark;
    std::string spriteCheckMark;
    engine::Handle<engine::ui::Text> txtChallengeDesc;
    engine::Handle<engine::ui::Text> txtProgress;

protected:
    // Builds the row's parts on `background` (the row's own image), in drawing order, binds the claim and
    // go-to buttons and shows the go-to button. The claimed button's caption falls back to
    // `claimedFallback`.
    void BuildParts(engine::ui::Image* background, const char* claimedFallback);
    // The progress bar on `row` (at (-80, -28), 250 x 26); answers its back, which takes the full-bar mark
    // and the progress text.
    virtual engine::GameObject* BuildBar(engine::GameObject* row) = 0;
    // Buttons a row adds between its claim and claimed buttons, at `x` from the row's centre; it makes
    // them exclusive with AddButton.
    virtual void BuildMoreButtons(engine::GameObject* /*row*/, float /*x*/) {}
    // Adds `button` to the buttons of which exactly one shows.
    void AddButton(engine::ui::Button* button);
    // Shows `shown` (one of the row's buttons) and hides the others.
    void showOnly(engine::ui::Button* shown);
    // The count effects of a claim, flying from the reward icons under the reward widget's parent.
    void ShowCountEffects();

private:
    std::vector<engine::Handle<engine::ui::Button>> buttons_;
};
