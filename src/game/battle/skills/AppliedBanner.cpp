// The banners' template parts and their show and hide motion.
#include "game/battle/skills/AppliedBanner.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/PopupBuilder.h"

// Builds a banner, plays its show and hide motion as one tween sequence and takes it off the
// screen. BuildBody fills m_Body, lbTitle and lbMsg, which ShowBanner then animates; scaled()
// picks the object that grows and shrinks. ForceHide ends a timed show as the sequence's last step
// and can also be called on its own.
engine::ui::Image* BannerMotion::BuildBody(engine::GameObject* root, BannerMotion& banner,
                                           const char* imageName) {
    using engine::ui::ElementOptions;
    // The banner's own scale lives on a node under the canvas (whose scale is the screen's); the panel
    // under it keeps its show animation.
    engine::GameObject* scaledNode = engine::ui::createElement("Banner", root, ElementOptions::stretch());
    banner.m_Body = scaledNode;
    engine::ui::Image* body = engine::ui::createImage(
        "Body", scaledNode, ElementOptions::at({0.5f, 0.5f}, {0.0f, 360.0f}, {520.0f, 120.0f}));
    body->setColor(engine::Color::fromRgba8(30, 34, 52, 220));
    body->setRaycastTarget(false);
    engine::ui::Image* icon = engine::ui::createImage(
        imageName, &body->gameObject(), ElementOptions::at({0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f}));
    icon->setEnabled(false);
    banner.lbTitle =
        PopupBuilder::Label("LbTitle", &body->gameObject(), {50.0f, 25.0f}, {380.0f, 40.0f}, 26.0f);
    banner.lbMsg = PopupBuilder::Label("LbMsg", &body->gameObject(), {50.0f, -25.0f}, {380.0f, 50.0f}, 18.0f);
    // Light letters on the dark panel (the message takes the title's colour as it fades in).
    for (engine::ui::Text* text : {banner.lbTitle.get(), banner.lbMsg.get()})
        text->setColor(engine::Color::white());
    body->gameObject().addComponent<AnimShowUI>();
    return icon;
}

void BannerMotion::ShowBanner(float duration) {
    gameObject().setActive(true);
    for (const auto* text : {&lbMsg, &lbTitle})
        if (engine::ui::Text* live = text->get()) live->gameObject().setActive(true);
    // Runs before the title's colour is read below, so a colour set while drawing the subject is
    // the one that fades in.
    UpdateUI();
    // The search covers inactive children too and runs once per banner; an AnimShowUI added after
    // the first show is not in the list.
    if (!animsGathered_) {
        for (AnimShowUI* anim : gameObject().getComponentsInChildren<AnimShowUI>(true))
            m_ListAnim.emplace_back(anim);
        animsGathered_ = true;
    }
    for (const auto& anim : m_ListAnim)
        if (AnimShowUI* live = anim.get()) live->StartAnim(false);
    engine::DOKill(scaled());
    scaled().transform().setLocalScale({0.0f, 0.0f, 1.0f});
    engine::ui::Text* title = lbTitle.get();
    engine::ui::Text* msg = lbMsg.get();
    currentColor = title != nullptr ? title->color() : engine::Color::white();
    currentColor.a = 0.0f;
    for (engine::ui::Text* text : {title, msg})
        if (text != nullptr) text->setColor(currentColor);
    // With both texts and a duration of 2 s: scaled in at 0.15, texts visible at 0.30, waiting
    // until 2.30, texts gone at 2.45, scaled out and hidden at 2.60.
    engine::TweenHandle shown = engine::TweenManager::current().sequence();
    shown.append(engine::DOScale(scaled(), 1.0f, 0.15f));
    if (title != nullptr) shown.append(engine::ui::DOFade(*title, 1.0f, 0.15f));
    // join starts the message's fade together with the tween appended last: the title's fade, or
    // the scaling when there is no title.
    if (msg != nullptr) shown.join(engine::ui::DOFade(*msg, 1.0f, 0.15f));
    // Tagged with the root object, which is how ForceHide finds the sequence to kill it.
    shown.setTarget(&gameObject(), aliveCheck());
    // Without a positive duration the sequence ends here and the banner stays up until ForceHide
    // is called.
    if (duration <= 0) return;
    shown.appendInterval(duration);
    if (title != nullptr) shown.append(engine::ui::DOFade(*title, 0.0f, 0.15f));
    if (msg != nullptr) shown.join(engine::ui::DOFade(*msg, 0.0f, 0.15f));
    const engine::Handle<BannerMotion> self(this);
    shown.appendCallback([self] {
        if (BannerMotion* live = self.get())
            for (const auto& anim : live->m_ListAnim)
                if (AnimShowUI* each = anim.get()) each->AnimHide();
    });
    shown.append(engine::DOScale(scaled(), 0.0f, 0.15f));
    shown.appendCallback([self] {
        if (BannerMotion* live = self.get()) live->ForceHide();
    });
}

engine::GameObject& BannerMotion::scaled() {
    engine::GameObject* body = m_Body.get();
    return body != nullptr ? *body : gameObject();
}

void BannerMotion::ForceHide() {
    gameObject().setActive(false);
    engine::TweenManager::current().killByTarget(&gameObject());
    engine::DOKill(scaled());
}
