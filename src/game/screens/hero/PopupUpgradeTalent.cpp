// The talent result popup and its template.
#include "game/screens/hero/PopupUpgradeTalent.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/ResultPopupParts.h"
#include "game/ui/PopupBuilder.h"

// Shows the talent gained in a draw in a popup that lives from one Show until it is dismissed.
// getInstance returns the live popup or makes one from the template, Show activates it and stores
// the player's row, and UpdateUI turns that row into the talent item, name and description. The
// static handle returned here is shared by getInstance, awake and onDestroy so that one popup
// exists at a time. Hide destroys the object, so the next getInstance has to build a new one.
engine::Handle<PopupUpgradeTalent>& PopupUpgradeTalent::instance() {
    static engine::Handle<PopupUpgradeTalent> live;
    return live;
}

// Looks without creating, so it is null before the first getInstance and after a dismissal.
PopupUpgradeTalent* PopupUpgradeTalent::Instance() {
    return instance().get();
}

engine::GameObject* PopupUpgradeTalent::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupUpgradeTalent", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUpgradeTalent>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 520.0f}, false)->gameObject();
    body->addComponent<AnimShowUI>();
    engine::GameObject* item = ItemUpgrade::BuildTemplate();
    item->transform().setParent(&body->transform(), false);
    engine::ui::ensureRect(*item).setAnchoredPosition({0.0f, 120.0f});
    popup->m_ItemUpgrade = item->getComponent<ItemUpgrade>();
    // Light texts on the dark panel; the talent's level badge outlined over its picture.
    if (engine::ui::Text* level = popup->m_ItemUpgrade->txtLevel.get()) {
        level->setColor(engine::Color::white());
        level->setOutline(engine::Color::black(), 2.0f);
    }
    popup->m_LbName = PopupBuilder::Title("LbName", body, {0.0f, -20.0f}, {480.0f, 60.0f}, 36.0f);
    popup->m_LbDesc = PopupBuilder::Label("LbDesc", body, {0.0f, -110.0f}, {480.0f, 110.0f}, 26.0f);
    // Descriptions vary in length and have to break within the 480-wide label.
    popup->m_LbDesc->setWrap(true);
    popup->m_LbDesc->setColor(engine::Color::fromRgba8(236, 236, 242));
    engine::ui::Text* hint =
        PopupBuilder::Label("LbTapToContinue", body, {0.0f, -220.0f}, {480.0f, 40.0f}, 24.0f);
    hint->setColor(engine::Color::fromRgba8(200, 204, 220));
    hint->setText(LanguageUtils::GetLocalizeShort("tap_to_continue", LanguageCategory::Default));
    popup->m_LbTapToContinue = &hint->gameObject();
    // A tap anywhere dismisses it.
    ResultPopupParts::CloseOnTap(*dimmer, *popup);
    root->setActive(false);
    return root;
}

PopupUpgradeTalent* PopupUpgradeTalent::getInstance() {
    if (PopupUpgradeTalent* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupUpgradeTalent");
    auto* popup = object->getComponent<PopupUpgradeTalent>();
    // The handle is set at once, so a second call before awake gets this popup too. Keeping it
    // across scene loads is left to awake.
    instance() = popup;
    return popup;
}

void PopupUpgradeTalent::awake() {
    // A duplicate removes itself and leaves the handle on the first popup.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void PopupUpgradeTalent::onDestroy() {
    // Only the popup that owns the handle may clear it; a duplicate being destroyed must leave it
    // alone.
    if (instance().get() == this) instance() = nullptr;
}

void PopupUpgradeTalent::Show(const std::shared_ptr<DBPlayerUpgrade>& upgradeConfig) {
    // The object is active before UpdateUI runs, so the layout rebuild and the animations started
    // below work on a live tree. A null row still opens the popup, with its texts left as they
    // were.
    gameObject().setActive(true);
    m_UpgradeConfig = upgradeConfig;
    UpdateUI();
    ResultPopupParts::ShowHintLater(*this, m_LbTapToContinue.get(), 1.0);
    ResultPopupParts::GatherShowAnimsOnce(&gameObject(), animsGathered_, m_ListAnim);
    ResultPopupParts::StartShowAnims(m_ListAnim);
}

void PopupUpgradeTalent::UpdateUI() {
    if (!m_UpgradeConfig) return;
    if (ItemUpgrade* item = m_ItemUpgrade.get()) item->SetUpgrade(m_UpgradeConfig);
    const std::string name = m_UpgradeConfig->upgrade_name.value_or(std::string());
    // Finds the config row for this talent at the player's level. It may be null, in which case
    // the name from the player's row is used.
    m_CurUpgrade = DBHelper::GetUpgradeAt(name, m_UpgradeConfig->level);
    const std::string code = m_CurUpgrade && m_CurUpgrade->upgrade_name ? *m_CurUpgrade->upgrade_name : name;
    const std::string title = LanguageUtils::GetLocalizeShort(code, LanguageCategory::Talent);
    if (engine::ui::Text* label = m_LbName.get()) label->setText(title);
    if (engine::ui::Text* desc = m_LbDesc.get()) {
        // The description key is the talent's code plus "_desc"; the localised title stands in
        // when that key has no text.
        desc->setText(LanguageUtils::GetLocalizeString(code + "_desc", title, LanguageCategory::Talent));
        // The new text can change the label's height, so the layout is rebuilt now instead of on a
        // later pass.
        if (auto* rect = desc->gameObject().getComponent<engine::ui::RectTransform>())
            MyUtils::ForceRebuildLayoutImmediate(*rect);
    }
}

void PopupUpgradeTalent::Hide() {
    gameObject().setActive(false);
    engine::destroy(&gameObject());
}
