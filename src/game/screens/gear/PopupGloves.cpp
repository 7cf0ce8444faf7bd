// The gloves popup.
#include "game/screens/gear/PopupGloves.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/GlovesHelper.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/server/ErrorCode.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/LevelUpBurst.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"
#include "game/ui/WidgetVisibility.h"

namespace {

using engine::Color;
using engine::ui::Alignment;
using engine::ui::ElementOptions;

// Shows the player's gloves in a grid and lets one pair be inspected, enhanced, dismantled,
// equipped or taken off. Each Show rebuilds the models from the stored rows, and LoadUIListGloves
// matches grid cells to them by index, so cell j stands for model j. SetSelectGloves fills the
// upper panel and works out the upgrade status that the buttons and the enhance click rely on. The
// actions change stored data first, then patch the models and cells in memory, and finish by
// refreshing the loadout, the running battle's stats and the popup. Because a reload creates new
// model objects, the same pair is recognised by its uid.
constexpr const char* kMaterialIcon = "Images/UI/CountFX/GlovesMaterial";  // as the flying icons
// The distance from one bonus row to the next: the row itself is 4 lower, at 30, and the column's
// spacing of 4 fills the rest.
constexpr float kBonusRowHeight = 34.0f;
// Centred at x 85, a row this wide runs from -100 to 270, which keeps it inside the 560 wide panel
// and right of the selected slot.
constexpr float kStatRowWidth = 370.0f;

// Constructed during static initialisation, it ties ShowPopup to the ShowGlovesPopup call, so an
// opener needs GearPopupCalls and not this class.
const UpCallInstall showGlovesPopup(GearPopupCalls::ShowGlovesPopup, &PopupGloves::ShowPopup);

std::string glovesText(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Default);
}

// Raycasts are off because many of these labels lie on buttons or cells, where they would
// otherwise take the tap.
engine::ui::Text* glovesLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                              engine::Vec2 size, float fontSize,
                              Alignment alignment = Alignment::MiddleCenter) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setAlignment(alignment);
    label->setRaycastTarget(false);
    return label;
}

// A stat row: its name on the left and its value on the right.
engine::GameObject* buildStatRow(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 float width, float height, Color back) {
    engine::ui::Image* box = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {width, height}), PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(back);
    box->setRaycastTarget(false);
    engine::GameObject* root = &box->gameObject();
    auto* row = root->addComponent<StatsItem>();
    // The two labels split the row about 60 to 40 without touching. At width 370 the name runs
    // from -175 to 35 and the value from 37 to 173, inside edges at -185 and 185.
    row->txtName = glovesLabel("TxtName", root, {-width * 0.2f + 4.0f, 0.0f}, {width * 0.6f - 12.0f, height},
                               20.0f, Alignment::MiddleLeft);
    row->txtValue = glovesLabel("TxtValue", root, {width * 0.3f - 6.0f, 0.0f}, {width * 0.4f - 12.0f, height},
                                22.0f, Alignment::MiddleRight);
    row->txtValue->setColor(Color::fromRgba8(255, 220, 120));
    return root;
}

// Has no parent and no position because it serves as a template: the copies are placed by the
// bonus holder's layout group. The width of 530 matches that holder.
engine::GameObject* buildBonusRow() {
    return buildStatRow("GlovesBonusItem", nullptr, {}, 530.0f, kBonusRowHeight - 4.0f,
                        Color::fromRgba8(40, 46, 72, 235));
}

// A captioned button in its sprite; the caption sits high when a cost line goes under it.
engine::ui::Button* glovesButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& caption, const std::string& sprite,
                                 bool withCost) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, position, size, Color::white());
    // The button was made white so that its sprite keeps its own colours; slicing lets the sprite
    // stretch without distorting its borders.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Text* label = PopupBuilder::CaptionOf(button);
    label->setText(caption);
    label->setFontSize(24.0f);
    // Raised by 12 to leave room for the cost line, which sits 16 below the centre.
    if (withCost) engine::ui::ensureRect(label->gameObject()).setAnchoredPosition({0.0f, 12.0f});
    return button;
}

// The cost line of a button: the material icon and a number.
engine::ui::Text* costLine(const std::string& name, engine::ui::Button* button) {
    engine::GameObject* face = &button->gameObject();
    engine::ui::Image* icon = engine::ui::createImage(
        name + "Icon", face, ElementOptions::at({0.5f, 0.5f}, {-40.0f, -16.0f}, {24, 24}), kMaterialIcon);
    icon->setRaycastTarget(false);
    return glovesLabel(name, face, {22.0f, -16.0f}, {80.0f, 26.0f}, 20.0f, Alignment::MiddleLeft);
}

