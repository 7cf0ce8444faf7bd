// The pet detail popup and its class tags.
#include "game/loadout/screens/PopupPetStat.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/EnumNames.h"
#include "game/home/SceneHome.h"
#include "game/loadout/PetHelper.h"
#include "game/loadout/screens/UIPet.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kLevelUpSkeleton = "UpgradeLevelUp";

// White is only the starting colour: SetPetInfo recolours the rarity label for each pet.
engine::ui::Text* label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize,
                        engine::ui::Alignment alignment = engine::ui::Alignment::MiddleCenter) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setAlignment(alignment);
    text->setRaycastTarget(false);
    return text;
}

// A caption on the left of a stat row and its value on the right.
engine::ui::Text* statRow(const std::string& name, engine::GameObject* body, float y,
                          const std::string& caption) {
    // Only the value label is returned, because the caption is written once here and the popup
    // later changes just the value. In the row of 500, the caption starts 10 from the left edge
    // and the value ends 20 from the right one.
    engine::ui::Image* row =
        PopupBuilder::Box(name + "Row", body, {500.0f, 52.0f}, Color::fromRgba8(44, 50, 78));
    engine::ui::ensureRect(row->gameObject()).setAnchoredPosition({0.0f, y});
    label(name + "Caption", &row->gameObject(), {-110.0f, 0.0f}, {260.0f, 44.0f}, 24.0f,
          engine::ui::Alignment::MiddleLeft)
        ->setText(caption);
    return label(name, &row->gameObject(), {120.0f, 0.0f}, {220.0f, 44.0f}, 26.0f,
                 engine::ui::Alignment::MiddleRight);
}

// The white tint leaves the sprite's own colours unchanged, and slicing keeps its borders from
// stretching with the button.
engine::ui::Button* actionButton(const std::string& name, engine::GameObject* parent, float x,
                                 const std::string& caption, const std::string& sprite) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {x, 0.0f}, {200.0f, 76.0f}, Color::white());
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    PopupBuilder::CaptionOf(button)->setText(caption);
    return button;
}

// Copies the three numbers, so the shared card code needs no knowledge of PetModel. UpdateUI and
// UpdateButton both go through here and therefore judge the pet by the same values.
ShardCardView::Progress progressOf(const PetModel& pet) {
    return {.level = pet.m_Level, .shard = pet.m_Shard, .requireShard = pet.m_RequireShard};
}

}  // namespace

// ---- class tag ----

engine::GameObject* PetClassTag::BuildTemplate() {
    // The tag has no parent here; ShowListPetClass makes one instance per class under the popup's
    // tag holder and names it through SetName.
    engine::ui::Image* box = engine::ui::createImage(
        "PetClassTag", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {120, 40}), PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(86, 96, 150));
    box->setRaycastTarget(false);
    auto* tag = box->gameObject().addComponent<PetClassTag>();
    tag->nameTag = label("nameTag", &box->gameObject(), {}, {116.0f, 36.0f}, 22.0f);
    return &box->gameObject();
}

void PetClassTag::SetName(const std::string& name) {
    PopupBuilder::SetText(nameTag, name);
}

// ---- popup ----

