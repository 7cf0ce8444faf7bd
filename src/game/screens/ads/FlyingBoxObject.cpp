// The flying box's flight and its tap.
#include "game/screens/ads/FlyingBoxObject.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/ads/PopupFlyingBox.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Runs the box through a cycle of states, with animMove holding the one tween that moves its
// picture. Show starts the flight in, whose completion starts the idle drift; SetState and
// HideFlyingBox start the flight out, whose completion hides the picture. The state becomes
// Disappear as the flight out starts, so the box counts as gone while its picture is still
// leaving. The functions at the end connect the box to FlyingBoxUtils.
constexpr const char* kObjectName = "FlyingBoxOject";

}  // namespace

// Falls back to the base class when there are no resources, nothing was instantiated or the copy
// lacks the component.
FlyingBoxObject* FlyingBoxObject::getInstance() {
    if (FlyingBoxObject* live = instance().get()) return live;
    if (engine::Resources* resources = engine::Resources::current()) {
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
        if (engine::GameObject* made = resources->instantiate(kTemplatePath)) {
            made->setName(kObjectName);
            if (FlyingBoxObject* box = made->getComponent<FlyingBoxObject>()) {
                // Registers the copy only if the slot is still empty, so a box already registered
                // there is the one returned.
                if (!instance()) instance() = box;
                return instance().get();
            }
            engine::destroy(made);
        }
    }
    return SingletonObject<FlyingBoxObject>::getInstance(kObjectName);
}

engine::GameObject* FlyingBoxObject::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::FullScreen);
    auto* flying = root->addComponent<FlyingBoxObject>();
    engine::ui::Image* picture = engine::ui::createImage(
        "FlyingBox", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, {400.0f, kY}, {130.0f, 130.0f}),
        "Images/FlyingBox/box_Ruby");
    auto* tap = picture->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(tap, flying, &FlyingBoxObject::OnClickOpenFlyingBox);
    flying->flyingBoxSkeleton = picture;
    return root;
}

void FlyingBoxObject::awake() {
    SingletonObject<FlyingBoxObject>::awake();
    // A new box waits hidden for its first flight.
    if (engine::GameObject* picture = box()) picture->setActive(false);
}

void FlyingBoxObject::onDisable() {
    stopMoving();
}

void FlyingBoxObject::onDestroy() {
    stopMoving();
}

engine::GameObject* FlyingBoxObject::box() const {
    engine::ui::Image* picture = flyingBoxSkeleton.get();
    return picture != nullptr ? &picture->gameObject() : nullptr;
}

float FlyingBoxObject::PositionX() const {
    engine::GameObject* picture = box();
    const auto* rect = picture != nullptr ? picture->getComponent<engine::ui::RectTransform>() : nullptr;
    return rect != nullptr ? rect->anchoredPosition().x : 0.0f;
}

void FlyingBoxObject::Show(FlyingBoxType kind) {
    if (state != FlyingBoxState::Disappear) return;
    // The type starts as Ruby, so comparing kinds alone would skip the skin on a first Ruby
    // flight; skinSet_ forces it once.
    if (!skinSet_ || kind != type) {
        SetSkin(kind);
        isClicked = false;
        type = kind;
        skinSet_ = true;
    }
    Appear();
    state = FlyingBoxState::Appear;
    if (engine::GameObject* picture = box()) picture->setActive(true);
}

void FlyingBoxObject::SetSkin(FlyingBoxType kind) {
    // Cooldown, for example, gives box_CoolDown. The map's operator[] inserts an empty name for a
    // kind it lacks, so a new kind needs its entry there.
    if (engine::ui::Image* picture = flyingBoxSkeleton.get())
        picture->setSprite(fmt::format("Images/FlyingBox/box_{}", flybox_skin_name[kind]));
}

// Setting the current state again does nothing, so a flight under way is not restarted.
void FlyingBoxObject::SetState(FlyingBoxState next) {
    if (next != state) {
        switch (next) {
            case FlyingBoxState::Disappear:
                FlyAway();
                break;
            case FlyingBoxState::Idle:
                Idle();
                break;
            case FlyingBoxState::Appear:
                Appear();
                break;
        }
    }
    state = next;
}

