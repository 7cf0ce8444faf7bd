// The fragment craft result popup.
#include "game/screens/castle/PopupAlchemyFragmentCraftResult.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::ui::ElementOptions;

// Builds the result popup and runs its showings. Show clears what the previous showing left,
// stores the new rewards and starts the figure's animation. The cue, the end of the animation and
// the cases with nothing to play all lead to reveal, which creates the reward cells and sets
// CAN_HIDE, the flag Hide depends on. The revealed_ flag limits this to one pass per showing, so
// Show has to reset both flags before the animation starts.
constexpr int32_t kCraftResultColumns = 4;
constexpr float kCellScale = 0.8f;
// Over the alchemy popup that opens it.
constexpr auto kResultOrder = static_cast<PopupOrder>(static_cast<int32_t>(PopupOrder::Noti) + 10);

}  // namespace

engine::GameObject* PopupAlchemyFragmentCraftResult::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAlchemyFragmentCraftResult", kResultOrder);
    auto* popup = root->addComponent<PopupAlchemyFragmentCraftResult>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    // A panel of its own, so the tab's figure behind does not show through.
    PopupBuilder::Panel("Popup", root, {620.0f, 960.0f}, false)->setRaycastTarget(false);

    AlchemyWidgets::Label("txtTitle", root, {0.0f, 430.0f}, {520.0f, 60.0f}, 40.0f)
        ->setText(AlchemyWidgets::Text("fragment_result"));
    const AlchemyWidgets::Figure look = AlchemyWidgets::FragmentFigure();
    engine::GameObject* figure = engine::ui::createElement(
        "animAlchemy", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 170.0f}, {1, 1}));
    figure->transform().setLocalScale({look.scale, look.scale, 1.0f});
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>(look.skeleton);
    // A menu figure: it plays while the game is paused.
    skeleton->setUseUnscaledTime(true);
    popup->animAlchemy = skeleton;

    // Four cells and the three gaps between them, so 4 * kSize + 36, measured before the holder is
    // scaled by kCellScale.
    const float width = ItemReward::kSize * kCraftResultColumns + 12.0f * (kCraftResultColumns - 1);
    engine::GameObject* holder = engine::ui::createElement(
        "rewarHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -150.0f}, {width, ItemReward::kSize}));
    holder->transform().setLocalScale({kCellScale, kCellScale, 1.0f});
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // With size control and expansion off, the row places the cells without stretching them.
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    popup->rewarHolder = holder;

    engine::ui::Text* hint =
        AlchemyWidgets::Label("txtContinue", root, {0.0f, -330.0f}, {520.0f, 40.0f}, 26.0f);
    hint->setText(LanguageUtils::GetLocalizeShort("tap_to_continue", LanguageCategory::Default));
    hint->setColor(engine::Color::fromRgba8(220, 220, 220));
    hint->gameObject().setActive(false);
    popup->txtContinue = &hint->gameObject();

    // A tap anywhere, or the back key, asks to close.
    auto* close = dimmer->gameObject().addComponent<engine::ui::Button>();
    close->gameObject().addComponent<Utils::BackButton>();
    // Tap and back key share Hide, so both are ignored until the rewards are out.
    PopupBuilder::OnClick(close, popup, &PopupAlchemyFragmentCraftResult::Hide);
    root->setActive(false);
    return root;
}

void PopupAlchemyFragmentCraftResult::Show(std::shared_ptr<const BaseRewardData> rewardData) {
    // The popup is shown first because DoAnimAlchemy may call reveal at once, and reveal does
    // nothing while the object is inactive.
    SingletonPopup::Show();
    CAN_HIDE = false;
    revealed_ = false;
    ClearReward();
    _data = std::move(rewardData);
    // A null grant gives an empty list; the animation still runs and the popup can still be closed
    // afterwards.
    listItemRewardData = _data ? _data->GetListItemRewardData(false) : std::vector<ItemRewardData>{};
    if (engine::GameObject* hint = txtContinue.get()) hint->setActive(false);
    // This has to precede DoAnimAlchemy, which reads hasCue_ to decide whether the end of the
    // animation must do the reveal.
    listenForCue();
    DoAnimAlchemy();
}

void PopupAlchemyFragmentCraftResult::listenForCue() {
    // The figure is reused between showings, so registering each time would pile up listeners. The
    // flag is set once a figure is found; without one, the next showing tries again.
    if (cueChecked_) return;
    engine::SkeletonGraphic* figure = animAlchemy.get();
    if (figure == nullptr) return;
    cueChecked_ = true;
    hasCue_ = figure->skeletonData().hasEvent(kRevealEvent);
    if (!hasCue_) return;
    const engine::Handle<PopupAlchemyFragmentCraftResult> self(this);
    figure->state().onEvent([self](engine::TrackEntry, const engine::AnimationEvent& event) {
        if (PopupAlchemyFragmentCraftResult* live = self.get()) live->HandleEvent(event);
    });
}