// Positions here are relative to the panel's centre. The handles stored on the popup are what the
// later select and clear steps work through.
void buildSelectedArea(PopupGloves* popup, engine::GameObject* body) {
    engine::ui::Image* area =
        PopupBuilder::Box("SelectedArea", body, {560.0f, 440.0f}, Color::fromRgba8(30, 34, 54));
    engine::ui::ensureRect(area->gameObject()).setAnchoredPosition({0.0f, 240.0f});
    engine::GameObject* panel = &area->gameObject();

    engine::ui::Image* icon = engine::ui::createImage(
        "iconGloves", panel, ElementOptions::at({0.5f, 0.5f}, {-200.0f, 170.0f}, {44, 44}),
        "Images/UI/EquipmentType/MiniIcon/icon_gloves");
    icon->setRaycastTarget(false);
    popup->iconGloves = icon;
    popup->txtName =
        glovesLabel("txtName", panel, {10.0f, 170.0f}, {360.0f, 44.0f}, 30.0f, Alignment::MiddleLeft);
    engine::ui::Image* letter = engine::ui::createImage(
        "imgRarity", panel, ElementOptions::at({0.5f, 0.5f}, {230.0f, 170.0f}, {44, 44}));
    letter->setRaycastTarget(false);
    popup->imgRarity = letter;

    // The large picture of the selected pair is an ordinary grid cell, so SetGlovesItem draws it
    // the same way as in the list.
    engine::GameObject* shown = GlovesSlotItem::BuildTemplate();
    shown->setName("selectedSlotItem");
    shown->transform().setParent(&panel->transform(), false);
    engine::ui::ensureRect(*shown).setAnchoredPosition({-190.0f, 50.0f});
    if (GlovesSlotItem* cell = shown->getComponent<GlovesSlotItem>()) {
        // With its tap object off, this copy does not act as a button; selecting is done from the
        // grid.
        if (engine::GameObject* tap = cell->btnSelect.get()) tap->setActive(false);
        popup->selectedSlotItem = cell;
    }
    // Stays hidden until SetSelectGloves has a pair to put in it.
    shown->setActive(false);

    const Color row = Color::fromRgba8(46, 52, 82, 235);
    popup->mainStatItemATK =
        buildStatRow("mainStatItemATK", panel, {85.0f, 100.0f}, kStatRowWidth, 40.0f, row)
            ->getComponent<StatsItem>();
    popup->mainStatItemHP = buildStatRow("mainStatItemHP", panel, {85.0f, 54.0f}, kStatRowWidth, 40.0f, row)
                                ->getComponent<StatsItem>();
    popup->skillStatItem = buildStatRow("skillStatItem", panel, {85.0f, 8.0f}, kStatRowWidth, 40.0f, row)
                               ->getComponent<StatsItem>();

    // The bonus heading with the combine box.
    glovesLabel("TxtBonusCaption", panel, {-150.0f, -40.0f}, {240.0f, 32.0f}, 22.0f, Alignment::MiddleLeft)
        ->setText(glovesText("gloves_bonus", "Bonus stats"));
    engine::ui::Image* box = engine::ui::createImage(
        "combineBonusToggle", panel, ElementOptions::at({0.5f, 0.5f}, {120.0f, -40.0f}, {30, 30}),
        PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(70, 80, 120));
    engine::ui::Image* check =
        engine::ui::createImage("Checkmark", &box->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {}, {20, 20}), PopupBuilder::kBoxSprite);
    check->setColor(Color::fromRgba8(120, 230, 110));
    check->setRaycastTarget(false);
    auto* toggle = box->gameObject().addComponent<engine::ui::Toggle>();
    toggle->setGraphic(check);
    // Set without notifying; InitPopup later brings the box in line with the combine_bonus flag.
    toggle->setIsOnWithoutNotify(true);
    const engine::Handle<PopupGloves> self(popup);
    // The toggle's new value is ignored, because OnClickCombineBox flips the popup's own flag and
    // writes it back to the toggle.
    toggle->onValueChanged().addListener([self](bool) {
        if (PopupGloves* live = self.get()) live->OnClickCombineBox();
    });
    popup->combineBonusToggle = toggle;
    glovesLabel("TxtCombine", panel, {200.0f, -40.0f}, {120.0f, 32.0f}, 20.0f, Alignment::MiddleLeft)
        ->setText(glovesText("gloves_combine", "Combine"));

    engine::GameObject* bonuses = engine::ui::createElement(
        "glovesBonusHolder", panel, ElementOptions::at({0.5f, 1.0f}, {0.0f, -280.0f}, {530, 150}));
    // With the pivot at the top edge the holder hangs down from its anchor: it starts 280 below
    // the panel's top and ends at 430 of the panel's 440.
    engine::ui::ensureRect(*bonuses).setPivot({0.5f, 1.0f});
    auto* column = bonuses->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(4.0f);
    column->setChildAlignment(Alignment::UpperCenter);
    // Without forced expansion the rows keep their own size and stack from the top, however few
    // there are.
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    popup->glovesBonusHolder = bonuses;
    // No rows are made yet; LoadGlovesBonus creates them from this template as they are needed.
    popup->bonusItem_Pref = engine::Template(PopupGloves::kBonusItemPath, &buildBonusRow);
}

