// The per-item gear upgrade result popup and its template.
#include "game/screens/gear/PopupUpgradeEquipmentResult.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ResultPopupParts.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds and drives one persistent popup that shows an item after an upgrade. getInstance creates
// the popup from its template on first use and returns the live one afterwards, while Instance
// only looks it up and can return null. Show stores the model, has UpdateUI fill the slot and lay
// out the stat block, then schedules the hint and starts the show animations. Hide only
// deactivates the object, so the next Show reuses it.
engine::ui::Text* upgradeResultLabel(const std::string& name, engine::GameObject* parent,
                                     const std::string& text) {
    engine::ui::Text* made = PopupBuilder::Label(name, parent, {}, {460.0f, 36.0f}, 24.0f);
    made->setColor(Color::white());
    made->setRaycastTarget(false);
    made->setText(text);
    return made;
}

}  // namespace

// The function-local static gives getInstance, awake and onDestroy one shared handle, returned by
// reference so that they can reassign it.
engine::Handle<PopupUpgradeEquipmentResult>& PopupUpgradeEquipmentResult::instance() {
    static engine::Handle<PopupUpgradeEquipmentResult> live;
    return live;
}

PopupUpgradeEquipmentResult* PopupUpgradeEquipmentResult::Instance() {
    return instance().get();
}

engine::GameObject* PopupUpgradeEquipmentResult::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUpgradeEquipmentResult", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUpgradeEquipmentResult>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 460.0f})->gameObject();
    body->addComponent<AnimShowUI>();
    popup->m_ItemResult = PopupFusionResult::BuildSlot("m_ItemResult", body, {0.0f, 100.0f}, 150.0f);
    engine::GameObject* stats = engine::ui::createElement(
        "m_LayoutStat", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -60.0f}, {460, 120}));
    auto* column = stats->addComponent<engine::ui::VerticalLayoutGroup>();
    // Three labels 36 high with two gaps of 4 need 116, which fits the block's height of 120.
    // Turning off forced expansion keeps the rows from being stretched over the rest.
    column->setSpacing(4.0f);
    column->setChildForceExpandHeight(false);
    popup->m_LayoutStat = stats;
    popup->m_LbDesc = upgradeResultLabel(
        "m_LbDesc", stats,
        LanguageUtils::GetLocalizeString("upgrade_done", "Upgraded", LanguageCategory::Default));
    popup->m_LbStat = upgradeResultLabel(
        "m_LbStat", stats,
        LanguageUtils::GetLocalizeString("upgrade_stat", "Level up!", LanguageCategory::Default));
    popup->m_LbStatChange = upgradeResultLabel("m_LbStatChange", stats, "");
    // All three labels start hidden; UpdateUI turns m_LbStat on.
    popup->m_LbDesc->gameObject().setActive(false);
    popup->m_LbStat->gameObject().setActive(false);
    popup->m_LbStatChange->gameObject().setActive(false);
    engine::ui::Text* hint =
        upgradeResultLabel("m_LbTapToContinue", body,
                           LanguageUtils::GetLocalizeShort("tap_to_continue", LanguageCategory::Default));
    // The hint is a child of the panel, not of the stat column, so the layout group does not place
    // it and it needs its own position.
    engine::ui::ensureRect(hint->gameObject()).setAnchoredPosition({0.0f, -190.0f});
    hint->setColor(Color::fromRgba8(220, 220, 220));
    popup->m_LbTapToContinue = &hint->gameObject();
    ResultPopupParts::CloseOnTap(*dimmer, *popup);
    root->setActive(false);
    return root;
}

// Returns null when there is no current Resources or the template cannot be instantiated, so
// callers must check the result.
PopupUpgradeEquipmentResult* PopupUpgradeEquipmentResult::getInstance() {
    if (PopupUpgradeEquipmentResult* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupUpgradeEquipmentResult");
    auto* popup = object->getComponent<PopupUpgradeEquipmentResult>();
    // Setting the handle here as well as in awake means the next call finds this popup whether or
    // not awake has already run. When awake does run on the same object, its duplicate check
    // passes.
    instance() = popup;
    engine::dontDestroyOnLoad(object);
    return popup;
}

void PopupUpgradeEquipmentResult::awake() {
    // A second copy destroys itself and leaves before touching the handle, so the first popup
    // stays the registered one.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void PopupUpgradeEquipmentResult::onDestroy() {
    // A duplicate rejected by awake can also end up here. The comparison stops it from clearing
    // the handle of the popup that is still live.
    if (instance().get() == this) instance() = nullptr;
}

void PopupUpgradeEquipmentResult::Show(std::shared_ptr<EquipmentModel> result) {
    gameObject().setActive(true);
    // The popup shares ownership of the model until the next Show replaces it; Hide does not
    // release it. This keeps the raw pointer that UpdateUI hands to the slot valid in the
    // meantime.
    m_DataResult = std::move(result);
    UpdateUI();
    ResultPopupParts::ShowHintLater(*this, m_LbTapToContinue.get(), kHintDelay);
    // Gathering has to come before starting, because StartShowAnims works from m_ListAnim. The
    // flag is a member, so it survives Hide and later calls to Show.
    ResultPopupParts::GatherShowAnimsOnce(&gameObject(), animsGathered_, m_ListAnim);
    ResultPopupParts::StartShowAnims(m_ListAnim);
}

void PopupUpgradeEquipmentResult::UpdateUI() {
    if (BasicSlotItem* slot = m_ItemResult.get())
        slot->SetEquipmentModel(m_DataResult.get(), EquipmentType::weapon);
    if (engine::ui::Text* stat = m_LbStat.get()) stat->gameObject().setActive(true);
    // The stat block is laid out at once, before the first frame draws it.
    if (engine::GameObject* stats = m_LayoutStat.get())
        engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*stats));
}

void PopupUpgradeEquipmentResult::Hide() {
    gameObject().setActive(false);
}