engine::GameObject* PopupPetStat::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupPetStat", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupPetStat>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1000.0f})->gameObject();
    // The animation sits on the panel and not on the root, and Hide uses this reference to play
    // the closing part.
    popup->animShowUI = body->addComponent<AnimShowUI>();

    popup->m_txtName = label("m_txtName", body, {0.0f, 460.0f}, {440.0f, 56.0f}, 36.0f);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 462.0f}, {54, 54});
    // The listener keeps a handle instead of the raw pointer, so a click that arrives after the
    // popup is destroyed finds null and does nothing.
    const engine::Handle<PopupPetStat> self(popup);
    close->onClick().addListener([self] {
        if (PopupPetStat* live = self.get()) live->Hide();
    });

    engine::ui::Image* rarityBox = engine::ui::createImage(
        "m_BgRarity", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 290.0f}, {200, 200}));
    rarityBox->setRaycastTarget(false);
    popup->m_BgRarity = rarityBox;
    // It shares the centre of the rarity box, and 160 inside 200 leaves a border of 20 on each
    // side.
    engine::ui::Image* picture = engine::ui::createImage(
        "m_ImgPet", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 290.0f}, {160, 160}));
    picture->setRaycastTarget(false);
    popup->m_ImgPet = picture;
    engine::ui::Image* favourite = engine::ui::createImage(
        "m_FavoritePet", body, ElementOptions::at({0.5f, 0.5f}, {84.0f, 374.0f}, {30, 30}));
    favourite->setRaycastTarget(false);
    favourite->gameObject().setActive(false);
    popup->m_FavoritePet = &favourite->gameObject();

    engine::ui::Button* prev = PopupBuilder::CaptionButton("BtnPrevPet", body, {-220.0f, 290.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(prev)->setText("<");
    PopupBuilder::OnClick(prev, popup, &PopupPetStat::OnClickPrevPet);
    engine::ui::Button* next = PopupBuilder::CaptionButton("BtnNextPet", body, {220.0f, 290.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(next)->setText(">");
    PopupBuilder::OnClick(next, popup, &PopupPetStat::OnClickNextPet);

    // The element is centred on the pet's picture. Its size is only 1 by 1, so the scale of 180
    // sets how large the effect appears.
    engine::GameObject* effect = engine::ui::createElement(
        "m_AnimLevelUp", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 290.0f}, {1, 1}));
    effect->transform().setLocalScale({180.0f, 180.0f, 1.0f});
    auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kLevelUpSkeleton);
    // Unscaled time lets the effect play even while the game time is slowed or paused.
    skeleton->setUseUnscaledTime(true);
    // Inactive from the start, so that opening the popup doesn't show the effect.
    effect->setActive(false);
    popup->m_AnimLevelUp = skeleton;

    popup->m_txtRarity = label("m_txtRarity", body, {0.0f, 160.0f}, {400.0f, 40.0f}, 28.0f);
    // Without forced expansion the tags stay side by side around the middle instead of spreading
    // over the holder. Four tags of 120 with three gaps of 12 take 516 of the 520 units; a fifth
    // would run over.
    engine::GameObject* tags = engine::ui::createElement(
        "m_PetTagHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 110.0f}, {520, 44}));
    auto* row = tags->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    popup->m_PetTagHolder = tags;

    label("TxtLevelCaption", body, {-190.0f, 50.0f}, {120.0f, 40.0f}, 24.0f)
        ->setText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Default));
    popup->m_txtLevel = label("m_txtLevel", body, {-110.0f, 50.0f}, {70.0f, 40.0f}, 28.0f);
    const ProgressSlider bar = ProgressSlider::Build("m_Slider", body, {100.0f, 50.0f}, {300, 36},
                                                     Color::fromRgba8(24, 26, 40), Color::white());
    bar.fill->setSprite(popup->spriteFill);
    bar.fill->setType(engine::ui::Image::Type::Sliced);
    popup->m_Slider = bar.slider;
    popup->imgProgressLevel = bar.fill;
    // The count is a child of the bar's back, so it moves with the bar and is centred on it.
    popup->m_txtShard = label("m_txtShard", &bar.back->gameObject(), {}, {300.0f, 36.0f}, 22.0f);

    // The rows are 62 apart, at -30, -92 and -154: 52 for the row and 10 for the gap. A further
    // row would go at -216.
    popup->m_txtAtkValue = statRow("m_txtAtkValue", body, -30.0f,
                                   LanguageUtils::GetLocalizeString("atk", "ATK", LanguageCategory::Pet));
    popup->m_txtASPDValue =
        statRow("m_txtASPDValue", body, -92.0f,
                LanguageUtils::GetLocalizeString("aspd", "Attack Speed", LanguageCategory::Pet));
    popup->m_txtOwnerEffectValue = statRow(
        "m_txtOwnerEffectValue", body, -154.0f,
        LanguageUtils::GetLocalizeString("owned_effect", "Owned Effect (ATK)", LanguageCategory::Pet));

    // The four buttons share two places: equip and remove on the left, enhance and fuse on the
    // right. At most one of each pair should be active, otherwise the later one covers the other.
    // ShowUpgradeButtons receives the state for this from UpdateButton.
    engine::GameObject* buttons = engine::ui::createElement(
        "btnHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -330.0f}, {560, 90}));
    popup->btnHolder = buttons;
    engine::ui::Button* equip = actionButton(
        "btnEquip", buttons, -130.0f,
        LanguageUtils::GetLocalizeString("equip", "Equip", LanguageCategory::Pet), "Images/UI/btn_blue");
    PopupBuilder::OnClick(equip, popup, &PopupPetStat::OnClickEquip);
    popup->btnEquip = &equip->gameObject();
    engine::ui::Button* remove = actionButton(
        "btnRemove", buttons, -130.0f,
        LanguageUtils::GetLocalizeString("remove", "Remove", LanguageCategory::Pet), "Images/UI/btn_orange");
    PopupBuilder::OnClick(remove, popup, &PopupPetStat::OnClickRemove);
    popup->btnRemove = &remove->gameObject();
    engine::ui::Button* enhance = actionButton(
        "btnEnhance", buttons, 130.0f,
        LanguageUtils::GetLocalizeString("enhance", "Enhance", LanguageCategory::Pet), "Images/UI/btn_green");
    PopupBuilder::OnClick(enhance, popup, &PopupPetStat::OnClickEnhance);
    popup->btnEnhance = &enhance->gameObject();
    popup->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();
    // As a child of the enhance button, the dot disappears along with it when fuse takes its
    // place.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &enhance->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {24, 24}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    engine::ui::Button* fuse = actionButton(
        "btnFuse", buttons, 130.0f, LanguageUtils::GetLocalizeString("fuse", "Fuse", LanguageCategory::Pet),
        "Images/UI/btn_green");
    PopupBuilder::OnClick(fuse, popup, &PopupPetStat::OnClickFuse);
    popup->btnFuse = &fuse->gameObject();
    popup->imgBtnFuse = fuse->gameObject().getComponent<engine::ui::Image>();

    // Done last, so the finished popup stays hidden until Show.
    root->setActive(false);
    return root;
}