// The popup keeps the buttons' Images, not the Buttons, since UpdateButton shows or hides them
// through the Image's object and also swaps the enhance sprite.
void buildGlovesButtons(PopupGloves* popup, engine::GameObject* body) {
    engine::GameObject* buttons = engine::ui::createElement(
        "buttonHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {560, 80}));
    popup->buttonHolder = buttons;
    // Centres 190 apart with a width of 170 leave gaps of 20, and the row spans -275 to 275 within
    // its 560 wide holder.
    const engine::Vec2 size{170.0f, 76.0f};
    engine::ui::Button* enhance = glovesButton("BtnEnhance", buttons, {-190.0f, 0.0f}, size,
                                               glovesText("enhance", "Enhance"), "Images/UI/btn_green", true);
    PopupBuilder::OnClick(enhance, popup, &PopupGloves::OnClickEnhance);
    popup->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();
    popup->txtEnhanceCost = costLine("txtEnhanceCost", enhance);
    engine::ui::Button* dismantle =
        glovesButton("BtnDismantle", buttons, {0.0f, 0.0f}, size, glovesText("dismantle", "Dismantle"),
                     "Images/UI/btn_orange", true);
    PopupBuilder::OnClick(dismantle, popup, &PopupGloves::OnClickDismantle);
    popup->imgBtnDismantle = dismantle->gameObject().getComponent<engine::ui::Image>();
    popup->txtDismantleCost = costLine("txtDismantleCost", dismantle);
    engine::ui::Button* equip = glovesButton("BtnEquip", buttons, {190.0f, 0.0f}, size,
                                             glovesText("equip", "Equip"), "Images/UI/btn_blue", false);
    PopupBuilder::OnClick(equip, popup, &PopupGloves::OnClickEquip);
    popup->imgBtnEquip = equip->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Button* remove = glovesButton("BtnRemove", buttons, {190.0f, 0.0f}, size,
                                              glovesText("remove", "Remove"), "Images/UI/btn_orange", false);
    PopupBuilder::OnClick(remove, popup, &PopupGloves::OnClickRemove);
    // In the equip button's place for the gloves worn (UpdateButton shows one of them).
    remove->gameObject().setActive(false);
    popup->imgBtnRemove = remove->gameObject().getComponent<engine::ui::Image>();
}

void buildGlovesList(PopupGloves* popup, engine::GameObject* body) {
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollGloves", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -270.0f}, {560, 360}),
        engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 220));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* grid = content->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({GlovesSlotItem::kSize, GlovesSlotItem::kSize});
    grid->setSpacing({14.0f, 14.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The column count is fixed, so more gloves add rows downwards, which is the direction the
    // fitter below grows.
    grid->setConstraintCount(4);
    grid->setChildAlignment(Alignment::UpperCenter);
    grid->setPadding({0, 0, 12, 12});
    // The content takes the height its grid asks for, which gives the scroll view something to
    // scroll when the rows exceed its 360 height.
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->glovesItemHolder = content;
    // Kept as a template because the number of cells is known only once the player's gloves are
    // loaded.
    popup->glovesSlotItem_Pref =
        engine::Template(GlovesSlotItem::kTemplatePath, &GlovesSlotItem::BuildTemplate);
}

void buildFooter(PopupGloves* popup, engine::GameObject* body) {
    popup->txtGlovesCount = glovesLabel("txtGlovesCount", body, {-200.0f, -495.0f}, {140.0f, 40.0f}, 26.0f,
                                        Alignment::MiddleLeft);
    engine::ui::Image* icon =
        engine::ui::createImage("iconGlovesMaterial", body,
                                ElementOptions::at({0.5f, 0.5f}, {-80.0f, -495.0f}, {36, 36}), kMaterialIcon);
    icon->setRaycastTarget(false);
    // Kept as an object because Show hands its rect to the count effect as the place where the
    // material icons land.
    popup->iconGlovesMaterial = &icon->gameObject();
    popup->txtGlovesMaterial = glovesLabel("txtGlovesMaterial", body, {0.0f, -495.0f}, {120.0f, 40.0f}, 26.0f,
                                           Alignment::MiddleLeft);
    engine::ui::Button* all =
        glovesButton("BtnDismantleAll", body, {180.0f, -495.0f}, {200.0f, 60.0f},
                     glovesText("dismantle_all", "Dismantle All"), "Images/UI/btn_orange", false);
    PopupBuilder::OnClick(all, popup, &PopupGloves::OnClickDismantleAll);
    popup->imgBtnDismantleAll = all->gameObject().getComponent<engine::ui::Image>();
}

// Handles to a GameObject need this overload: the template below asks its target for gameObject(),
// while here the target is that object already. A dead handle gives null, which callers test
// before starting an effect.
engine::ui::RectTransform* rectOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* live = object.get();
    return live != nullptr ? &engine::ui::ensureRect(*live) : nullptr;
}

// For component handles, the rect is that of the object the component sits on.
template <class C>
engine::ui::RectTransform* rectOf(const engine::Handle<C>& part) {
    C* live = part.get();
    return live != nullptr ? &engine::ui::ensureRect(live->gameObject()) : nullptr;
}

// A handle whose target is gone is skipped, so callers can switch parts without checking them one
// by one.
template <class C>
void showObject(const engine::Handle<C>& part, bool shown) {
    if (C* live = part.get()) live->gameObject().setActive(shown);
}

// False when either model is missing, so "nothing equipped" does not match "nothing selected".
bool sameUid(const std::shared_ptr<GlovesModel>& a, const std::shared_ptr<GlovesModel>& b) {
    return a && b && a->uid == b->uid;
}

}  // namespace

engine::GameObject* PopupGloves::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupGloves", PopupOrder::TransparentInfo);
    // The component has to exist before the builders run, since they store their parts and click
    // targets on it.
    auto* popup = root->addComponent<PopupGloves>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1080.0f})->gameObject();

    popup->txtTitle = glovesLabel("txtTitle", body, {0.0f, 505.0f}, {400.0f, 56.0f}, 36.0f);
    popup->txtTitle->setText(
        LanguageUtils::GetLocalizeString("gloves", "Gloves", LanguageCategory::GameFeatures));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 505.0f}, {54, 54});
    PopupBuilder::OnClick(close, popup, &PopupGloves::Hide);

    buildSelectedArea(popup, body);
    buildGlovesButtons(popup, body);
    buildGlovesList(popup, body);
    buildFooter(popup, body);

    // Placed over the selected slot: the area's centre at y 240 plus the slot's 50 is 290 in the
    // body, close to the burst's 300, and both use x -190.
    popup->m_AnimLevelUp = LevelUpBurst::Build("m_AnimLevelUp", body, {-190.0f, 300.0f}, 160.0f);

    // Left inactive so the template itself is not seen.
    root->setActive(false);
    return root;
}

