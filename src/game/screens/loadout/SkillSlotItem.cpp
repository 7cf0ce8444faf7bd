// The skill list item and its template.
#include "game/screens/loadout/SkillSlotItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/NoticeType.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

// Builds the skill card on the shared slot card and keeps a skill model on it. BuildTemplate adds
// the item, links it to the card's BaseSlotItem and binds the three taps. SetSkillItem stores the
// model and the hide flag, draws the icon, level and rarity, then calls UpdateUI for the shards,
// equipped mark and lock. UpdateUI works from the stored model and flag, and the tap methods hand
// the stored model to the callback, if one is set.
engine::GameObject* SkillSlotItem::BuildTemplate() {
    engine::ui::Button* root = SlotCardTemplate::Build("SkillSlotItem", LanguageCategory::Skill);
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<SkillSlotItem>();
    BaseSlotItem* slot = object->getComponent<BaseSlotItem>();
    item->baseSlotItem = slot;
    engine::ui::Image* dot =
        engine::ui::createImage(MyUtils::kNoticeIconName, object,
                                engine::ui::ElementOptions::at({1.0f, 1.0f}, {-14.0f, -28.0f}, {22, 22}),
                                MyUtils::kNoticeClaimablePath);
    // The dot lies on the card's corner, so it must let taps through to the card button.
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    SlotCardTemplate::BindCardButtons(root, item, slot, &SkillSlotItem::OnClickSlot,
                                      &SkillSlotItem::OnClickEquipSkill, &SkillSlotItem::OnClickRemoveSkill);
    return object;
}

void SkillSlotItem::SetSkillItem(std::shared_ptr<SkillModel> model, bool hide_info) {
    m_SkillModel = std::move(model);
    m_HideInfo = hide_info;
    BaseSlotItem* slot = baseSlotItem.get();
    if (!m_SkillModel || slot == nullptr) return;
    const SpritePath icon = GameUtilsLoaders::LoadSkillSprite(EnumToString(m_SkillModel->m_NameCode));
    if (hide_info) {
        slot->ShowItemOnly(icon, m_SkillModel->m_Rarity);
        return;
    }
    slot->SetItem(icon, m_SkillModel->m_Level, m_SkillModel->m_Rarity);
    UpdateUI(nullptr);
}

void SkillSlotItem::UpdateUI(std::shared_ptr<SkillModel> model) {
    // A different skill goes back through SetSkillItem because its icon and rarity must change
    // too. That method calls UpdateUI again with a null model, which skips this branch, so the two
    // do not loop.
    if (model && m_SkillModel && model->m_NameCode != m_SkillModel->m_NameCode) {
        SetSkillItem(std::move(model), m_HideInfo);
        return;
    }
    if (model) m_SkillModel = std::move(model);
    BaseSlotItem* slot = baseSlotItem.get();
    if (!m_SkillModel || slot == nullptr) return;
    if (m_HideInfo) {
        slot->HideInfo();
        return;
    }
    SlotCardTemplate::ShowCardState(*slot, *m_SkillModel);
}

void SkillSlotItem::ShowNoti(bool is_show) {
    MyUtils::ShowNoticeOnObject(&gameObject(), is_show, NoticeType::Notice);
}

void SkillSlotItem::OnClickSlot() {
    if (onClickSlot) onClickSlot(m_SkillModel);
}

void SkillSlotItem::OnClickEquipSkill() {
    if (onClickEquip) onClickEquip(m_SkillModel);
}

void SkillSlotItem::OnClickRemoveSkill() {
    if (onClickRemove) onClickRemove(m_SkillModel);
}
