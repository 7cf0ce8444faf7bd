// The tutorial mask popup.
#include "game/tutorial/PopupTutorialMask.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/scene/ScreenOpens.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/ui/BackButton.h"
#include "game/ui/HoldClickableButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Distance of the text box from the top or bottom edge of the screen; the sign is turned for the
// top edge.
constexpr float kTextInset = 330.0f;

// In the text box's lower right corner, beside its Continue button and below its text.
constexpr engine::Vec2 kHandFromText{240.0f, -60.0f};

// The text box stands clear of the step's target: near the top over a target in the screen's lower half,
// near the bottom otherwise (and with no target). The speaking hand rests in the box's corner; true when
// the box is above the target.
bool placeTextClearOf(engine::GameObject* box, engine::GameObject* hand, const engine::GameObject* target,
                      const engine::GameObject& screen) {
    // If either rectangle is lacking, low stays false and the box goes to the bottom.
    const engine::ui::RectTransform* aimed = target != nullptr ? engine::ui::rectOf(*target) : nullptr;
    const engine::ui::RectTransform* whole = engine::ui::rectOf(screen);
    const bool low =
        aimed != nullptr && whole != nullptr && aimed->worldRect().center().y < whole->worldRect().center().y;
    // Anchor and offset change together. With the screen's centre at y 640, a target centred at
    // 300 gives edge 1 and an offset of -330, so the box hangs from the top; a target at 900 gives
    // edge 0 and +330.
    const float edge = low ? 1.0f : 0.0f;
    const engine::Vec2 at{0.0f, low ? -kTextInset : kTextInset};
    for (engine::GameObject* part : {box, hand}) {
        if (part == nullptr) continue;
        engine::ui::RectTransform& place = engine::ui::ensureRect(*part);
        place.setAnchorMin({0.5f, edge});
        place.setAnchorMax({0.5f, edge});
        // Both keep the pivot they were built with, at their bottom edge, for the same offsets.
        place.setPivot({0.5f, 0.0f});
        // The hand keeps the same place relative to the box on either side: {240, -390} at the
        // top, {240, 270} at the bottom.
        place.setAnchoredPosition(part == hand ? at + kHandFromText : at);
        // Undoes the half turn that pointHandAt may have given the hand in an earlier step.
        part->transform().setRotationZ(0.0f);
    }
    return low;
}

// The speaking hand on the step's target, pointing at it from the text box's side: down onto its top edge
// when the box is above it, up at its bottom edge otherwise.
void pointHandAt(engine::GameObject& hand, const engine::GameObject& target, bool fromAbove) {
    const engine::ui::RectTransform* aimed = engine::ui::rectOf(target);
    // A target without a rectangle leaves the hand where placeTextClearOf put it, beside the box.
    if (aimed == nullptr) return;
    const engine::ui::Rect area = aimed->worldRect();
    engine::ui::RectTransform& place = engine::ui::ensureRect(hand);
    // Centred so that the half turn keeps the hand in place and half its height reaches its edge;
    // placeTextClearOf sets the bottom pivot again for the next step.
    place.setPivot({0.5f, 0.5f});
    // Its anchors meet (set with the box), so its size is its size delta.
    const float half = place.sizeDelta().y * 0.5f * hand.transform().lossyScale().y;
    // The hand's centre stands half its height outside the target, so their edges touch. With a
    // target top at 400 and a half height of 45, it is placed at 445 when it comes from above. Its
    // depth is kept.
    hand.transform().setPosition({area.center().x, fromAbove ? area.yMax() + half : area.yMin() - half,
                                  hand.transform().position().z});
    // The picture points up.
    hand.transform().setRotationZ(fromAbove ? 180.0f : 0.0f);
}

// The target's button belongs to the engine that made it.
const engine::ResetEntry referenceReset("tutorial mask target", engine::ResetStage::Instances,
                                        [] { PopupTutorialMask::button_reference.reset(); });