// The slot and bonus row are registered under the same paths that the builders give to
// engine::Template. Repeated calls are allowed, as the registration takes effect once per path.
void PopupGloves::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
    resources.registerTemplateOnce(GlovesSlotItem::kTemplatePath, &GlovesSlotItem::BuildTemplate);
    resources.registerTemplateOnce(kBonusItemPath, &buildBonusRow);
}

// The static entry point for openers; nothing happens when no popup can be obtained.
void PopupGloves::ShowPopup() {
    if (PopupGloves* popup = getInstance()) popup->Show();
}

void PopupGloves::Show() {
    SingletonPopup::Show();
    // The first show also reads the settings. Later shows reload just the rows, so gloves gained
    // or lost since the last visit are picked up.
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        LoadListGloves();
        UpdateUI();
    }
    // Set on each show because Hide removes it again. The icon's rect is the landing point for
    // material icons.
    if (engine::ui::RectTransform* target = rectOf(iconGlovesMaterial))
        if (CountFXManager* fx = CountFXManager::getInstance())
            fx->SetTargetTransform(target, CountFXManager::CountType::GlovesMaterial);
}

void PopupGloves::Hide() {
    // After this the material count effect no longer has this popup's icon as its target.
    SingletonPopup::Hide();
    if (CountFXManager* fx = CountFXManager::Instance())
        fx->RemoveTargetTransform(CountFXManager::CountType::GlovesMaterial);
}

void PopupGloves::InitPopup() {
    // Used for the counter text, such as "12/30"; the loaded list is not cut to it.
    max_count = DBHelper::GetConfigInt("gloves_max_owned_count", 30);
    // Notifying here would run the toggle's listener, which flips combine_bonus, and the box and
    // the flag would then disagree.
    if (engine::ui::Toggle* toggle = combineBonusToggle.get()) toggle->setIsOnWithoutNotify(combine_bonus);
    LoadListGloves();
    UpdateUI();
}

// Makes new model objects on each call, so pointers taken before it no longer match the list. The
// cells are refreshed straight afterwards because they are tied to the list by index.
void PopupGloves::LoadListGloves() {
    listGlovesModel.clear();
    // The gloves kinds are fetched once and reused for each row's lookup.
    const RecordList<DBGloves> kinds = DBHelper::GetListDBGloves();
    for (const auto& row : DBHelper::GetListDBPlayerGloves()) {
        // Null rows add no model, so the owned count and the cell indices cover real rows alone.
        if (!row) continue;
        // A row without a name code is looked up under an empty one, and the lookup's result goes
        // on as a plain pointer that may be null.
        const auto kind = DBHelper::GetDBGlovesByNamecode(row->name_code.value_or(std::string()), kinds);
        listGlovesModel.push_back(DBHelper::GetGlovesModelFromPlayerGloves(*row, kind.get()));
    }
    LoadUIListGloves();
}

// Reuses cells before making new ones. With 5 cells and 3 models, cells 3 and 4 are hidden; with 7
// models, 5 are reused and 2 are made. It then selects the equipped pair.
void PopupGloves::LoadUIListGloves() {
    const auto gameData = DBHelper::GetGameData();
    std::string equippedUid;
    if (gameData && gameData->data)
        equippedUid = gameData->data->GetEquippedGlovesUid().value_or(std::string());
    // Cleared first, since the old pointer belongs to the previous list; it is set again below
    // once the equipped uid is found.
    equippedGlovesModel = nullptr;
    engine::GameObject* holder = glovesItemHolder.get();
    for (size_t j = 0; j < listGlovesModel.size(); ++j) {
        const std::shared_ptr<GlovesModel>& model = listGlovesModel[j];
        GlovesSlotItem* cell = j < listGloveSlotItem.size() ? listGloveSlotItem[j].get() : nullptr;
        if (cell != nullptr) {
            cell->gameObject().setActive(true);
        } else {
            if (holder == nullptr || !glovesSlotItem_Pref) continue;
            engine::GameObject* made = glovesSlotItem_Pref->instantiate(&holder->transform());
            cell = made != nullptr ? made->getComponent<GlovesSlotItem>() : nullptr;
            if (cell == nullptr) continue;
            // The cell's callback captures a handle, so a click that outlives the popup does
            // nothing.
            const engine::Handle<PopupGloves> self(this);
            cell->onClickSlot = [self](std::shared_ptr<GlovesModel> clicked) {
                if (PopupGloves* live = self.get()) live->OnClickItem(std::move(clicked));
            };
            // A cell that was destroyed is replaced in its old position, which keeps index j
            // pointing at model j; otherwise the new cell goes at the end.
            if (j < listGloveSlotItem.size())
                listGloveSlotItem[j] = cell;
            else
                listGloveSlotItem.emplace_back(cell);
        }
        cell->SetGlovesItem(model);
        // A reused cell may carry the mark from an earlier selection.
        cell->SetSelected(false);
        // Named by position on each load, because cells erased by a dismantle shift the ones after
        // them.
        cell->gameObject().setName("glovesSlotItem" + std::to_string(j));
        if (engine::GameObject* tap = cell->btnSelect.get())
            tap->setName("BtnSelectGloves" + std::to_string(j));
        // An empty uid means nothing is equipped, and without this test a model with an empty uid
        // would be shown as worn.
        cell->SetEquipped(!equippedUid.empty() && model->uid == equippedUid);
    }
    // Surplus cells are hidden, not destroyed, so a longer list can use them again.
    for (size_t j = listGlovesModel.size(); j < listGloveSlotItem.size(); ++j)
        if (GlovesSlotItem* cell = listGloveSlotItem[j].get()) cell->gameObject().setActive(false);

    if (equippedUid.empty()) {
        SetShowSelectedGloves(false);
        return;
    }
    const int32_t index = indexOf(equippedUid);
    if (index < 0) return;
    equippedGlovesModel = listGlovesModel[static_cast<size_t>(index)];
    SetSelectGloves(equippedGlovesModel);
    // SetSelectGloves fills the upper panel but leaves the grid alone, so the cell's mark is set
    // here.
    if (GlovesSlotItem* cell = cellOf(equippedUid)) cell->SetSelected(true);
}

