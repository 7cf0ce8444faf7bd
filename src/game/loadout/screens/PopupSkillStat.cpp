// The skill detail popup.
#include "game/loadout/screens/PopupSkillStat.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/EnumNames.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Name of the skeleton that BuildTemplate hands to the level-up effect.
constexpr const char* kLevelUpSkeleton = "UpgradeLevelUp";

engine::ui::Text* label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize,
                        engine::ui::Alignment alignment = engine::ui::Alignment::MiddleCenter) {
    // Every text in this popup goes through here, so all of them start white and ignore taps. A
    // text lying over a button would otherwise be able to catch the tap meant for that button.
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setAlignment(alignment);
    text->setRaycastTarget(false);
    return text;
}

// A caption on the left of a stat row and its value on the right.
engine::ui::Text* valueRow(const std::string& name, engine::GameObject* body, float y,
                           const std::string& caption) {
    // Box takes a size but no position, so the row is moved to its height afterwards through its
    // rect.
    engine::ui::Image* row =
        PopupBuilder::Box(name + "Row", body, {500.0f, 52.0f}, Color::fromRgba8(44, 50, 78));
    engine::ui::ensureRect(row->gameObject()).setAnchoredPosition({0.0f, y});
    label(name + "Caption", &row->gameObject(), {-110.0f, 0.0f}, {260.0f, 44.0f}, 24.0f,
          engine::ui::Alignment::MiddleLeft)
        ->setText(caption);
    // Only the value text is returned. The caption is written once while the template is built,
    // and later refreshes touch the value alone.
    return label(name, &row->gameObject(), {120.0f, 0.0f}, {220.0f, 44.0f}, 26.0f,
                 engine::ui::Alignment::MiddleRight);
}

engine::ui::Button* skillButton(const std::string& name, engine::GameObject* parent, float x,
                                const std::string& caption, const std::string& sprite) {
    // The button is made white so that its sprite shows in its own colours, since any other colour
    // would tint it.
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {x, 0.0f}, {200.0f, 76.0f}, Color::white());
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    PopupBuilder::CaptionOf(button)->setText(caption);
    return button;
}

std::string skillText(const char* key, const char* english) {
    return LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Skill);
}

// The shard bar and the upgrade buttons both take their numbers from here, so they cannot disagree
// about the same skill.
ShardCardView::Progress progressOf(const SkillModel& skill) {
    return {.level = skill.m_Level, .shard = skill.m_Shard, .requireShard = skill.m_RequireShard};
}

}  // namespace

