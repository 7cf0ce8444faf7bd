// The pet detail popup and its class tags.
#include "game/screens/loadout/PopupPetStat.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsLayout.h"
#include "game/loadout/PetHelper.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/loadout/CardDetailLayout.h"
#include "game/screens/loadout/UIPet.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Draws one pet from m_PetModel and passes the player's actions on to UIPet, which hands back the
// model to draw next. Show and the previous and next buttons go through SetPetInfo, which sets the
// picture, head and class tags, then calls UpdateUI for the numbers; UpdateUI ends in UpdateButton
// for the action buttons. Enhance and fuse skip SetPetInfo and give UpdateUI a model fetched again
// by name. The click handlers do nothing while uiPet is empty, so awake and Show both try to fill
// it.
ShardCardView::Progress progressOf(const PetModel& pet) {
    return {.level = pet.m_Level, .shard = pet.m_Shard, .requireShard = pet.m_RequireShard};
}

}  // namespace

// ---- class tag ----

engine::GameObject* PetClassTag::BuildTemplate() {
    // The 120 by 40 box leaves a margin of 2 units on each side of the 116 by 36 label.
    engine::ui::Image* box = engine::ui::createImage(
        "PetClassTag", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {120, 40}), PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(86, 96, 150));
    box->setRaycastTarget(false);
    auto* tag = box->gameObject().addComponent<PetClassTag>();
    tag->nameTag = CardDetailLayout::Label("nameTag", &box->gameObject(), {}, {116.0f, 36.0f}, 22.0f);
    return &box->gameObject();
}

void PetClassTag::SetName(const std::string& name) {
    PopupBuilder::SetText(nameTag, name);
}

// ---- popup ----

engine::GameObject* PopupPetStat::BuildTemplate() {
    // BuildFrame sets popup through the reference it receives, so it has to run before anything
    // below dereferences popup.
    PopupPetStat* popup = nullptr;
    engine::GameObject* body = CardDetailLayout::BuildFrame("PopupPetStat", popup);
    const CardDetailLayout::Head head = CardDetailLayout::BuildHead(
        popup, body, 290.0f, {"m_ImgPet", "m_FavoritePet", "BtnPrevPet", "BtnNextPet"},
        &PopupPetStat::OnClickPrevPet, &PopupPetStat::OnClickNextPet);
    popup->m_ImgPet = head.picture;
    popup->m_FavoritePet = head.favourite;

    // The holder is built empty; ShowListPetClass fills it for each pet. Four tags fit in its
    // width: 4 * 120 plus 3 gaps of 12 makes 516 of the 520 units.
    engine::GameObject* tags = engine::ui::createElement(
        "m_PetTagHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 110.0f}, {520, 44}));
    auto* row = tags->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // Without forced expansion the tags stay together in the middle instead of being spread over
    // the whole row.
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    popup->m_PetTagHolder = tags;

    CardDetailLayout::BuildLevelRow(*popup, body, 50.0f);
    popup->m_txtAtkValue = CardDetailLayout::StatRow(
        "m_txtAtkValue", body, -30.0f, LanguageUtils::GetLocalizeString("atk", "ATK", LanguageCategory::Pet));
    popup->m_txtASPDValue = CardDetailLayout::StatRow(
        "m_txtASPDValue", body, -92.0f,
        LanguageUtils::GetLocalizeString("aspd", "Attack Speed", LanguageCategory::Pet));
    popup->m_txtOwnerEffectValue = CardDetailLayout::StatRow(
        "m_txtOwnerEffectValue", body, -154.0f,
        LanguageUtils::GetLocalizeString("owned_effect", "Owned Effect (ATK)", LanguageCategory::Pet));
    CardDetailLayout::BuildUpgradeButtons(popup, body, LanguageCategory::Pet);

    engine::GameObject* root = &popup->gameObject();
    // The template root is left inactive, so building it does not put a popup on screen.
    root->setActive(false);
    return root;
}

void PopupPetStat::awake() {
    SingletonPopup::awake();
    if (!uiPet) uiPet = UIPet::Live();
}

void PopupPetStat::Show(std::shared_ptr<PetModel> petModel) {
    // A popup kept from an earlier home screen takes the current pet screen.
    if (!uiPet) uiPet = UIPet::Live();
    SingletonPopup::Show();
    // SetPetInfo stores the same pointer again; this copy has to be taken before the move below
    // empties the parameter.
    m_PetModel = petModel;
    SetPetInfo(std::move(petModel));
}

// A null model clears m_PetModel and returns early, so the picture, texts and tags drawn before
// stay as they were.
void PopupPetStat::SetPetInfo(std::shared_ptr<PetModel> petModel) {
    m_PetModel = std::move(petModel);
    if (!m_PetModel) return;
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    if (engine::ui::Image* picture = m_ImgPet.get())
        picture->setSprite(GameUtilsLoaders::LoadPetSprite(namecode).value_or(std::string()));
    ShowCardHead(LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Pet), m_PetModel->m_Rarity);
    ShowListPetClass();
    // Null tells UpdateUI to keep the model stored above.
    UpdateUI(nullptr);
}