void FlyingBoxObject::stopMoving() {
    if (animMove.isActive()) animMove.kill();
    animMove = engine::TweenHandle();
}

// Stops the running tween first, so that two never drive the same x, then puts the picture at the
// start point. Without a picture or its rect, animMove is left empty.
void FlyingBoxObject::move(float from, float to, float seconds, bool realTime) {
    stopMoving();
    engine::GameObject* picture = box();
    if (picture == nullptr) return;
    auto* rect = picture->getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    rect->setAnchoredPosition({from, kY});
    animMove = engine::ui::DOAnchorPosX(*rect, to, seconds);
    animMove.setEase(engine::Ease::Linear).setIgnoreTimeScale(realTime).setTarget(picture, aliveCheck());
}

void FlyingBoxObject::Appear() {
    move(400.0f, 195.0f, 1.0f, true);
    const engine::Handle<FlyingBoxObject> self(this);
    // The flight may outlast the box, so the callback holds a handle and checks it instead of
    // keeping a bare pointer.
    animMove.onComplete([self] {
        FlyingBoxObject* live = self.get();
        if (live == nullptr || live->state == FlyingBoxState::Idle) return;
        live->Idle();
        live->state = FlyingBoxState::Idle;
    });
}

void FlyingBoxObject::Idle() {
    // Covers 365 units in 10 s by default, so a round trip takes 20 s; the -1 below repeats it
    // until the tween is stopped.
    move(190.0f, -175.0f, flyLoopDuration, false);
    animMove.setLoops(-1, engine::LoopType::Yoyo);
}

void FlyingBoxObject::FlyAway() {
    engine::GameObject* picture = box();
    // Leaves from its present place, so there is no jump. The time is fixed and the speed varies:
    // 790 units in 1.5 s from x 190, but 425 from -175.
    const float from = picture != nullptr ? PositionX() : 0.0f;
    move(from, -600.0f, 1.5f, true);
    const engine::Handle<FlyingBoxObject> self(this);
    animMove.onComplete([self] {
        if (FlyingBoxObject* live = self.get()) live->Hide();
    });
}

void FlyingBoxObject::Hide() {
    if (engine::GameObject* picture = box()) picture->setActive(false);
}

void FlyingBoxObject::HideFlyingBox() {
    if (state == FlyingBoxState::Disappear) return;
    FlyAway();
    state = FlyingBoxState::Disappear;
}

void FlyingBoxObject::OnClickOpenFlyingBox() {
    if (isClicked) return;
    isClicked = true;
    // While the wait runs isClicked stays set, so further taps are ignored and one popup call is
    // made.
    callDelayed(0.2, engine::TimeKind::Real, [this] {
        if (PopupFlyingBox* popup = PopupFlyingBox::getInstance()) popup->ShowFlyingBox(type);
        FlyingBoxUtils::KillFlyingBox();
        isClicked = false;
    });
}

namespace {

// Asks through Instance, so a query creates no box. The kind is written only when the answer is
// true, and may be null.
bool boxFlying(FlyingBoxType* flying) {
    FlyingBoxObject* box = FlyingBoxObject::Instance();
    if (box == nullptr || !box->IsShowing()) return false;
    if (flying != nullptr) *flying = box->type;
    return true;
}

void showBox(FlyingBoxType type) {
    if (FlyingBoxObject* box = FlyingBoxObject::getInstance()) box->Show(type);
}

void sendBoxAway() {
    if (FlyingBoxObject* box = FlyingBoxObject::Instance()) box->SetState(FlyingBoxState::Disappear);
}

const UpCallInstall installFlying(FlyingBoxUtils::BoxFlying, &boxFlying);
const UpCallInstall installShow(FlyingBoxUtils::ShowBox, &showBox);
const UpCallInstall installAway(FlyingBoxUtils::SendBoxAway, &sendBoxAway);

}  // namespace