// Draws the given pair and makes it the current selection; null hides the panel instead. The order
// matters: parts are shown first, then filled, and the buttons are updated last.
void PopupGloves::SetSelectGloves(std::shared_ptr<GlovesModel> model) {
    if (!model) {
        SetShowSelectedGloves(false);
        return;
    }
    // Has to precede the colouring below, because it resets the icon to the Common colour. It also
    // brings back buttonHolder, which UpdateButton requires to be active.
    SetShowSelectedGloves(true);
    // The pair's colours, letter, skill and bonus lines; drawn again for the same pair too, since an
    // enhance changes its skill boost.
    const Color rarity = GameUtils::GetColorOfRarity(model->m_Rarity);
    if (engine::ui::Text* name = txtName.get()) name->setColor(rarity);
    if (engine::ui::Image* icon = iconGloves.get()) icon->setColor(rarity);
    if (engine::ui::Image* letter = imgRarity.get())
        letter->setSprite(
            GameUtilsLoaders::GetRarityLetter(EnumToString(model->m_Rarity)).value_or(std::string()));
    LoadSkillBonus(model->m_SkillNameBoost, model->m_SkillBoostValue);
    LoadGlovesBonus(model->m_ListBonus, combine_bonus);

    std::string name =
        LanguageUtils::GetLocalizeShort(model->m_Namecode.value_or(std::string()), LanguageCategory::Gloves);
    name += " ";
    // Level 3 adds "+3" after the name; level 0 adds no number.
    if (model->m_EnhanceLevel >= 1) name += fmt::format("+{}", model->m_EnhanceLevel);
    PopupBuilder::SetText(txtName, name);

    // Assigned before UpdateUI at the end, since UpdateButton reads it to choose between equip and
    // remove.
    selectedGlovesModel = model;
    if (GlovesSlotItem* shown = selectedSlotItem.get()) {
        shown->gameObject().setActive(true);
        shown->SetGlovesItem(model);
    }
    // The model holds the boost as a fraction, so 0.25 is turned into 25 before formatting and the
    // percent sign.
    if (StatsItem* row = mainStatItemATK.get())
        row->SetStat(LanguageUtils::GetLocalizeShort("ATK", LanguageCategory::Stats),
                     AbbrevationUtils::AbbreviateNumber(model->m_ATK * 100, 0, 4, 3) + "%");
    if (StatsItem* row = mainStatItemHP.get())
        row->SetStat(LanguageUtils::GetLocalizeShort("HP", LanguageCategory::Stats),
                     AbbrevationUtils::AbbreviateNumber(model->m_HP * 100, 0, 4, 3) + "%");
    // Kept for later: UpdateButton takes the costs from it and OnClickEnhance its error code. It
    // must be worked out for this pair before the buttons are drawn.
    upgradeStatus = OfflineLogic::CheckUpgradeGloves(*model);
    UpdateUI();
}

// Switches the panel's parts but leaves selectedGlovesModel as it is; the dismantle steps clear
// that themselves.
void PopupGloves::SetShowSelectedGloves(bool show) {
    // Hidden even when show is true, because the slot may still hold the previous pair;
    // SetSelectGloves shows it again as it fills it.
    showObject(selectedSlotItem, false);
    showObject(txtName, show);
    showObject(imgRarity, show);
    showObject(mainStatItemATK, show);
    showObject(mainStatItemHP, show);
    showObject(skillStatItem, show);
    ShowPart(buttonHolder, show);
    // The icon stays visible without a selection, so it goes back to the Common colour instead of
    // keeping the last pair's.
    if (engine::ui::Image* icon = iconGloves.get())
        icon->setColor(GameUtils::GetColorOfRarity(ItemRarity::Common));
    // When showing, the bonus rows are left to LoadGlovesBonus, which clears them itself.
    if (!show) ClearListGlovesBonus();
}