// Builds the whole widget tree without any skill data. The widgets that depend on a skill are
// stored in the popup's members, and SetSkillInfo and UpdateUI fill them later; fixed captions are
// set right here.
engine::GameObject* PopupSkillStat::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSkillStat", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupSkillStat>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1000.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();

    popup->m_txtName = label("m_txtName", body, {0.0f, 460.0f}, {440.0f, 56.0f}, 36.0f);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 462.0f}, {54, 54});
    // The listener holds a handle instead of the raw pointer. If the popup is gone when the click
    // arrives, get() gives null and nothing happens.
    const engine::Handle<PopupSkillStat> self(popup);
    close->onClick().addListener([self] {
        if (PopupSkillStat* live = self.get()) live->Hide();
    });

    engine::ui::Image* rarityBox = engine::ui::createImage(
        "m_BgRarity", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 300.0f}, {200, 200}));
    rarityBox->setRaycastTarget(false);
    popup->m_BgRarity = rarityBox;
    // Created after the rarity box at the same centre and 40 units smaller (160 against 200), so
    // the box shows as a frame around the icon.
    engine::ui::Image* icon = engine::ui::createImage(
        "m_ImgSkill", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 300.0f}, {160, 160}));
    icon->setRaycastTarget(false);
    popup->m_ImgSkill = icon;
    engine::ui::Image* favourite = engine::ui::createImage(
        "m_FavoriteSkill", body, ElementOptions::at({0.5f, 0.5f}, {84.0f, 384.0f}, {30, 30}));
    favourite->setRaycastTarget(false);
    favourite->gameObject().setActive(false);
    popup->m_FavoriteSkill = &favourite->gameObject();

    engine::ui::Button* prev = PopupBuilder::CaptionButton("BtnPrevSkill", body, {-220.0f, 300.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(prev)->setText("<");
    PopupBuilder::OnClick(prev, popup, &PopupSkillStat::OnClickPrevSkill);
    engine::ui::Button* next = PopupBuilder::CaptionButton("BtnNextSkill", body, {220.0f, 300.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(next)->setText(">");
    PopupBuilder::OnClick(next, popup, &PopupSkillStat::OnClickNextSkill);

    engine::GameObject* effect = engine::ui::createElement(
        "m_AnimLevelUp", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 300.0f}, {1, 1}));
    // The element is only 1 by 1, so the scale of 180 sets the effect's real size. Changing the
    // element size as well would multiply the two.
    effect->transform().setLocalScale({180.0f, 180.0f, 1.0f});
    auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kLevelUpSkeleton);
    // Unscaled time keeps the animation running at normal speed even while the game's time scale
    // is slowed or zero.
    skeleton->setUseUnscaledTime(true);
    effect->setActive(false);
    popup->m_AnimLevelUp = skeleton;

    popup->m_txtRarity = label("m_txtRarity", body, {0.0f, 170.0f}, {400.0f, 40.0f}, 28.0f);
    label("TxtLevelCaption", body, {-190.0f, 110.0f}, {120.0f, 40.0f}, 24.0f)
        ->setText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Default));
    popup->m_txtLevel = label("m_txtLevel", body, {-110.0f, 110.0f}, {70.0f, 40.0f}, 28.0f);
    // Build returns the slider, its fill and its background together. The popup keeps the first
    // two, and the background only serves as the parent of the shard text.
    const ProgressSlider bar = ProgressSlider::Build("m_Slider", body, {100.0f, 110.0f}, {300, 36},
                                                     Color::fromRgba8(24, 26, 40), Color::white());
    // The fill sprite is read from the popup component, which is why the component must already be
    // on the root at this point.
    bar.fill->setSprite(popup->spriteFill);
    bar.fill->setType(engine::ui::Image::Type::Sliced);
    popup->m_Slider = bar.slider;
    popup->imgProgressLevel = bar.fill;
    // Parented to the bar's background with no offset and the same 300 by 36 size, so the shard
    // count covers the bar and moves with it.
    popup->m_txtShard = label("m_txtShard", &bar.back->gameObject(), {}, {300.0f, 36.0f}, 22.0f);

    engine::ui::Image* descBox =
        PopupBuilder::Box("DescBox", body, {500.0f, 140.0f}, Color::fromRgba8(44, 50, 78));
    engine::ui::ensureRect(descBox->gameObject()).setAnchoredPosition({0.0f, -10.0f});
    popup->m_txtSkillDesc = label("m_txtSkillDesc", &descBox->gameObject(), {}, {470.0f, 126.0f}, 24.0f);
    // Descriptions vary in length, so this text wraps within its 470 units instead of running out
    // of the box.
    popup->m_txtSkillDesc->setWrap(true);
    popup->m_txtCooldownValue =
        valueRow("m_txtCooldownValue", body, -120.0f, skillText("cooldown", "Cooldown"));
    popup->m_txtOwnerEffectValue =
        valueRow("m_txtOwnerEffectValue", body, -182.0f, skillText("owned_effect", "Owned Effect (ATK)"));

    // The four buttons share two places: equip and remove sit at -130, enhance and fuse at 130. At
    // most one of each pair should be visible at a time. The centres are 260 apart and a button is
    // 200 wide, which leaves a gap of 60.
    engine::GameObject* buttons = engine::ui::createElement(
        "btnHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -330.0f}, {560, 90}));
    popup->btnHolder = buttons;
    engine::ui::Button* equip =
        skillButton("btnEquip", buttons, -130.0f, skillText("equip", "Equip"), "Images/UI/btn_blue");
    PopupBuilder::OnClick(equip, popup, &PopupSkillStat::OnClickEquip);
    popup->btnEquip = &equip->gameObject();
    engine::ui::Button* remove =
        skillButton("btnRemove", buttons, -130.0f, skillText("remove", "Remove"), "Images/UI/btn_orange");
    PopupBuilder::OnClick(remove, popup, &PopupSkillStat::OnClickRemove);
    popup->btnRemove = &remove->gameObject();
    engine::ui::Button* enhance =
        skillButton("btnEnhance", buttons, 130.0f, skillText("enhance", "Enhance"), "Images/UI/btn_green");
    PopupBuilder::OnClick(enhance, popup, &PopupSkillStat::OnClickEnhance);
    popup->btnEnhance = &enhance->gameObject();
    popup->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();
    // The notice dot hangs from the button's top right corner, 8 units inwards on both axes. It
    // ignores taps so that this corner still presses the button, and it starts hidden.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &enhance->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {24, 24}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    engine::ui::Button* fuse =
        skillButton("btnFuse", buttons, 130.0f, skillText("fuse", "Fuse"), "Images/UI/btn_green");
    PopupBuilder::OnClick(fuse, popup, &PopupSkillStat::OnClickFuse);
    popup->btnFuse = &fuse->gameObject();
    popup->imgBtnFuse = fuse->gameObject().getComponent<engine::ui::Image>();

    // Switched off last, once every widget and listener is in place, so the finished template is
    // handed back hidden.
    root->setActive(false);
    return root;
}

