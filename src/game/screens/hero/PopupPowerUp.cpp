// The pooled power-up popup and its template.
#include "game/screens/hero/PopupPowerUp.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Equipment {

namespace {

using engine::ui::ElementOptions;

// Shows a power value with its difference on instances taken from an object pool and returned
// after use. CreatePool fills the pool, getInstance spawns from it, and Show sets the texts,
// starts the animations and arranges the return through HideMe. The end of the logo animation
// triggers that return, or a one-second delay when no logo is shown. Instances are reused, so Show
// has to set each optional part on or off again.
constexpr const char* kLogoSkeleton = "PowerUpLogo";
constexpr const char* kLogoAnim = "appear_level_up_hero";

// Rounded to two decimals, half to even, written as a plain decimal number (no trailing zeros).
std::string rounded(float value) {
    std::string text = engine::formatFixed(static_cast<double>(value), 2, engine::Rounding::HalfEven);
    // Zeros are stripped only when there is a point, and the loop stops at it: 12.50 becomes 12.5,
    // while 100.00 becomes 100. and then 100, keeping its own zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.001 rounds to -0.00 and is stripped to -0, which is shown as 0.
    return text == "-0" ? "0" : text;
}

}  // namespace

// No back-key binding: the power banner has no close and hides itself after its animation.
engine::GameObject* PopupPowerUp::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupPowerUp", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupPowerUp>();
    engine::GameObject* logo =
        engine::ui::createElement("LogoAnim", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {1, 1}));
    logo->transform().setLocalScale({240.0f, 240.0f, 1.0f});
    auto* logoAnim = logo->addComponent<LogoAnim>();
    logoAnim->skelGraphic = logo->addComponent<engine::SkeletonGraphic>(kLogoSkeleton);
    popup->logoAnim = logoAnim;
    engine::GameObject* holder = engine::ui::createElement(
        "ValueHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {420, 140}));
    popup->valueHolder = holder;
    popup->txtPower = PopupBuilder::Label("TxtPower", holder, {0.0f, 30.0f}, {420.0f, 70.0f}, 52.0f);
    popup->txtDiff = PopupBuilder::Label("TxtDiff", holder, {0.0f, -40.0f}, {420.0f, 50.0f}, 34.0f);
    popup->txtDiff->setColor(engine::Color::fromRgba8(90, 230, 90));
    engine::GameObject* anim = engine::ui::createElement("SimpleAnim", root, ElementOptions::stretch());
    popup->simpleAnim = anim->addComponent<SimpleAnim>();
    root->setActive(false);
    return root;
}

void PopupPowerUp::CreatePool() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::Resources* resources = engine::Resources::current();
    if (pools == nullptr || resources == nullptr) return;
    // getInstance registers the template as well, so either method may run first.
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    if (const auto source = resources->loadTemplate(kTemplatePath))
        pools->createPool(*source, {.prewarm = kPoolSize, .persistent = true});
}

PopupPowerUp* PopupPowerUp::getInstance() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::Resources* resources = engine::Resources::current();
    // Callers must be ready for null: it is returned without pools or resources, when the template
    // does not load, or when the spawn gives no object.
    if (pools == nullptr || resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    const auto source = resources->loadTemplate(kTemplatePath);
    if (!source) return nullptr;
    engine::GameObject* object = pools->spawn(*source, {0.0f, 0.0f, 0.0f});
    return object != nullptr ? object->getComponent<PopupPowerUp>() : nullptr;
}

void PopupPowerUp::Show(float power, float diff, bool showLogoAnim) {
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundPowerUp();
    gameObject().setActive(true);
    const engine::Handle<PopupPowerUp> self(this);
    if (LogoAnim* logo = logoAnim.get()) {
        // Set on every call, since a reused instance may still have the logo state of its last
        // showing.
        logo->gameObject().setActive(showLogoAnim);
        if (showLogoAnim)
            logo->ShowAnim(kLogoAnim, [self] {
                if (PopupPowerUp* live = self.get()) live->HideMe();
            });
    }
    PopupBuilder::SetText(txtPower, rounded(power));
    SimpleAnim* anim = simpleAnim.get();
    // A gain gets an explicit plus sign, so 12.5 reads +12.5. Zero and losses take the other
    // branch, where a loss already carries its minus.
    if (diff > 0) {
        std::string gain = "+";
        gain += rounded(diff);
        PopupBuilder::SetText(txtDiff, gain);
        if (anim != nullptr) {
            anim->gameObject().setActive(true);
            // The handler is set before the animation starts so that its event finds it. The
            // values then scale in at that event, whereas without a gain they scale in at once.
            anim->OnAnimEvent = [self] {
                if (PopupPowerUp* live = self.get()) live->scaleInValues();
            };
            anim->ShowAnim();
        }
    } else {
        if (anim != nullptr) anim->gameObject().setActive(false);
        scaleInValues();
        PopupBuilder::SetText(txtDiff, rounded(diff));
    }
    // With the logo, its end callback hides the popup; this timer covers the case without it.
    if (!showLogoAnim)
        callDelayed(1.0, engine::TimeKind::Game, [self] {
            if (PopupPowerUp* live = self.get()) live->HideMe();
        });
}

void PopupPowerUp::scaleInValues() {
    engine::GameObject* holder = valueHolder.get();
    if (holder == nullptr) return;
    // Any scaling still running is ended before the restart. Both texts sit in the holder, so they
    // shrink together from 2.5 times to normal size in 0.2 seconds.
    engine::DOKill(*holder);
    holder->transform().setLocalScale({2.5f, 2.5f, 1.0f});
    engine::DOScale(*holder, 1.0f, 0.2f);
}

void PopupPowerUp::HideMe() {
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
}

}  // namespace UI::Equipment