// The value is a fraction like the main stats and is multiplied by 100; a missing skill name is
// looked up as an empty one.
void PopupGloves::LoadSkillBonus(const std::optional<std::string>& skill, double value) {
    StatsItem* row = skillStatItem.get();
    if (row == nullptr) return;
    row->SetStat(
        LanguageUtils::GetLocalizeShort(skill.value_or(std::string()), LanguageCategory::Skill) + " Damage",
        AbbrevationUtils::AbbreviateNumber(value * 100, 1, 4, 3) + "%");
}

// With combine on, equal stats are summed at the place where they first appear: ATK 5, HP 3, ATK 2
// becomes ATK 7, HP 3. With it off, the list is shown line by line as stored.
void PopupGloves::LoadGlovesBonus(const std::vector<std::pair<HeroMainStat, double>>& list, bool combine) {
    // Hides the rows of the previous pair first, so a shorter list leaves none of them behind.
    ClearListGlovesBonus();
    std::vector<std::pair<HeroMainStat, double>> rows;
    if (combine) {
        for (const auto& [stat, value] : list) {
            const auto same =
                std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == stat; });
            if (same != rows.end())
                same->second += value;
            else
                rows.emplace_back(stat, value);
        }
    } else {
        rows = list;
    }
    engine::GameObject* holder = glovesBonusHolder.get();
    for (size_t i = 0; i < rows.size(); ++i) {
        StatsItem* row = i < listGloveBonusItem.size() ? listGloveBonusItem[i].get() : nullptr;
        if (row == nullptr) {
            // Stops here, as the rows that follow would need the same holder and template.
            if (holder == nullptr || !bonusItem_Pref) return;
            engine::GameObject* made = bonusItem_Pref->instantiate(&holder->transform());
            row = made != nullptr ? made->getComponent<StatsItem>() : nullptr;
            if (row == nullptr) return;
            made->setName("GlovesBonusItem" + std::to_string(i));
            // A row whose object is gone is replaced at its own index; beyond the end, the new row
            // is appended.
            if (i < listGloveBonusItem.size())
                listGloveBonusItem[i] = row;
            else
                listGloveBonusItem.emplace_back(row);
        }
        row->gameObject().setActive(true);
        // These values are already percentages, unlike the main stats, so they are not multiplied:
        // 7 is shown as "7%".
        row->SetStat(LanguageUtils::GetLocalizeShort(EnumToString(rows[i].first), LanguageCategory::Stats),
                     engine::formatGeneral(rows[i].second) + "%");
    }
}

// Rows are only deactivated, which lets LoadGlovesBonus fill them again instead of creating new
// ones.
void PopupGloves::ClearListGlovesBonus() {
    for (const auto& row : listGloveBonusItem)
        if (StatsItem* live = row.get()) live->gameObject().setActive(false);
}

void PopupGloves::UpdateUI() {
    PopupBuilder::SetText(txtGlovesCount,
                          std::to_string(listGlovesModel.size()) + "/" + std::to_string(max_count));
    const auto gameData = DBHelper::GetGameData();
    // Counts as 0 when no game data is loaded.
    const int32_t material = gameData && gameData->data ? gameData->data->gloves_material : 0;
    PopupBuilder::SetText(txtGlovesMaterial, AbbrevationUtils::AbbreviateNumber(material, 0, 4, 3));
    UpdateButton();
}

void PopupGloves::UpdateButton() {
    engine::GameObject* buttons = buttonHolder.get();
    // With the holder hidden no pair is on show, so its buttons are left as they are.
    if (buttons != nullptr && buttons->activeSelf()) {
        // Starts from a known state, since an earlier pair at the maximum level may have hidden
        // the enhance button.
        showObject(imgBtnEnhance, true);
        showObject(imgBtnEquip, false);
        showObject(imgBtnRemove, false);
        if (selectedGlovesModel) {
            // Compared by uid, so the worn pair is recognised even when the two pointers are
            // different objects.
            const bool equipped = equippedGlovesModel && selectedGlovesModel->uid == equippedGlovesModel->uid;
            showObject(imgBtnRemove, equipped);
            showObject(imgBtnEquip, !equipped);
            const GlovesUpgradeStatus status = upgradeStatus ? *upgradeStatus : GlovesUpgradeStatus{};
            // At the maximum level the button goes, and its cost line with it.
            if (status.error_code == ErrorCode::GLOVES_MAX_ENHANCE_LEVEL) showObject(imgBtnEnhance, false);
            const auto gameData = DBHelper::GetGameData();
            const int32_t material = gameData && gameData->data ? gameData->data->gloves_material : 0;
            // Only the sprite tells whether the cost can be met: with 49 material and a cost of 50
            // the flag is false. The button still takes taps, and OnClickEnhance answers with a
            // toast.
            if (engine::ui::Image* face = imgBtnEnhance.get())
                face->setSprite(GameUtilsLoaders::LoadButtonGreen(material >= status.material_enhance_cost)
                                    .value_or(std::string()));
            PopupBuilder::SetText(txtEnhanceCost, std::to_string(status.material_enhance_cost));
            PopupBuilder::SetText(txtDismantleCost, fmt::format("+{}", status.material_dismantle_cost));
        } else {
            // The row was left visible without a selection, so the whole panel is hidden.
            SetShowSelectedGloves(false);
        }
    }
    // Outside the test above, because this button depends on owning gloves and not on a selection.
    showObject(imgBtnDismantleAll, !listGlovesModel.empty());
}