// The base class wakes first. The skill tab is looked up only when none is set, so a tab assigned
// earlier is kept.
void PopupSkillStat::awake() {
    SingletonPopup::awake();
    if (!uiSkill) uiSkill = UILoadoutSkill::Live();
}

void PopupSkillStat::Show(std::shared_ptr<SkillModel> model) {
    // A popup kept from an earlier home screen takes the current skill tab.
    if (!uiSkill) uiSkill = UILoadoutSkill::Live();
    // The popup is shown before it is filled, and the tab is resolved before both, because filling
    // it ends in UpdateButton, which also refreshes the tab.
    SingletonPopup::Show();
    SetSkillInfo(std::move(model));
}

// Writes what stays the same for one skill (icon, rarity, name) and leaves what changes with its
// level to UpdateUI. A null model clears the stored one and returns before any widget is touched.
void PopupSkillStat::SetSkillInfo(std::shared_ptr<SkillModel> model) {
    m_SkillModel = std::move(model);
    if (!m_SkillModel) return;
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    // When no sprite is found the name is still overwritten, so the widget does not keep the name
    // of the skill shown before. The rarity box below follows the same rule.
    if (engine::ui::Image* icon = m_ImgSkill.get())
        icon->setSprite(GameUtilsLoaders::LoadSkillSprite(namecode).value_or(std::string()));
    if (engine::ui::Image* box = m_BgRarity.get())
        box->setSprite(GameUtilsLoaders::GetSlotItemBgRarity(m_SkillModel->m_Rarity).value_or(std::string()));
    PopupBuilder::SetText(m_txtName, LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Skill));
    if (engine::ui::Text* rarity = m_txtRarity.get()) {
        rarity->setText(
            LanguageUtils::GetLocalizeShort(EnumToString(m_SkillModel->m_Rarity), LanguageCategory::Default));
        rarity->setColor(GameUtils::GetColorOfRarity(m_SkillModel->m_Rarity));
    }
    // Null means "keep the model just stored", so this call only refreshes the level-dependent
    // part.
    UpdateUI(nullptr);
}

