// The parts every quest row of the quest popup is made of: the row with its background, the mark, the
// description, the progress bar and text, the buttons and the notice badge, laid out on one scheme.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"

struct BaseRewardData;
class ItemReward;

namespace QuestRowParts {

inline constexpr float kWidth = 560.0f;
inline constexpr float kHeight = 124.0f;

inline constexpr const char* kSpriteInComplete = "Images/UI/Popup/box";
inline constexpr const char* kSpriteComplete = "Images/UI/btn_yellow";
inline constexpr const char* kSpriteQuestionMark = "Images/UI/Quest/mark_question";
inline constexpr const char* kSpriteExclamationMark = "Images/UI/Icon/claimable";
inline constexpr const char* kSpriteCheckMark = "Images/UI/Icon/check";
inline constexpr const char* kSpriteBtnActive = "Images/UI/btn_green";
inline constexpr const char* kSpriteBtnInactive = "Images/UI/btn_gray";

// A row of the list: its background image (sliced) fills it; a layout of the list sizes it.
engine::ui::Image* Row(const std::string& name, engine::GameObject* parent);
// A captioned button at the row's right side, `x` from the row's centre.
engine::ui::Button* RowButton(const std::string& name, engine::GameObject* row, const std::string& caption,
                              const std::string& sprite, float x);
// The go-to button and, over it, the claim button of a row, `x` from the row's centre.
struct GoToAndClaim {
    engine::ui::Button* go = nullptr;
    engine::ui::Button* claim = nullptr;
};
GoToAndClaim GoToAndClaimButtons(engine::GameObject* row, float x);
// Binds the buttons to the row's ClickClaim and OnClickGoTo; a row gone does nothing.
template <class Row>
void BindGoToAndClaim(Row& row, const GoToAndClaim& buttons) {
    const engine::Handle<Row> self(&row);
    buttons.claim->onClick().addListener([self] {
        if (Row* live = self.get()) live->ClickClaim();
    });
    buttons.go->onClick().addListener([self] {
        if (Row* live = self.get()) live->OnClickGoTo();
    });
}
// The description (top, left aligned) and the progress text (on the bar).
engine::ui::Text* Description(engine::GameObject* row);
engine::ui::Text* ProgressText(engine::GameObject* bar);
// A bar `name` at `position` from the parent's centre: a dark back and a fill image of `fillColor`, filled by
// amount; answers the fill.
engine::ui::Image* Bar(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, engine::Color fillColor);
// The green progress bar of a row, at its lower left by default.
engine::ui::Image* FillBar(engine::GameObject* row, engine::Vec2 position = {-90.0f, -28.0f},
                           engine::Vec2 size = {210.0f, 26.0f});
// The mark at the row's left.
engine::ui::Image* Mark(engine::GameObject* row);
// The reward widget shows the first of `rewards`; without rewards it is hidden and an error names `what`
// and `id` (every row needs one).
void ShowFirstReward(ItemReward* reward, const std::optional<std::vector<ItemRewardDataConfig>>& rewards,
                     const char* what, const std::string& id);
// A hidden notice badge on `object` (MyUtils::ShowNoticeOnObject shows it).
engine::GameObject* NoticeBadge(engine::GameObject* object, float x, float y);
// A vertical list in a scroll view at `position` from the parent's centre; answers its content.
engine::GameObject* List(const std::string& name, engine::GameObject* parent, float y, float height);

// The reward display of a claim's grant, started without waiting for it.
void ShowGrant(const std::shared_ptr<const BaseRewardData>& grant);

// Moves `object` to the end or the front of its parent's children.
void MoveToEnd(engine::GameObject& object);
void MoveToFront(engine::GameObject& object);

}  // namespace QuestRowParts

// The row scheme of the weekly and achievement lists: a description, a filled bar with its text, and a
// claim button (with its notice badge), a go-to button or a done mark.
class QuestClaimRow : public engine::Component {
public:
    // Only the done mark (notice off).
    void ShowBtnCheck();
    // The claim button, enabled, green and with its notice when `active`, grey without notice otherwise.
    void ShowBtnClaim(bool active);
    // Only the go-to button; the claim button is disabled (notice off).
    void ShowBtnGoTo();

    // Builds the row's parts on `row` (its own object) and binds the claim and go-to buttons to ClickClaim
    // and OnClickGoTo.
    void BuildParts(engine::ui::Image* background);
    virtual void ClickClaim() = 0;
    virtual void OnClickGoTo() = 0;
    // Shows counter `c` against goal `v`: the description from `descKey` formatted with v, the progress
    // text and bar, then the button by claim state (a Login row below its goal keeps a grey claim button).
    void ShowProgress(const std::string& descKey, int32_t c, int32_t v, bool claimed, bool login);

    bool is_complete = false;
    bool is_claimed = false;
    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnGoTo;
    engine::Handle<engine::GameObject> btnDoneCheck;
    engine::Handle<engine::GameObject> icon_notice;
    std::string spriteBtnActive;
    std::string spriteBtnInactive;
    engine::Handle<engine::ui::Text> txtChallengeDesc;
    engine::Handle<engine::ui::Text> txtProgress;
    engine::Handle<engine::ui::Image> imgProgressBar;
};