void PopupPetStat::ShowListPetClass() {
    engine::GameObject* holder = m_PetTagHolder.get();
    if (holder == nullptr) return;
    // The old tags go before the check for an empty class list, so a pet without classes does not
    // keep the tags of the pet shown before it.
    MyUtils::RemoveAllChildrenObject(holder);
    if (!m_PetModel || m_PetModel->pet_class.empty()) return;
    const auto prefab = ResourceStore::LoadTemplate(m_PetClassTag_Pref);
    if (!prefab) return;
    for (const PetClass petClass : m_PetModel->pet_class) {
        engine::GameObject* object = prefab->instantiate(&holder->transform());
        if (PetClassTag* tag = object->getComponent<PetClassTag>()) tag->SetName(EnumToString(petClass));
    }
    // The layout rebuild runs a moment later, when the holder may already be gone. The callback
    // therefore captures a handle and checks it, not the raw pointer.
    const engine::Handle<engine::GameObject> target(holder);
    CallFuncDelay::CallFunc(0.001f, false, [target] {
        if (engine::GameObject* live = target.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
    });
}

void PopupPetStat::UpdateUI(std::shared_ptr<PetModel> petModel) {
    if (petModel) m_PetModel = std::move(petModel);
    if (!m_PetModel) return;
    const PetModel& pet = *m_PetModel;
    PopupBuilder::SetText(m_txtLevel, std::to_string(pet.m_Level));
    ShowShardProgress(progressOf(pet), PetModel::kFuseLevel);
    PopupBuilder::SetText(m_txtAtkValue, AbbrevationUtils::AbbreviateNumber(pet.m_Atk, 2, 1, 3));
    PopupBuilder::SetText(m_txtASPDValue, engine::formatFixed(pet.m_ASPD, 2));
    // m_OwnedAtk is a fraction: 0.25 is passed on as 25 and shown with the percent sign.
    PopupBuilder::SetText(m_txtOwnerEffectValue,
                          AbbrevationUtils::AbbreviateNumber(pet.m_OwnedAtk * 100, 2, 1, 3) + "%");
    UpdateButton();
}

void PopupPetStat::UpdateButton() {
    // A missing or locked pet gets no action buttons, and the early return also skips the refresh
    // of the pet screen's own button.
    if (!m_PetModel || !m_PetModel->m_Unlocked) {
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
    // When the screen has no next model to give, the popup keeps the current pet.
    if (auto next = screen->GetNextPetModel(EnumToString(m_PetModel->m_NameCode)))
        SetPetInfo(std::move(next));
}

void PopupPetStat::OnClickPrevPet() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    if (auto prev = screen->GetPrevPetModel(EnumToString(m_PetModel->m_NameCode)))
        SetPetInfo(std::move(prev));
}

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
    // Enhancing needs a level up to and including kLastUpgradeLevel and enough shards: with 10
    // required, 9 stops here and 10 goes on.
    if (m_PetModel->m_Level > PetModel::kLastUpgradeLevel || m_PetModel->m_Shard < m_PetModel->m_RequireShard)
        return;
    // The name is copied before the action because the fresh model is looked up by it afterwards.
    // If that lookup yields null, UpdateUI redraws the model already held.
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    screen->OnClickEnhancePet(m_PetModel);
    PlayLevelUp();
    UpdateUI(screen->GetPetModel(namecode));
}

void PopupPetStat::OnClickFuse() {
    UIPet* screen = uiPet.get();
    if (screen == nullptr || !m_PetModel) return;
    // Fusing starts at kFuseLevel itself, and the shard requirement is the same comparison as for
    // enhancing.
    if (m_PetModel->m_Level < PetModel::kFuseLevel || m_PetModel->m_Shard < m_PetModel->m_RequireShard)
        return;
    const std::string namecode = EnumToString(m_PetModel->m_NameCode);
    screen->OnClickFusePet(m_PetModel);
    UpdateUI(screen->GetPetModel(namecode));
}

void PopupPetStat::Hide() {
    CardDetailLayout::HideAfterAnimation(this);
}
