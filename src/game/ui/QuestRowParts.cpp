// The quest rows' shared parts.
#include "game/ui/QuestRowParts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace QuestRowParts {

using engine::Color;
using engine::ui::ElementOptions;

namespace {

const Color kText = Color::fromRgba8(40, 36, 52);

}  // namespace

// The row states its height through a LayoutElement because the group in List controls its
// children's heights; the size given to the image alone would not hold there.
engine::ui::Image* Row(const std::string& name, engine::GameObject* parent) {
    engine::ui::Image* background = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {kWidth, kHeight}), kSpriteInComplete);
    background->setType(engine::ui::Image::Type::Sliced);
    auto* layout = background->gameObject().addComponent<engine::ui::LayoutElement>();
    layout->setPreferredHeight(kHeight);
    return background;
}

// Puts `sprite` on the button that CaptionButton makes. The button is created white so that no
// tint changes the sprite's own colours.
engine::ui::Button* RowButton(const std::string& name, engine::GameObject* row, const std::string& caption,
                              const std::string& sprite, float x) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, row, {x, -4.0f}, {132.0f, 64.0f}, Color::white());
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) {
        image->setSprite(sprite);
        image->setType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Text* label = PopupBuilder::CaptionOf(button);
    label->setText(caption);
    label->setFontSize(22.0f);
    label->setColor(Color::white());
    label->setOutline(Color::fromRgba8(30, 30, 30), 1.5f);
    return button;
}

// Both buttons get the same place in the row, so the owner must show at most one of them at a
// time, as the ShowBtn methods of QuestClaimRow do.
GoToAndClaim GoToAndClaimButtons(engine::GameObject* row, float x) {
    GoToAndClaim buttons;
    buttons.go = RowButton(
        "BtnGoTo", row, LanguageUtils::GetLocalizeString("go_to", "GO", LanguageCategory::DailyQuest_Achie),
        "Images/UI/btn_blue", x);
    buttons.claim =
        RowButton("BtnClaim", row,
                  LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::DailyQuest_Achie),
                  kSpriteBtnActive, x);
    return buttons;
}

engine::ui::Text* Description(engine::GameObject* row) {
    engine::ui::Text* text = PopupBuilder::Label("TxtDesc", row, {-20.0f, 28.0f}, {340.0f, 56.0f}, 21.0f);
    text->setAlignment(engine::ui::Alignment::MiddleLeft);
    text->setColor(kText);
    text->setBold(true);
    return text;
}

engine::ui::Text* ProgressText(engine::GameObject* bar) {
    engine::ui::Text* text = engine::ui::createText("TxtProgress", bar, "", ElementOptions::stretch());
    text->setFontSize(18.0f);
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setColor(Color::white());
    text->setOutline(Color::fromRgba8(20, 20, 20), 1.5f);
    text->setRaycastTarget(false);
    return text;
}

// Returns the fill and not the back picture, since callers change the fill amount. Code that needs
// the back picture, as BuildParts does for its label, goes through the fill's parent.
engine::ui::Image* Bar(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, Color fillColor) {
    engine::ui::Image* back =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    back->setColor(Color::fromRgba8(50, 44, 64));
    engine::ui::Image* fill = engine::ui::createImage("Fill", &back->gameObject(), ElementOptions::stretch());
    // A Filled image shows part of itself by its fill amount, so its rect stays stretched over the
    // whole bar and needs no slider.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(fillColor);
    fill->setRaycastTarget(false);
    return fill;
}

engine::ui::Image* FillBar(engine::GameObject* row, engine::Vec2 position, engine::Vec2 size) {
    return Bar("ProgressBar", row, position, size, Color::fromRgba8(92, 196, 96));
}

engine::ui::Image* Mark(engine::GameObject* row) {
    return engine::ui::createImage("ImgMark", row,
                                   ElementOptions::at({0.5f, 0.5f}, {-240.0f, 0.0f}, {56.0f, 56.0f}),
                                   kSpriteQuestionMark);
}