// A step's kind, "" for none.
std::string kindOf(const std::shared_ptr<DBTutorialAction>& step) {
    return step ? step->action.value_or("") : std::string();
}

// A press of the primary button or a new touch in this frame.
bool pressedThisFrame() {
    // The mouse is tested first; touches are looked up only when an input system exists.
    if (engine::Input::getMouseButtonDown(0)) return true;
    if (const engine::InputSystem* input = engine::InputSystem::current())
        for (const engine::PointerState& pointer : input->pointers())
            if (pointer.pressedThisFrame) return true;
    return false;
}

// Outside a fight there is no InGameBase, and the call does nothing.
void pause(bool paused) {
    if (InGameBase* root = InGameBase::instance.get()) root->DoPause(paused);
}

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

}  // namespace

engine::GameObject* PopupTutorialMask::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTutorialMask", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTutorialMask>();

    engine::GameObject* maskObject = engine::ui::createElement("Mask", root, ElementOptions::stretch());
    popup->mask = maskObject;
    engine::ui::Image* dark = engine::ui::createImage("Background", maskObject, ElementOptions::stretch());
    dark->setColor({0.0f, 0.0f, 0.0f, 0.72f});
    popup->background = &dark->gameObject();
    // The hole is a child of the dark background it cuts into, so hiding the background takes it
    // away too.
    engine::GameObject* hole = engine::ui::createElement("Unmask", &dark->gameObject());
    popup->unmask = hole->addComponent<engine::ui::Unmask>();

    // An invisible button over the highlighted target: it takes the press, and ClickButtonAction
    // passes it on. It starts without a size, which Show and lateUpdate give it from the target.
    engine::ui::Button* press =
        engine::ui::createButton("BtnMask", root, ElementOptions::at({0.5f, 0.5f}, {}, {}));
    if (auto* face = press->gameObject().getComponent<engine::ui::Image>()) face->setColor({1, 1, 1, 0});
    popup->btnMask = press;
    PopupBuilder::OnClick(press, popup, &PopupTutorialMask::ClickButtonAction);
    // The arrows hang on the press area, so they move with it and disappear when it is turned off.
    for (engine::GameObject* arrow :
         TutorialArrows::Build(&press->gameObject(), 64.0f, "Images/UI/arrow", 90.0f))
        popup->arrowList.emplace_back(arrow);
    press->gameObject().setActive(false);

    engine::ui::Image* box = engine::ui::createImage(
        "TextHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, kTextInset}, {580.0f, 190.0f}),
        PopupBuilder::kTooltipSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setRaycastTarget(false);
    popup->textHolder = &box->gameObject();
    engine::ui::Text* text =
        PopupBuilder::Label("TxtTutorialText", &box->gameObject(), {0.0f, 24.0f}, {540.0f, 120.0f}, 28.0f);
    text->setWrap(true);
    text->setColor(engine::Color::white());
    popup->txtTutorialText = text;
    engine::ui::Button* next =
        PopupBuilder::CaptionButton("BtnContinue", &box->gameObject(), {0.0f, -58.0f}, {220.0f, 60.0f},
                                    engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(next)->setText("Continue");
    PopupBuilder::OnClick(next, popup, &PopupTutorialMask::ClickContinue);
    popup->btnContinue = next;
    box->gameObject().setActive(false);

    engine::ui::Image* hand = engine::ui::createImage(
        "DialogHand", root,
        ElementOptions::at({0.5f, 0.0f}, {kHandFromText.x, kTextInset + kHandFromText.y}, {90.0f, 90.0f}),
        "Images/UI/hand_tutorial");
    hand->setRaycastTarget(false);
    popup->dialogHandAnim = &hand->gameObject();
    hand->gameObject().setActive(false);

    engine::ui::Button* skip = PopupTutorialMask::BuildSkipButton(root);
    PopupBuilder::OnClick(skip, popup, &PopupTutorialMask::Skip);
    popup->btnSkip = &skip->gameObject();

    root->setActive(false);
    return root;
}

engine::ui::Button* PopupTutorialMask::BuildSkipButton(engine::GameObject* root) {
    engine::ui::Button* skip = PopupBuilder::CaptionButton("BtnSkip", root, {0.0f, 0.0f}, {150.0f, 60.0f},
                                                           engine::Color::fromRgba8(120, 120, 120));
    engine::ui::RectTransform& skipRect = engine::ui::ensureRect(skip->gameObject());
    skipRect.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    skipRect.setPivot({1.0f, 1.0f});
    // Applied after anchors and pivot, from which it is measured: the button's top-right corner
    // lies 20 points in and 120 points down from the screen's.
    skipRect.setAnchoredPosition({-20.0f, -120.0f});
    PopupBuilder::CaptionOf(skip)->setText("Skip");
    skip->gameObject().addComponent<Utils::BackButton>();
    skip->gameObject().setActive(false);
    return skip;
}

void PopupTutorialMask::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

void PopupTutorialMask::Show() {
    SingletonPopup::Show();
    m_IsShowing = true;
}

// Clearing the step stops update from reading presses, and clearing the highlight stops lateUpdate
// from following a target.
void PopupTutorialMask::Hide() {
    SingletonPopup::Hide();
    m_IsShowing = false;
    _action.reset();
    shown_ = {};
    highlighted_.reset();
}

// The way into a step: it opens the popup if needed, hides the previous text and calls DoShow
// after a short real-time wait. The ticket is taken now, so if the tutorial moves on during the
// wait, the outdated step is dropped.
void PopupTutorialMask::ShowDelay(const std::shared_ptr<DBTutorialAction>& step, bool canSkip) {
    if (!m_IsShowing) Show();
    setActive(textHolder, false);
    const TutorialMgr::Ticket ticket = TutorialMgr::CurrentTicket();
    const engine::Handle<PopupTutorialMask> self(this);
    CallFuncDelay::CallFunc(kShowDelay, true, [self, step, canSkip, ticket] {
        PopupTutorialMask* live = self.get();
        if (live != nullptr && TutorialMgr::IsCurrent(ticket)) live->DoShow(step, canSkip);
    });
}

// Prepares what every kind of step shares, then branches on the kind. "click" waits for a press on
// the target, "speak" for a press anywhere, while "show" and "wait" move on by themselves after
// their time. An unknown kind gets only the shared preparation.
void PopupTutorialMask::DoShow(const std::shared_ptr<DBTutorialAction>& step, bool canSkip) {
    // Stored even when null, so that update no longer acts on the previous step.
    _action = step;
    if (!step) return;
    // The ticket under which this step is on screen; the click handlers and delayed calls compare
    // it with the current one before they act.
    shown_ = TutorialMgr::CurrentTicket();
    const std::string target_name = step->target_name.value_or("");
    const DBTutorialActionData data = step->data.value_or(DBTutorialActionData{});
    if (target_name == "BtnAutoSkill")
        if (SkillController* skills = FightCalls::SkillBar.callOr(nullptr))
            skills->gameObject().setActive(true);
    ScreenOpens::MainUpgradeHidesHand.callIfAny();
    // Called for every step, with false as well, so a step that does not pause lifts the pause of
    // the one before.
    pause(data.pause_game > 0);

    SimpleLog::Log("Tutorial show mask ", target_name);
    engine::GameObject* target = target_name.empty() ? nullptr : engine::findObject(target_name);
    // Off by default; the "click" and "show" branches turn it on again.
    PopupBuilder::SetShown(btnMask, false);
    setActive(btnSkip, canSkip);
    setActive(background, data.hide_background < 1);
    if (PopupHandTutorial* hand = PopupHandTutorial::Instance()) hand->gameObject().setActive(false);
    // Only a "click" step passes a press on; no earlier step's control may be pressed through this one.
    button_reference.reset();

    // Must run before pointHandAt: it gives the hand its size, anchors and upright rotation, and
    // tells from which side to point.
    const bool textAbove = placeTextClearOf(textHolder.get(), dialogHandAnim.get(), target, gameObject());
    const std::string kind = kindOf(step);
    // Only a "speak" step shows the speaking hand; the other kinds point with their arrow, or not at all.
    if (kind != "speak") setActive(dialogHandAnim, false);
    const TutorialMgr::Ticket ticket = shown_;
    const engine::Handle<PopupTutorialMask> self(this);
    if (kind == "click") {
        if (target == nullptr) {
            SimpleLog::Log("Null tutorial target", target_name);
            // Reported to TutorialMgr instead of waiting for a press that could not come; nothing
            // is highlighted.
            TutorialMgr::TargetNull();
            return;
        }
        // The button on the target itself goes first, then one among its children.
        engine::ui::Button* button = target->getComponent<engine::ui::Button>();
        if (button == nullptr) button = target->getComponentInChildren<engine::ui::Button>();
        button_reference = button;
        PopupBuilder::SetShown(btnMask, true);
        Show(*target);
        ShowArrowPosition(data.position.value_or(""));
        ShowText(step);
    } else if (kind == "speak") {
        ShowText(step);
        // Off and on again, so that the hand is enabled afresh even when an earlier "speak" step
        // left it active.
        setActive(dialogHandAnim, false);
        setActive(dialogHandAnim, true);
        if (target != nullptr) {
            Show(*target);
            if (engine::GameObject* hand = dialogHandAnim.get()) pointHandAt(*hand, *target, textAbove);
        } else {
            // Without a target there is nothing to cut out, so the screen is not darkened and only
            // text and hand remain.
            setActive(background, false);
        }
    } else if (kind == "show") {
        if (target == nullptr) {
            SimpleLog::Log("Null tutorial target", target_name);
            TutorialMgr::TargetNull();
            return;
        }
        // The press area covers the target, but button_reference was cleared above, so pressing it
        // does not set off the target's button.
        PopupBuilder::SetShown(btnMask, true);
        Show(*target);
        HideArrowPosition();
        // The step ends by itself after time_force seconds of real time, unless the ticket has
        // changed by then, for example through Skip.
        CallFuncDelay::CallFunc(data.time_force, true, [self, ticket] {
            PopupTutorialMask* live = self.get();
            if (live == nullptr || !TutorialMgr::IsCurrent(ticket)) return;
            PopupBuilder::SetShown(live->btnMask, false);
            // The mask goes off before Next, so that this step cannot switch off what the
            // following one turns on.
            setActive(live->mask, false);
            live->Next();
        });
    } else if (kind == "wait") {
        // Shows no text or highlight of its own; it only lets time_wait seconds of real time pass
        // before the next step.
        CallFuncDelay::CallFunc(data.time_wait, true, [self, ticket] {
            PopupTutorialMask* live = self.get();
            if (live == nullptr || !TutorialMgr::IsCurrent(ticket)) return;
            setActive(live->mask, false);
            live->Next();
        });
    }
}

// An object without an interface rectangle is not highlighted, and the previous highlight stays.
void PopupTutorialMask::Show(engine::GameObject& object) {
    if (engine::ui::RectTransform* rect = engine::ui::rectOf(object)) Show(*rect);
}

// Aims hole and press area at the target at once, but shows the mask only after a further delay. A
// highlighted step that came through ShowDelay therefore waits kShowDelay twice. highlighted_ lets
// lateUpdate keep both in place meanwhile.
void PopupTutorialMask::Show(engine::ui::RectTransform& rect) {
    highlighted_ = &rect;
    if (engine::ui::Unmask* hole = unmask.get()) {
        hole->setFitTarget(&rect);
        hole->setFitOnLateUpdate(true);
    }
    if (engine::ui::Button* press = btnMask.get())
        MyUtils::FitTo(engine::ui::ensureRect(press->gameObject()), rect);
    const TutorialMgr::Ticket ticket = shown_;
    const engine::Handle<PopupTutorialMask> self(this);
    CallFuncDelay::CallFunc(kShowDelay, true, [self, ticket] {
        PopupTutorialMask* live = self.get();
        // If the tutorial has moved on during the delay, the mask of the old step must not appear
        // over the new one.
        if (live == nullptr || !TutorialMgr::IsCurrent(ticket)) return;
        live->gameObject().setActive(true);
        setActive(live->mask, true);
    });
}

// Follows a target that moves or changes size, such as one in a scrolling or animated panel. The
// handle is empty once the target is destroyed or the popup is hidden, and the fitting stops.
void PopupTutorialMask::lateUpdate() {
    engine::ui::RectTransform* target = highlighted_.get();
    if (target == nullptr) return;
    if (engine::ui::Unmask* hole = unmask.get()) hole->fit();
    if (engine::ui::Button* press = btnMask.get(); press != nullptr && press->gameObject().activeSelf())
        MyUtils::FitTo(engine::ui::ensureRect(press->gameObject()), *target);
}

// A "speak" step takes a press anywhere on the screen, not just on a button of the popup.
void PopupTutorialMask::update() {
    if (kindOf(_action) == "speak" && pressedThisFrame()) ClickNextSpeak();
}

// Turns on the arrow whose name matches and turns off the others: "left" looks for "anim_left". A
// position that matches no arrow hides them all.
void PopupTutorialMask::ShowArrowPosition(const std::string& position) {
    const std::string shown = "anim_" + position;
    for (const auto& arrow : arrowList)
        if (engine::GameObject* live = arrow.get()) live->setActive(live->name() == shown);
}

void PopupTutorialMask::HideArrowPosition() {
    for (const auto& arrow : arrowList)
        if (engine::GameObject* live = arrow.get()) live->setActive(false);
}

// A null step or one without data is read as default data. The message is set only when the box is
// shown.
void PopupTutorialMask::ShowText(const std::shared_ptr<DBTutorialAction>& step) {
    const DBTutorialActionData data = step && step->data ? *step->data : DBTutorialActionData{};
    if (data.show_text < 1) {
        setActive(textHolder, false);
    } else {
        setActive(textHolder, true);
        PopupBuilder::SetText(txtTutorialText, TutorialMgr::GetMessage(step));
    }
    // The button sits inside the text box, so it can be seen only when the step shows its text
    // too.
    PopupBuilder::SetShown(btnContinue, data.btn_con > 0);
}

void PopupTutorialMask::Next() {
    TutorialMgr::NextAction();
}

void PopupTutorialMask::Skip() {
    TutorialMgr::Skip();
}

// Presses the real button on the player's behalf, then moves the tutorial on. It does nothing when
// the step has no button or when its ticket is out of date.
void PopupTutorialMask::ClickButtonAction() {
    SimpleLog::Log("Tutorial mask click button action");
    engine::ui::Button* button = button_reference.get();
    if (button == nullptr || !TutorialMgr::IsCurrent(shown_)) return;
    // Cleared before the click runs, so a second press cannot click again, and a reference set
    // during the click is not wiped afterwards.
    button_reference.reset();
    // A hold button is pressed through its own ManualClick; others get their click event invoked
    // directly.
    if (auto* hold = button->gameObject().getComponent<HoldClickableButton>())
        hold->ManualClick();
    else
        button->onClick().invoke();
    setActive(mask, false);
    Next();
}

// Continue counts as a press on the target. In a "speak" step there is no button to press, so this
// does nothing, and the same tap moves on through update.
void PopupTutorialMask::ClickContinue() {
    SimpleLog::Log("Click Continue");
    ClickButtonAction();
}

void PopupTutorialMask::ClickNextSpeak() {
    if (kindOf(_action) != "speak" || !TutorialMgr::IsCurrent(shown_)) return;
    // Cleared before Next, so further presses until the next step is shown are ignored: two quick
    // taps move on by one step, not two.
    _action.reset();
    Next();
}
