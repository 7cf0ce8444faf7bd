// The skill detail popup.
#include "game/screens/loadout/PopupSkillStat.h"

#include <utility>

#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/loadout/CardDetailLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;

// Shows one skill and passes each action on it to the skill tab. Show and the previous and next
// buttons go through SetSkillInfo, which draws what identifies the skill and then calls UpdateUI
// for what changes with its level. Enhance and fuse act through the tab, then fetch the model
// again by namecode and redraw, while equip and remove close the popup. The handlers do nothing
// once the tab's handle is empty.
std::string skillText(const char* key, const char* english) {
    return LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Skill);
}

// Feeds both the shard progress display and the upgrade buttons, so the two work from the same
// numbers.
ShardCardView::Progress skillProgressOf(const SkillModel& skill) {
    return {.level = skill.m_Level, .shard = skill.m_Shard, .requireShard = skill.m_RequireShard};
}

}  // namespace

engine::GameObject* PopupSkillStat::BuildTemplate() {
    PopupSkillStat* popup = nullptr;
    // BuildFrame sets popup through its argument, so it has to come before the lines that use the
    // pointer.
    engine::GameObject* body = CardDetailLayout::BuildFrame("PopupSkillStat", popup);
    const CardDetailLayout::Head head = CardDetailLayout::BuildHead(
        popup, body, 300.0f, {"m_ImgSkill", "m_FavoriteSkill", "BtnPrevSkill", "BtnNextSkill"},
        &PopupSkillStat::OnClickPrevSkill, &PopupSkillStat::OnClickNextSkill);
    popup->m_ImgSkill = head.picture;
    popup->m_FavoriteSkill = head.favourite;
    CardDetailLayout::BuildLevelRow(*popup, body, 110.0f);

    engine::ui::Image* descBox =
        PopupBuilder::Box("DescBox", body, {500.0f, 140.0f}, Color::fromRgba8(44, 50, 78));
    engine::ui::ensureRect(descBox->gameObject()).setAnchoredPosition({0.0f, -10.0f});
    popup->m_txtSkillDesc =
        CardDetailLayout::Label("m_txtSkillDesc", &descBox->gameObject(), {}, {470.0f, 126.0f}, 24.0f);
    popup->m_txtSkillDesc->setWrap(true);
    popup->m_txtCooldownValue =
        CardDetailLayout::StatRow("m_txtCooldownValue", body, -120.0f, skillText("cooldown", "Cooldown"));
    popup->m_txtOwnerEffectValue = CardDetailLayout::StatRow("m_txtOwnerEffectValue", body, -182.0f,
                                                             skillText("owned_effect", "Owned Effect (ATK)"));
    CardDetailLayout::BuildUpgradeButtons(popup, body, LanguageCategory::Skill);

    engine::GameObject* root = &popup->gameObject();
    root->setActive(false);
    return root;
}

void PopupSkillStat::awake() {
    SingletonPopup::awake();
    if (!uiSkill) uiSkill = UILoadoutSkill::Live();
}

void PopupSkillStat::Show(std::shared_ptr<SkillModel> model) {
    // A popup kept from an earlier home screen takes the current skill tab.
    if (!uiSkill) uiSkill = UILoadoutSkill::Live();
    SingletonPopup::Show();
    SetSkillInfo(std::move(model));
}

// The model is stored before the null check, so a null one clears the current skill but leaves the
// old texts drawn. Icon, name and rarity are set only here; the rest is left to UpdateUI.
void PopupSkillStat::SetSkillInfo(std::shared_ptr<SkillModel> model) {
    m_SkillModel = std::move(model);
    if (!m_SkillModel) return;
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    if (engine::ui::Image* icon = m_ImgSkill.get())
        icon->setSprite(GameUtilsLoaders::LoadSkillSprite(namecode).value_or(std::string()));
    ShowCardHead(LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Skill), m_SkillModel->m_Rarity);
    UpdateUI(nullptr);
}

// Redraws level, shards, description, cooldown, owned effect and buttons, but not icon, name or
// rarity. Switching to a different skill therefore has to go through SetSkillInfo.
void PopupSkillStat::UpdateUI(std::shared_ptr<SkillModel> model) {
    if (model) m_SkillModel = std::move(model);
    if (!m_SkillModel) return;
    const SkillModel& skill = *m_SkillModel;
    PopupBuilder::SetText(m_txtLevel, std::to_string(skill.m_Level));
    ShowShardProgress(skillProgressOf(skill), SkillModel::kFuseLevel);
    PopupBuilder::SetText(m_txtSkillDesc, SkillUtils::GetSkillDesc(skill));
    PopupBuilder::SetText(m_txtCooldownValue, engine::formatGeneral(skill.m_Cooldown) + "s");
    // The owned attack bonus is a fraction: 0.25 becomes 25 and is shown with a percent sign.
    PopupBuilder::SetText(m_txtOwnerEffectValue,
                          AbbrevationUtils::AbbreviateNumber(skill.m_OwnedAtk * 100, 2, 1, 3) + "%");
    UpdateButton();
}

void PopupSkillStat::UpdateButton() {
    // With no model or a locked skill, both flags and the numbers are passed as false and zero,
    // and the tab's own buttons are not refreshed.
    if (!m_SkillModel || !m_SkillModel->m_Unlocked) {
        ShowUpgradeButtons(false, false, {}, 0, 0);
        return;
    }
    const SkillModel& skill = *m_SkillModel;
    ShowUpgradeButtons(true, skill.m_Equiped, skillProgressOf(skill), DBHelper::GetSkillMaxLevelConfig(),
                       SkillModel::kShardsPerLevel);
    if (UILoadoutSkill* tab = uiSkill.get()) tab->UpdateButton();
}

void PopupSkillStat::OnClickNextSkill() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    // The neighbour is looked up by namecode, and a null result keeps the current skill on screen.
    if (auto next = tab->GetNextSkillModel(EnumToString(m_SkillModel->m_NameCode)))
        SetSkillInfo(std::move(next));
}

void PopupSkillStat::OnClickPrevSkill() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    if (auto prev = tab->GetPrevSkillModel(EnumToString(m_SkillModel->m_NameCode)))
        SetSkillInfo(std::move(prev));
}

void PopupSkillStat::OnClickEquip() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr) return;
    tab->OnClickEquipSkill(m_SkillModel);
    Hide();
}

void PopupSkillStat::OnClickRemove() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr) return;
    tab->OnClickRemoveSkill(m_SkillModel);
    Hide();
}

void PopupSkillStat::OnClickEnhance() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    // The click checks the level and shard conditions itself. Holding exactly the required amount
    // passes: 10 of 10 goes on, 9 of 10 returns before the tab is called or the effect played.
    if (m_SkillModel->m_Level > SkillModel::kLastUpgradeLevel ||
        m_SkillModel->m_Shard < m_SkillModel->m_RequireShard)
        return;
    // Copied before the tab acts, so the lookup afterwards does not depend on the old model.
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    tab->OnClickEnhanceSkill(m_SkillModel);
    PlayLevelUp();
    // The held model may be out of date after the upgrade, so the tab is asked for the current
    // one. If it returns null, UpdateUI redraws the model already held.
    UpdateUI(tab->GetSkillModel(namecode));
}

// Fetches the model again by namecode as enhance does, but plays no level-up effect.
void PopupSkillStat::OnClickFuse() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    tab->OnClickFuseSkill(m_SkillModel);
    UpdateUI(tab->GetSkillModel(namecode));
}

void PopupSkillStat::Hide() {
    CardDetailLayout::HideAfterAnimation(this);
}