// Shows only the first entry of `rewards`. A missing or empty list is logged with the row's id and
// hides the widget, so a reused row does not keep the reward of an earlier quest.
void ShowFirstReward(ItemReward* reward, const std::optional<std::vector<ItemRewardDataConfig>>& rewards,
                     const char* what, const std::string& id) {
    if (reward == nullptr) return;
    if (rewards && !rewards->empty()) {
        reward->gameObject().setActive(true);
        // The widget gets a clone, so what it does with its data leaves the quest's config as it
        // is.
        reward->SetData(rewards->front().Clone());
        reward->UpdateUI(false);
    } else {
        engine::log::error("{} {} has no reward; every row needs one", what, id);
        reward->gameObject().setActive(false);
    }
}

// The badge starts hidden and ignores touches, so a tap on it reaches the control it sits on.
engine::GameObject* NoticeBadge(engine::GameObject* object, float x, float y) {
    engine::ui::Image* badge = engine::ui::createImage(
        MyUtils::kNoticeIconName, object, ElementOptions::at({0.5f, 0.5f}, {x, y}, {34.0f, 34.0f}),
        MyUtils::kNoticeClaimablePath);
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
    return &badge->gameObject();
}

// Returns the scroll view's content object, which is the parent to give to Row, not the scroll
// view itself.
engine::GameObject* List(const std::string& name, engine::GameObject* parent, float y, float height) {
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {580.0f, height}));
    // The view's own picture is made fully transparent and not removed, so it can still receive
    // the touches that scroll the list.
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* group = content->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setSpacing(8.0f);
    group->setPadding({10.0f, 10.0f, 6.0f, 6.0f});
    group->setChildControlWidth(true);
    // The group sets each row's height from its preferred height and does not stretch rows to fill
    // spare room. The fitter then makes the content as tall as its rows: three rows take their
    // heights plus two gaps of 8 and 12 of padding.
    group->setChildControlHeight(true);
    group->setChildForceExpandWidth(true);
    group->setChildForceExpandHeight(false);
    content->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    return content;
}

namespace {

// Takes the grant by value so the coroutine's frame owns a share of it; a reference could dangle
// once ShowGrant has returned. The shower is a local of the same frame and therefore outlives the
// awaited task.
engine::Task<void> showGrant(std::shared_ptr<const BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

// Starts the display and returns without waiting for it to end. A null grant shows nothing.
void ShowGrant(const std::shared_ptr<const BaseRewardData>& grant) {
    if (grant) engine::spawn(showGrant(grant));
}

// Sibling order is the order in which a layout group lists its children, so in a List this moves
// the row to the bottom, and MoveToFront moves it to the top.
void MoveToEnd(engine::GameObject& object) {
    object.transform().setAsLastSibling();
}

void MoveToFront(engine::GameObject& object) {
    object.transform().setAsFirstSibling();
}

}  // namespace QuestRowParts

// ---- the weekly and achievement row scheme ----

using engine::ui::ElementOptions;

namespace {

// Every "{0}" of `format` replaced by `value`.
std::string withGoal(std::string format, const std::string& value) {
    // The search goes on after the inserted text, so a value that itself held the slot could not
    // loop forever. "Win {0} of {0}" with 10 becomes "Win 10 of 10".
    const std::string slot = "{0}";
    for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size()))
        format.replace(at, slot.size(), value);
    return format;
}

}  // namespace