void PopupAlchemyFragmentCraftResult::ClearReward() {
    if (engine::GameObject* holder = rewarHolder.get()) {
        // The loop walks a copy of the child list, so destroying cells cannot disturb the
        // iteration.
        const std::vector<engine::Transform*> children = holder->transform().children();
        for (engine::Transform* child : children)
            engine::destroy(&child->gameObject());
    }
    listItemReward.clear();
}

void PopupAlchemyFragmentCraftResult::DoAnimAlchemy() {
    engine::SkeletonGraphic* figure = animAlchemy.get();
    const engine::AnimationData* animation =
        figure != nullptr ? figure->skeletonData().findAnimation(kAnimation) : nullptr;
    if (animation == nullptr) {
        reveal();  // nothing to wait for
        return;
    }
    // Empties the track of whatever the last showing left on it, so the animation starts afresh.
    figure->state().clearTrack(0);
    engine::TrackEntry entry = figure->state().setAnimation(0, kAnimation, false);
    // hasCue_ says that the skeleton defines the event, cued that this animation contains it. Both
    // are needed: an event that is defined but not used here would never fire, and the popup would
    // stay locked.
    bool cued = false;
    for (const engine::AnimationEventData& event : animation->events)
        cued = cued || event.name == kRevealEvent;
    if (!entry) {
        reveal();
        return;
    }
    if (hasCue_ && cued) return;
    // Without the cue the end of the animation reveals.
    const engine::Handle<PopupAlchemyFragmentCraftResult> self(this);
    // The animation is played without looping, so its completion marks the end of the figure's
    // move.
    entry.onComplete([self](engine::TrackEntry) {
        if (PopupAlchemyFragmentCraftResult* live = self.get()) live->reveal();
    });
}

void PopupAlchemyFragmentCraftResult::HandleEvent(const engine::AnimationEvent& event) {
    // The listener receives the skeleton's other events too, so the name is checked here.
    if (event.name == kRevealEvent) reveal();
}

void PopupAlchemyFragmentCraftResult::reveal() {
    // Ignores a second cue in the same showing, and a cue or completion that arrives when the
    // popup is no longer active.
    if (revealed_ || !gameObject().activeInHierarchy()) return;
    revealed_ = true;
    ShowReward();
    CAN_HIDE = true;
    if (engine::GameObject* hint = txtContinue.get()) hint->setActive(true);
}

void PopupAlchemyFragmentCraftResult::ShowReward() {
    engine::GameObject* holder = rewarHolder.get();
    // Returning early here, or below when no cell can be created, does not block closing: reveal
    // goes on to set CAN_HIDE.
    if (holder == nullptr) return;
    for (size_t k = 0; k < listItemRewardData.size(); ++k) {
        ItemReward* widget = ItemReward::Create(holder);
        if (widget == nullptr) return;
        widget->data = listItemRewardData[k];
        widget->UpdateUI(false);
        listItemReward.emplace_back(widget);
        // Each cell starts 0.1 s after the one before. The fourth, k = 3, waits 0.3 s, grows for
        // 0.2 s and settles for 0.2 s, ending at 0.7 s.
        tweenItem(widget->gameObject(), static_cast<float>(k) * kPopStep);
    }
}

void PopupAlchemyFragmentCraftResult::tweenItem(engine::GameObject& obj, float delay) {
    // Scaled to zero right away, since otherwise the cell would show at full size during its
    // delay.
    obj.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    // ClearReward can destroy a cell while its tween is pending; the handle lets the tween's
    // target check notice that.
    const engine::Handle<engine::GameObject> icon(&obj);
    // Grows from 0 to 1.3, then settles at 1. Like the figure, it ignores the time scale and so
    // plays while the game is paused.
    engine::TweenManager::current()
        .sequence()
        .appendInterval(delay)
        .append(engine::DOScale(obj, engine::Vec3{kPopScale, kPopScale, 1.0f}, kPopHalf))
        .append(engine::DOScale(obj, engine::Vec3{1.0f, 1.0f, 1.0f}, kPopHalf))
        .setIgnoreTimeScale()
        .setTarget(&obj, [icon] { return static_cast<bool>(icon); });
}

void PopupAlchemyFragmentCraftResult::Hide() {
    if (!CAN_HIDE) return;
    SingletonPopup::Hide();
}
