// The applied-perk banner.
#include "game/battle/skills/UIApplyPerkInGame.h"

#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/PopupBuilder.h"

namespace {

engine::Handle<UIApplyPerkInGame>& registered() {
    static engine::Handle<UIApplyPerkInGame> banner;
    static const engine::ResetEntry reset("applied-perk banner", engine::ResetStage::Instances,
                                          [] { banner.reset(); });
    return banner;
}

}  // namespace

// No back-key binding: the applied-perk banner has no close and hides itself.
engine::GameObject* UIApplyPerkInGame::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("UIApplyPerkInGame", PopupOrder::Transparent);
    auto* banner = root->addComponent<UIApplyPerkInGame>();
    // The banner's own scale lives on a node under the canvas (whose scale is the screen's); the panel
    // under it keeps its show animation.
    engine::GameObject* scaledNode = engine::ui::createElement("Banner", root, ElementOptions::stretch());
    banner->m_Body = scaledNode;
    engine::ui::Image* body = engine::ui::createImage(
        "Body", scaledNode, ElementOptions::at({0.5f, 0.5f}, {0.0f, 360.0f}, {520.0f, 120.0f}));
    body->setColor(engine::Color::fromRgba8(30, 34, 52, 220));
    body->setRaycastTarget(false);
    engine::ui::Image* icon = engine::ui::createImage(
        "ImgPerk", &body->gameObject(), ElementOptions::at({0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f}));
    // Drawn once a perk gives it its picture.
    icon->setEnabled(false);
    banner->m_ImgPerk = icon;
    banner->lbTitle =
        PopupBuilder::Label("LbTitle", &body->gameObject(), {50.0f, 25.0f}, {380.0f, 40.0f}, 26.0f);
    banner->lbMsg =
        PopupBuilder::Label("LbMsg", &body->gameObject(), {50.0f, -25.0f}, {380.0f, 50.0f}, 18.0f);
    // Light letters on the dark panel (the message takes the title's colour as it fades in).
    for (engine::ui::Text* text : {banner->lbTitle.get(), banner->lbMsg.get()})
        text->setColor(engine::Color::white());
    body->gameObject().addComponent<AnimShowUI>();
    root->setActive(false);
    return root;
}

UIApplyPerkInGame* UIApplyPerkInGame::Instance() {
    return registered().get();
}

UIApplyPerkInGame* UIApplyPerkInGame::getInstance() {
    if (UIApplyPerkInGame* live = registered().get()) return live;
    const engine::Resources* resources = engine::Resources::current();
    engine::GameObject* made = resources != nullptr ? resources->instantiate(kTemplatePath) : nullptr;
    if (made == nullptr) return nullptr;
    made->setName("UIApplyPerkInGame");
    // The template is built hidden, so its creation step waits for its first showing: register it here.
    UIApplyPerkInGame* banner = made->getComponent<UIApplyPerkInGame>();
    if (banner != nullptr && !registered()) {
        registered() = banner;
        engine::dontDestroyOnLoad(made);
    }
    return banner;
}

void UIApplyPerkInGame::awake() {
    engine::Handle<UIApplyPerkInGame>& banner = registered();
    if (!banner) {
        banner = this;
    } else if (banner.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    engine::dontDestroyOnLoad(&gameObject());
}

void UIApplyPerkInGame::UpdateUI() {
    if (!m_PerkData) return;
    if (engine::ui::Text* title = lbTitle.get()) title->setText(m_PerkData->m_Name);
    if (engine::ui::Text* msg = lbMsg.get()) msg->setText(m_PerkData->m_Desc);
    const auto sprite = GameUtilsLoaders::LoadImgPerk(m_PerkData->m_NameCode, false);
    // A perk without a picture shows none, not the previous perk's.
    if (engine::ui::Image* icon = m_ImgPerk.get()) {
        icon->setSprite(sprite.value_or(std::string()));
        icon->setEnabled(sprite.has_value());
    }
    if (!sprite) return;
    scaled().transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void UIApplyPerkInGame::Show(const std::shared_ptr<PerkModel>& perk, float duration) {
    m_PerkData = perk;
    gameObject().setActive(true);
    for (const auto* text : {&lbMsg, &lbTitle})
        if (engine::ui::Text* live = text->get()) live->gameObject().setActive(true);
    UpdateUI();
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
    engine::TweenHandle shown = engine::TweenManager::current().sequence();
    shown.append(engine::DOScale(scaled(), 1.0f, 0.15f));
    if (title != nullptr) shown.append(engine::ui::DOFade(*title, 1.0f, 0.15f));
    if (msg != nullptr) shown.join(engine::ui::DOFade(*msg, 1.0f, 0.15f));
    shown.setTarget(&gameObject(), aliveCheck());
    if (duration <= 0) return;
    shown.appendInterval(duration);
    if (title != nullptr) shown.append(engine::ui::DOFade(*title, 0.0f, 0.15f));
    if (msg != nullptr) shown.join(engine::ui::DOFade(*msg, 0.0f, 0.15f));
    const engine::Handle<UIApplyPerkInGame> self(this);
    shown.appendCallback([self] {
        if (UIApplyPerkInGame* live = self.get())
            for (const auto& anim : live->m_ListAnim)
                if (AnimShowUI* each = anim.get()) each->AnimHide();
    });
    shown.append(engine::DOScale(scaled(), 0.0f, 0.15f));
    shown.appendCallback([self] {
        if (UIApplyPerkInGame* live = self.get()) live->ForceHide();
    });
}

engine::GameObject& UIApplyPerkInGame::scaled() {
    engine::GameObject* body = m_Body.get();
    return body != nullptr ? *body : gameObject();
}

void UIApplyPerkInGame::ForceHide() {
    gameObject().setActive(false);
    engine::TweenManager::current().killByTarget(&gameObject());
    engine::DOKill(scaled());
}