void PopupGloves::OnClickItem(std::shared_ptr<GlovesModel> model) {
    // The same object, not the same uid: a model kept from before the list was rebuilt selects anew.
    if (model == selectedGlovesModel) return;
    // The old mark is removed before the selection changes, while the previous uid is still known.
    if (selectedGlovesModel)
        if (GlovesSlotItem* previous = cellOf(selectedGlovesModel->uid)) previous->SetSelected(false);
    SetSelectGloves(std::move(model));
}

void PopupGloves::OnClickEnhance() {
    if (!selectedGlovesModel || !upgradeStatus) return;
    // Both refusals come from the status saved when the pair was drawn; nothing is spent before
    // they are passed.
    if (upgradeStatus->error_code == ErrorCode::GLOVES_MAX_ENHANCE_LEVEL) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast("The gloves get max enhance", 2.0f, ToastType::Info);
        return;
    }
    if (upgradeStatus->error_code == ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast("Not enough material", 2.0f, ToastType::Info);
        return;
    }
    const auto reply = OfflineLogic::DoEnhanceGloves(*selectedGlovesModel, *upgradeStatus);
    if (!reply || reply->success != 1) return;
    // The stored row after the enhance: the model the rule answered, with its kind's boost formula.
    const auto row =
        selectedGlovesModel->uid ? DBHelper::GetDBPlayerGlovesByUid(*selectedGlovesModel->uid) : nullptr;
    if (!row) return;
    const std::shared_ptr<GlovesModel> enhanced = DBHelper::GetGlovesModelFromPlayerGloves(*row);
    const int32_t index = indexOf(enhanced->uid);
    // The new model takes the old one's index, so the pair's cell does not move.
    if (index >= 0) listGlovesModel[static_cast<size_t>(index)] = enhanced;
    // Checked by uid before the equipped pointer is replaced; the result also decides the cell's
    // worn mark.
    const bool equipped = sameUid(enhanced, equippedGlovesModel);
    if (equipped) equippedGlovesModel = enhanced;
    if (GlovesSlotItem* cell = cellOf(enhanced->uid)) {
        cell->SetGlovesItem(enhanced);
        cell->SetEquipped(equipped);
        cell->SetSelected(true);
    }
    // Besides redrawing, this recalculates upgradeStatus, so the next tap uses the new level's
    // cost.
    SetSelectGloves(enhanced);
    LevelUpBurst::Play(m_AnimLevelUp, levelUpEffects_);
    UpdateLoadoutEquippedSlot();
    UpdateUI();
}

void PopupGloves::OnClickDismantle() {
    if (!selectedGlovesModel) return;
    PopupMessage* box = PopupMessage::getInstance();
    if (box == nullptr) return;
    // The answer comes later, when the popup may be gone; the handle turns the OK into nothing in
    // that case. Cancel has no callback.
    const engine::Handle<PopupGloves> self(this);
    box->ShowWith2Btns(
        glovesText("msg_dismantle_gloves", "Do you really want to dismantle it"),
        glovesText("cancel", "Cancel"), nullptr, glovesText("ok", "OK"),
        [self] {
            if (PopupGloves* live = self.get()) live->dismantleSelected();
        },
        false);
}

void PopupGloves::dismantleSelected() {
    // Checked again because the selection could have changed while the question was open.
    if (!selectedGlovesModel) return;
    // Uses the status worked out at selection, or works it out now if there is none.
    const GlovesUpgradeStatus status =
        upgradeStatus ? *upgradeStatus : *OfflineLogic::CheckUpgradeGloves(*selectedGlovesModel);
    const auto reply = OfflineLogic::DoDismantleGloves(*selectedGlovesModel, status);
    if (!reply || reply->success != 1) return;
    // Keeps the model alive and its uid readable after the selection is cleared below.
    const std::shared_ptr<GlovesModel> gone = selectedGlovesModel;
    // A worn pair is also taken out of the saved game data, so the stored uid does not name gloves
    // that no longer exist.
    if (sameUid(gone, equippedGlovesModel)) {
        const auto gameData = DBHelper::GetGameData();
        if (gameData && gameData->data) {
            gameData->data->RemoveEquippedGloves();
            DBHelper::SaveGameData(gameData, false);
        }
        equippedGlovesModel = nullptr;
    }
    selectedGlovesModel = nullptr;
    // Model and cell are erased at the same index so the rest stay paired: removing number 2 of a
    // list moves 3 to 2 in both vectors. The index is found before either vector changes.
    const int32_t index = indexOf(gone->uid);
    if (index >= 0) {
        const auto at = static_cast<size_t>(index);
        listGlovesModel.erase(listGlovesModel.begin() + index);
        if (at < listGloveSlotItem.size()) {
            if (GlovesSlotItem* cell = listGloveSlotItem[at].get()) engine::destroy(&cell->gameObject());
            listGloveSlotItem.erase(listGloveSlotItem.begin() + index);
        }
    }
    SetShowSelectedGloves(false);
    UpdateLoadoutEquippedSlot();
    UpdateUI();
    // Runs after UpdateUI, so the new material total is already written when the icons start from
    // the dismantle button.
    if (engine::ui::RectTransform* start = rectOf(imgBtnDismantle))
        if (CountFXManager* fx = CountFXManager::getInstance())
            fx->StartCountFX(start, CountFXManager::CountType::GlovesMaterial, reply->resourceNeed);
}