// The pet screen is looked up through the home scene, and each step may be missing. In that case
// uiPet stays empty and Show tries again; until it is found, the buttons that need the screen do
// nothing.
void PopupPetStat::awake() {
    SingletonPopup::awake();
    if (!uiPet)
        if (SceneHome* home = SceneHome::Instance())
            if (engine::GameObject* panel = home->panelPet.get()) uiPet = panel->getComponent<UIPet>();
}

void PopupPetStat::Show(std::shared_ptr<PetModel> petModel) {
    // A popup kept from an earlier home screen takes the current pet screen.
    if (!uiPet) uiPet = UIPet::Live();
    // The pet screen is looked up before this and the pet filled in after it, because filling ends
    // in UpdateButton, which also refreshes that screen.
    SingletonPopup::Show();
    m_PetModel = petModel;
    SetPetInfo(std::move(petModel));
}

// Draws what depends on which pet it is: picture, rarity, name and class tags. UpdateUI then adds
// the numbers that change with level and shards. Show and the previous and next buttons come
// through here, while enhance and fuse need only UpdateUI.
void PopupPetStat::SetPetInfo(std::shared_ptr<PetModel> petModel) {
    m_PetModel = std::move(petModel);
    // A null pet is stored but nothing is redrawn, so the last pet's picture and text remain.
    if (!m_PetModel) return;
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    if (engine::ui::Image* picture = m_ImgPet.get())
        picture->setSprite(GameUtilsLoaders::LoadPetSprite(namecode).value_or(std::string()));
    if (engine::ui::Image* box = m_BgRarity.get())
        box->setSprite(GameUtilsLoaders::GetSlotItemBgRarity(m_PetModel->m_Rarity).value_or(std::string()));
    PopupBuilder::SetText(m_txtName, LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Pet));
    if (engine::ui::Text* rarity = m_txtRarity.get()) {
        rarity->setText(
            LanguageUtils::GetLocalizeShort(EnumToString(m_PetModel->m_Rarity), LanguageCategory::Default));
        rarity->setColor(GameUtils::GetColorOfRarity(m_PetModel->m_Rarity));
    }
    ShowListPetClass();
    UpdateUI(nullptr);
}