// Builds the row's controls once and stores them in the fields that the Show methods switch. The
// Go, Claim and check mark controls share one place, so the final ShowBtnGoTo is needed to leave
// just one of them visible.
void QuestClaimRow::BuildParts(engine::ui::Image* background) {
    engine::GameObject* row = &background->gameObject();
    spriteBtnActive = QuestRowParts::kSpriteBtnActive;
    spriteBtnInactive = QuestRowParts::kSpriteBtnInactive;
    txtChallengeDesc = QuestRowParts::Description(row);
    imgProgressBar = QuestRowParts::FillBar(row);
    // The label is parented to the back picture, after the fill, so it is drawn over the fill and
    // is not part of it.
    if (engine::Transform* back = imgProgressBar->gameObject().transform().parent())
        txtProgress = QuestRowParts::ProgressText(&back->gameObject());
    const float x = 205.0f;
    const QuestRowParts::GoToAndClaim buttons = QuestRowParts::GoToAndClaimButtons(row, x);
    // The badge is a child of the Claim button, so it also disappears whenever that button is
    // hidden.
    icon_notice = QuestRowParts::NoticeBadge(&buttons.claim->gameObject(), 58.0f, 26.0f);
    engine::ui::Image* done = engine::ui::createImage(
        "BtnDoneCheck", row, ElementOptions::at({0.5f, 0.5f}, {x, -4.0f}, {64.0f, 64.0f}),
        QuestRowParts::kSpriteCheckMark);
    btnDoneCheck = &done->gameObject();
    btnGoTo = buttons.go;
    btnClaim = buttons.claim;
    QuestRowParts::BindGoToAndClaim(*this, buttons);
    ShowBtnGoTo();
}

// Shows count `c` against goal `v`, with the goal also put into the description. The text caps the
// count: 7 of 5 reads "5/5", while 3 of 5 reads "3/5" and fills 0.6 of the bar.
void QuestClaimRow::ShowProgress(const std::string& descKey, int32_t c, int32_t v, bool claimed, bool login) {
    is_complete = c >= v;
    is_claimed = claimed;
    PopupBuilder::SetText(txtChallengeDesc, withGoal(LanguageUtils::GetLocalizeShort(
                                                         descKey, LanguageCategory::DailyQuest_Achie),
                                                     std::to_string(v)));
    PopupBuilder::SetText(txtProgress, std::to_string(std::min(c, v)) + "/" + std::to_string(v));
    // A goal of zero or less counts as full, which avoids dividing by zero and agrees with
    // `is_complete` for a count of 0.
    if (engine::ui::Image* bar = imgProgressBar.get())
        bar->setFillAmount(v <= 0 ? 1.0f : static_cast<float>(c) / static_cast<float>(v));
    // The order decides the case: a claimed quest is normally complete too, so testing completion
    // first would offer the claim again. An unfinished `login` row shows the inactive Claim look
    // in place of Go.
    if (claimed)
        ShowBtnCheck();
    else if (c >= v)
        ShowBtnClaim(true);
    else if (login)
        ShowBtnClaim(false);
    else
        ShowBtnGoTo();
}

// Each of the three ShowBtn methods sets all the shared controls, so they can be called in any
// order whatever the row showed before.
void QuestClaimRow::ShowBtnCheck() {
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(true);
    PopupBuilder::SetShown(btnClaim, false);
    PopupBuilder::SetShown(btnGoTo, false);
    if (engine::GameObject* notice = icon_notice.get()) notice->setActive(false);
}

// `active` changes only the sprite and the badge. The button accepts clicks in both looks, so the
// inactive one still reaches its click listeners.
void QuestClaimRow::ShowBtnClaim(bool active) {
    if (engine::ui::Button* claim = btnClaim.get()) {
        claim->gameObject().setActive(true);
        // Needed because ShowBtnGoTo turns interaction off, and a row can go from Go to Claim as
        // its count grows.
        claim->setInteractable(true);
        if (auto* image = claim->gameObject().getComponent<engine::ui::Image>())
            image->setSprite(active ? spriteBtnActive : spriteBtnInactive);
    }
    if (engine::GameObject* notice = icon_notice.get()) notice->setActive(active);
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(false);
    PopupBuilder::SetShown(btnGoTo, false);
}

void QuestClaimRow::ShowBtnGoTo() {
    PopupBuilder::SetShown(btnGoTo, true);
    if (engine::ui::Button* claim = btnClaim.get()) {
        claim->setInteractable(false);
        claim->gameObject().setActive(false);
    }
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(false);
    if (engine::GameObject* notice = icon_notice.get()) notice->setActive(false);
}