void PopupGloves::OnClickDismantleAll() {
    // Nothing to ask about when the list is empty.
    if (listGlovesModel.empty()) return;
    PopupMessage* box = PopupMessage::getInstance();
    if (box == nullptr) return;
    // As with a single dismantle, the OK callback goes through a handle in case the popup is
    // destroyed before the answer.
    const engine::Handle<PopupGloves> self(this);
    box->ShowWith2Btns(
        glovesText("msg_dismantle_all_gloves", "Do you really want to dismantle all"),
        glovesText("cancel", "Cancel"), nullptr, glovesText("ok", "OK"),
        [self] {
            if (PopupGloves* live = self.get()) live->dismantleAll();
        },
        false);
}

void PopupGloves::dismantleAll() {
    const auto reply = OfflineLogic::DoDismantleAllGloves();
    // On a missing or failed reply the list, the selection and the cells stay as they are.
    if (!reply || reply->success != 1) return;
    SetShowSelectedGloves(false);
    selectedGlovesModel = nullptr;
    equippedGlovesModel = nullptr;
    ClearListGlovesBonus();
    // Must run before the models are cleared, because their count bounds the loop. The cells are
    // hidden and kept for the next load, whereas dismantling one pair destroys its cell.
    for (size_t j = 0; j < listGlovesModel.size() && j < listGloveSlotItem.size(); ++j)
        if (GlovesSlotItem* cell = listGloveSlotItem[j].get()) cell->gameObject().setActive(false);
    listGlovesModel.clear();
    UpdateLoadoutEquippedSlot();
    UpdateUI();
    if (engine::ui::RectTransform* start = rectOf(imgBtnDismantleAll))
        if (CountFXManager* fx = CountFXManager::getInstance())
            fx->StartCountFX(start, CountFXManager::CountType::GlovesMaterial, reply->resourceNeed);
}

// Moves the worn mark from the old pair to the selected one and then saves the new uid.
void PopupGloves::OnClickEquip() {
    if (!selectedGlovesModel) return;
    if (equippedGlovesModel) {
        // The pair is worn already, so there is nothing to save or redraw.
        if (sameUid(equippedGlovesModel, selectedGlovesModel)) return;
        // Done while equippedGlovesModel still names the old pair; after the assignment below its
        // cell could not be found from it.
        if (GlovesSlotItem* cell = cellOf(equippedGlovesModel->uid)) cell->SetEquipped(false);
    }
    equippedGlovesModel = selectedGlovesModel;
    if (GlovesSlotItem* cell = cellOf(equippedGlovesModel->uid)) cell->SetEquipped(true);
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) {
        gameData->data->equipped_gloves_uid = equippedGlovesModel->uid;
        DBHelper::SaveGameData(gameData, false);
    }
    UpdateLoadoutEquippedSlot();
    // Swaps the equip button for the remove button, now that the selected and equipped uids match.
    UpdateUI();
}

// Acts on the equipped pair, not the selection; UpdateButton shows this button only when both have
// the same uid.
void PopupGloves::OnClickRemove() {
    if (!equippedGlovesModel) return;
    // The cell is found through the equipped model's uid, so this comes before the pointer is
    // cleared.
    if (GlovesSlotItem* cell = cellOf(equippedGlovesModel->uid)) cell->SetEquipped(false);
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) {
        gameData->data->RemoveEquippedGloves();
        DBHelper::SaveGameData(gameData, false);
    }
    equippedGlovesModel = nullptr;
    UpdateLoadoutEquippedSlot();
    UpdateUI();
}

void PopupGloves::OnClickCombineBox() {
    // The popup's flag decides and the toggle follows it. Writing the toggle without notifying
    // keeps its listener from calling back here and flipping the flag again.
    combine_bonus = !combine_bonus;
    if (engine::ui::Toggle* toggle = combineBonusToggle.get()) toggle->setIsOnWithoutNotify(combine_bonus);
    // Only the bonus lines depend on the flag, so the rest of the panel is not redrawn.
    if (selectedGlovesModel) LoadGlovesBonus(selectedGlovesModel->m_ListBonus, combine_bonus);
}

// Follows each successful change to the worn or owned gloves: the hero loadout refreshes its
// gloves slot first, then the stats are applied.
void PopupGloves::UpdateLoadoutEquippedSlot() {
    ScreenOpens::LoadoutHeroUpdatesGear.callIfAny(EquipmentType::gloves);
    ApplyStat();
}

void PopupGloves::ApplyStat() {
    // With no battle running there are no live stats to refresh, and the call does nothing.
    if (GameDataManager* run = GameDataManager::GetRunning()) run->m_HeroMainStat.UpdateGlovesStat(true);
}

// A linear search that gives -1 for a missing uid as well as for one not in the list, so callers
// test for a negative index before using it.
int32_t PopupGloves::indexOf(const std::optional<std::string>& uid) const {
    if (!uid) return -1;
    for (size_t i = 0; i < listGlovesModel.size(); ++i)
        if (listGlovesModel[i] && listGlovesModel[i]->uid == uid) return static_cast<int32_t>(i);
    return -1;
}

// Works because cells and models share their indices. Null when the uid is unknown, when there is
// no cell at that index or when the cell's object is gone.
GlovesSlotItem* PopupGloves::cellOf(const std::optional<std::string>& uid) const {
    const int32_t index = indexOf(uid);
    if (index < 0 || static_cast<size_t>(index) >= listGloveSlotItem.size()) return nullptr;
    return listGloveSlotItem[static_cast<size_t>(index)].get();
}