void PopupPetStat::ShowListPetClass() {
    engine::GameObject* holder = m_PetTagHolder.get();
    if (holder == nullptr) return;
    // Clearing comes before the check for classes, so a pet without any doesn't keep the tags of
    // the pet shown before it.
    MyUtils::RemoveAllChildrenObject(holder);
    if (!m_PetModel || m_PetModel->pet_class.empty()) return;
    // Loaded once for the whole list. Without the template the row simply stays empty.
    const auto prefab = ResourceStore::LoadTemplate(m_PetClassTag_Pref);
    if (!prefab) return;
    for (const PetClass petClass : m_PetModel->pet_class) {
        engine::GameObject* object = prefab->instantiate(&holder->transform());
        if (PetClassTag* tag = object->getComponent<PetClassTag>()) tag->SetName(EnumToString(petClass));
    }
    // The layout is rebuilt by a delayed call, after the whole list has been added. The holder may
    // be destroyed by then, so the call keeps a handle and checks it when it runs.
    const engine::Handle<engine::GameObject> target(holder);
    CallFuncDelay::CallFunc(0.001f, false, [target] {
        if (engine::GameObject* live = target.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
    });
}

// Null keeps the current pet and only redraws it. That also covers enhance and fuse, which pass on
// the result of a lookup that may find nothing.
void PopupPetStat::UpdateUI(std::shared_ptr<PetModel> petModel) {
    if (petModel) m_PetModel = std::move(petModel);
    if (!m_PetModel) return;
    const PetModel& pet = *m_PetModel;
    PopupBuilder::SetText(m_txtLevel, std::to_string(pet.m_Level));
    ShowShardProgress(progressOf(pet), PetModel::kFuseLevel);
    PopupBuilder::SetText(m_txtAtkValue, AbbrevationUtils::AbbreviateNumber(pet.m_Atk, 2, 1, 3));
    PopupBuilder::SetText(m_txtASPDValue, engine::formatFixed(pet.m_ASPD, 2));
    // The owned bonus is stored as a fraction, so 0.25 is multiplied to 25 before it is shortened
    // and given its percent sign.
    PopupBuilder::SetText(m_txtOwnerEffectValue,
                          AbbrevationUtils::AbbreviateNumber(pet.m_OwnedAtk * 100, 2, 1, 3) + "%");
    UpdateButton();
}

// Decides the state of all action buttons from the stored pet, then lets the pet screen refresh
// its own.
void PopupPetStat::UpdateButton() {
    if (!m_PetModel || !m_PetModel->m_Unlocked) {
        // With no pet or a locked one there is nothing to equip or upgrade, so the first flag is
        // false and the other values are mere fillers. The pet screen is not refreshed on this
        // path.
        ShowUpgradeButtons(false, false, {}, 0, 0);
        return;
    }
    const PetModel& pet = *m_PetModel;
    ShowUpgradeButtons(true, pet.m_Equiped, progressOf(pet), DBHelper::GetPetMaxLevelConfig(),
                       PetModel::kShardsPerLevel);
    if (UIPet* screen = uiPet.get()) screen->UpdateButton();
}

void PopupPetStat::OnClickNextPet() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    // The order of the pets belongs to the screen, so the popup asks by name code for the
    // neighbour. If there is none, the current pet stays. SetPetInfo is needed rather than
    // UpdateUI, as picture, name and tags change too.
    if (auto next = screen->GetNextPetModel(EnumToString(m_PetModel->m_NameCode)))
        SetPetInfo(std::move(next));
}

void PopupPetStat::OnClickPrevPet() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    if (auto prev = screen->GetPrevPetModel(EnumToString(m_PetModel->m_NameCode)))
        SetPetInfo(std::move(prev));
}

// The pet screen does the equipping; the popup only passes its pet on and closes, so it doesn't
// redraw itself. OnClickRemove follows the same pattern.
void PopupPetStat::OnClickEquip() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr) return;
    screen->OnClickEquipPet(m_PetModel);
    Hide();
}

void PopupPetStat::OnClickRemove() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr) return;
    screen->OnClickRemovePet(m_PetModel);
    Hide();
}

void PopupPetStat::OnClickEnhance() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    // The last upgrade level itself is still allowed, and holding exactly the required shards is
    // enough: with 5 required, 5 goes on and 4 stops here. The check stands before the screen
    // call, so a refused click changes nothing and plays no effect.
    if (m_PetModel->m_Level > PetModel::kLastUpgradeLevel || m_PetModel->m_Shard < m_PetModel->m_RequireShard)
        return;
    // The name is copied before the call, so the lookup afterwards doesn't depend on what the call
    // does to the model.
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    screen->OnClickEnhancePet(m_PetModel);
    PlayLevelUp();
    // The model is fetched again by name, so level, shards and buttons show the state after the
    // upgrade even if the screen now holds a new object.
    UpdateUI(screen->GetPetModel(namecode));
}

void PopupPetStat::OnClickFuse() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    // Fusing starts at the fuse level, so a pet exactly at it passes, given enough shards. Enhance
    // has an upper limit on the level where this has a lower one.
    if (m_PetModel->m_Level < PetModel::kFuseLevel || m_PetModel->m_Shard < m_PetModel->m_RequireShard)
        return;
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    screen->OnClickFusePet(m_PetModel);
    // The popup stays on the pet that was fused and shows its new numbers; no level-up effect is
    // played here.
    UpdateUI(screen->GetPetModel(namecode));
}

void PopupPetStat::Hide() {
    const engine::Handle<PopupPetStat> self(this);
    // The real closing waits 0.1 so that the animation started below can be seen on a popup that
    // is still active. The handle covers a popup destroyed in the meantime. The base class must be
    // named in the call: a plain Hide would come back to this method and schedule itself again
    // without end.
    CallFuncDelay::CallFunc(0.1f, true, [self] {
        if (PopupPetStat* live = self.get()) live->SingletonPopup::Hide();
    });
    // Without the animation component the popup still closes, just after the same delay.
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}
