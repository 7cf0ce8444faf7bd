// The guide text and its template.
#include "game/ui/GuideText.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"

namespace {

using engine::ui::setText;

using engine::ui::setShown;

}  // namespace

// Keeps one guide object, found through this handle, and reuses it for each hint. getInstance
// returns the live one or instantiates the template, and awake claims the handle. ShowGuide fills
// the labels, cancels what the previous hint left running and starts a new scaling sequence; a
// timed sequence ends in ForceHideGuideText, which can also be called directly to cut a hint
// short.
engine::Handle<GuideText>& GuideText::instance() {
    static engine::Handle<GuideText> live;
    return live;
}

void GuideText::awake() {
    // A second guide destroys its own object and leaves the handle with the first.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
    if (engine::ui::Text* single = lbMsgSingle.get()) currentColor = single->color();
}

GuideText* GuideText::getInstance() {
    if (GuideText* live = instance().get()) return live;
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "GuideText");
    if (object == nullptr) return nullptr;
    auto* guide = object->getComponent<GuideText>();
    // Fills the handle in case awake has not claimed it yet, so the next call finds this guide
    // instead of building another.
    if (guide != nullptr && !instance()) instance() = guide;
    return guide;
}

engine::GameObject* GuideText::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("GuideText", PopupOrder::TransparentInfo);
    auto* guide = root->addComponent<GuideText>();
    engine::GameObject* body = engine::ui::createElement(
        "Guide", root, engine::ui::ElementOptions::at({0.5f, 0.7f}, {0.0f, 0.0f}, {600.0f, 160.0f}));
    guide->m_Body = body;
    guide->lbMsgSingle = PopupBuilder::Label("LbMsgSingle", body, {0.0f, 0.0f}, {600.0f, 60.0f}, 30.0f);
    guide->lbTitle = PopupBuilder::Label("LbTitle", body, {0.0f, 40.0f}, {600.0f, 50.0f}, 30.0f);
    guide->lbMsg = PopupBuilder::Label("LbMsg", body, {0.0f, -30.0f}, {600.0f, 90.0f}, 24.0f);
    for (auto* label : {guide->lbMsgSingle.get(), guide->lbTitle.get(), guide->lbMsg.get()})
        if (label != nullptr) label->setOutline(engine::Color::black(), 2.0f);
    return root;
}

void GuideText::ShowGuide(const std::string& text, float duration) {
    ShowGuide(text, "", duration);
}

void GuideText::ShowGuide(const std::string& title, const std::string& msg, float duration) {
    // ForceHideGuideText deactivates the object, so a reused guide must be switched on again
    // first.
    gameObject().setActive(true);
    const bool single = msg.empty();
    setShown(lbMsgSingle, single);
    setShown(lbTitle, !single);
    setShown(lbMsg, !single);
    setText(lbTitle, title);
    // The title goes to both the title and the single-line label; the visibility set above decides
    // which one is seen.
    setText(lbMsgSingle, title);
    setText(lbMsg, msg);
    engine::GameObject* body = m_Body.get();
    // Without a separate body the whole object scales instead.
    if (body == nullptr) body = &gameObject();
    body->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // The title label's colour, made fully opaque, is applied to all three labels; the colour
    // stored in awake serves only when there is no title label.
    if (engine::ui::Text* label = lbTitle.get()) {
        currentColor = label->color();
        currentColor.a = 1.0f;
    }
    for (const auto* label : {&lbTitle, &lbMsgSingle, &lbMsg})
        if (engine::ui::Text* live = label->get()) live->setColor(currentColor);
    engine::GameObject& object = *body;
    engine::DOKill(object);
    engine::TweenManager& tweens = engine::TweenManager::current();
    // The earlier hint's sequence has this guide as its target. Left running, its closing callback
    // would hide the new text too early.
    tweens.killByTarget(this);
    engine::TweenHandle sequence =
        tweens.sequence().append(engine::DOScale(object, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.15f));
    // With a duration of 2 the hint takes 2.3 seconds in all: 0.15 in, 2 held, 0.15 out. At zero
    // or below it stays until ForceHideGuideText or another hint.
    if (duration > 0.0f) {
        engine::Handle<GuideText> self(this);
        sequence.appendInterval(duration)
            .append(engine::DOScale(object, engine::Vec3{0.0f, 0.0f, 0.0f}, 0.15f))
            .appendCallback([self] {
                if (GuideText* live = self.get()) live->ForceHideGuideText();
            });
    }
    sequence.setTarget(this, aliveCheck());
}

void GuideText::ForceHideGuideText() {
    gameObject().setActive(false);
    if (engine::GameObject* body = m_Body.get()) engine::DOKill(*body);
    engine::TweenManager::current().killByTarget(this);
}