// A null model is allowed and leaves the current one in place. Enhance and fuse rely on this,
// since they pass on a lookup result that may be empty.
void PopupSkillStat::UpdateUI(std::shared_ptr<SkillModel> model) {
    if (model) m_SkillModel = std::move(model);
    if (!m_SkillModel) return;
    const SkillModel& skill = *m_SkillModel;
    PopupBuilder::SetText(m_txtLevel, std::to_string(skill.m_Level));
    ShowShardProgress(progressOf(skill), SkillModel::kFuseLevel);
    PopupBuilder::SetText(m_txtSkillDesc, SkillUtils::GetSkillDesc(skill));
    PopupBuilder::SetText(m_txtCooldownValue, engine::formatGeneral(skill.m_Cooldown) + "s");
    // The owned bonus is stored as a fraction and shown as a percentage: 0.25 is passed on as 25
    // before the sign is added.
    PopupBuilder::SetText(m_txtOwnerEffectValue,
                          AbbrevationUtils::AbbreviateNumber(skill.m_OwnedAtk * 100, 2, 1, 3) + "%");
    UpdateButton();
}

// Without a model, or for a skill not yet unlocked, the first flag is false and all numbers are
// zero. That path returns early, so the tab is not refreshed either.
void PopupSkillStat::UpdateButton() {
    if (!m_SkillModel || !m_SkillModel->m_Unlocked) {
        ShowUpgradeButtons(false, false, {}, 0, 0);
        return;
    }
    const SkillModel& skill = *m_SkillModel;
    ShowUpgradeButtons(true, skill.m_Equiped, progressOf(skill), DBHelper::GetSkillMaxLevelConfig(),
                       SkillModel::kShardsPerLevel);
    // The tab has buttons of its own that depend on the same skills, so it is refreshed together
    // with the popup.
    if (UILoadoutSkill* tab = uiSkill.get()) tab->UpdateButton();
}

// The tab decides the order of skills; the popup only gives the current name code as the key. If
// the tab returns no neighbour, the present skill stays. SetSkillInfo is used instead of UpdateUI
// because icon, name and rarity change too.
void PopupSkillStat::OnClickNextSkill() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    if (auto next = tab->GetNextSkillModel(EnumToString(m_SkillModel->m_NameCode)))
        SetSkillInfo(std::move(next));
}

void PopupSkillStat::OnClickPrevSkill() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    if (auto prev = tab->GetPrevSkillModel(EnumToString(m_SkillModel->m_NameCode)))
        SetSkillInfo(std::move(prev));
}

// The tab carries out the equipping, and the popup closes right after the request. Without a live
// tab neither happens and the popup stays open.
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
    // Both conditions must hold before anything is asked of the tab: the level is not above the
    // last upgradable one, and the shards cover the cost. With 3 shards of a required 5 the click
    // does nothing; with exactly 5 it goes on.
    if (m_SkillModel->m_Level > SkillModel::kLastUpgradeLevel ||
        m_SkillModel->m_Shard < m_SkillModel->m_RequireShard)
        return;
    // The key is copied before the tab changes anything, so the lookup below does not depend on
    // what the call does to the stored model.
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    tab->OnClickEnhanceSkill(m_SkillModel);
    PlayLevelUp();
    // The model is fetched again by name, so the popup shows the tab's state after the upgrade
    // even if the tab now holds a different object.
    UpdateUI(tab->GetSkillModel(namecode));
}

// Follows the same steps as enhancing, with the key saved first and the model fetched again
// afterwards, but plays no level-up effect.
void PopupSkillStat::OnClickFuse() {
    UILoadoutSkill* tab = uiSkill.get();
    if (tab == nullptr || !m_SkillModel) return;
    const std::string namecode = EnumToString(m_SkillModel->m_NameCode);
    tab->OnClickFuseSkill(m_SkillModel);
    UpdateUI(tab->GetSkillModel(namecode));
}

// Closes in two stages: the closing animation starts at once, and the real hide follows after a
// delay of 0.1 so that the animation can be seen.
void PopupSkillStat::Hide() {
    const engine::Handle<PopupSkillStat> self(this);
    CallFuncDelay::CallFunc(0.1f, true, [self] {
        // The base version is named explicitly. A plain Hide() here would run this method again
        // and schedule another delay each time, so the popup would never close. The handle covers
        // a popup destroyed during the wait.
        if (PopupSkillStat* live = self.get()) live->SingletonPopup::Hide();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}
