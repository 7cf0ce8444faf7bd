// The templates of the gear list popups: title and close, the detail panel, the action buttons, the total
// owned effect and the list; and the registration of every gear popup template.
#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupEnhance.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/screens/gear/PopupFusionAll.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/screens/gear/PopupUpgradeEquipmentResult.h"
#include "game/ui/LevelUpBurst.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::Alignment;
using engine::ui::ElementOptions;

// Builds the inactive templates of the weapon, armor and belt popups from one shared set of
// generic builders. buildPopup makes the root and the popup component first, then the detail,
// button and list builders add widgets under the body and store handles to them in the component's
// fields, which the popup works with later. The BuildTemplate methods differ only in the Layout
// they pass. RegisterTemplates ties these builders, and those of the other gear popups, to their
// resource paths.
constexpr const char* kArrowSprite = "Images/UI/arrow";
constexpr const char* kFillSprite = "Images/UI/btn_blue";
constexpr const char* kFillMaxSprite = "Images/UI/btn_yellow";
constexpr float kShowDelay = 0.2f;  // the show animation's delay, which times the scroll to the equipped gear

std::string text(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Default);
}

// Raycasts are off so that a label lying over a control does not take the touch meant for it. Text
// is left aligned unless the caller asks otherwise.
engine::ui::Text* templateLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                engine::Vec2 size, float fontSize,
                                Alignment alignment = Alignment::MiddleLeft) {
    engine::ui::Text* made = PopupBuilder::Label(name, parent, position, size, fontSize);
    made->setColor(Color::white());
    made->setAlignment(alignment);
    made->setRaycastTarget(false);
    return made;
}

// A notice dot in the top right corner of a control.
void addDot(engine::GameObject* parent) {
    // Nothing keeps a handle to the dot, so its shared name is what identifies it under the
    // control. It starts hidden, and the code that shows it has to activate it.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, parent, ElementOptions::at({1.0f, 1.0f}, {-4.0f, -4.0f}, {22, 22}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
}

// Returns the button without a listener; the caller binds the tap and stores the handle. The
// notice dot is added to every button made here, so a new action button needs no extra step for
// it.
engine::ui::Button* actionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& caption, const char* sprite) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, position, size, Color::white());
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        // Sliced keeps the borders of the sprite unstretched at the button's size. A button
        // without an Image on its own object keeps the look it was built with.
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    // A button that cannot be pressed (or waits for the popup's fade) darkens its face but keeps it opaque,
    // so its dark caption stays readable rather than sinking into the panel behind a half-clear face.
    engine::ui::Selectable::ColorBlock colors = button->colors();
    colors.disabled = Color::fromRgba8(190, 190, 190);
    // The color block is a local copy, so the new disabled color counts only once it is set back.
    // The other state colors go back unchanged.
    button->setColors(colors);
    engine::ui::Text* caption_ = PopupBuilder::CaptionOf(button);
    caption_->setText(caption);
    caption_->setFontSize(22.0f);
    addDot(&button->gameObject());
    return button;
}

// A tap that reaches `method` of the popup while the popup lives.
template <class P, class Method>
void tap(engine::ui::Button* button, P* popup, Method method) {
    // The listener holds a handle instead of the raw pointer, so a tap that comes after the popup
    // is destroyed finds null and does nothing. The method must be callable without arguments.
    const engine::Handle<P> self(popup);
    button->onClick().addListener([self, method] {
        if (P* live = self.get()) (live->*method)();
    });
}

// ---- the template ----

struct Layout {
    const char* name;
    // The English title only. Its localization key is not stored here: buildPopup derives it from
    // the type through EnumToString, so renaming an enum entry also changes the key that is looked
    // up.
    const char* title;
    EquipmentType type;
    HeroMainStat stat;
};

// Works for any popup class that has the fields assigned below; a missing or renamed field fails
// at compile time, when buildPopup is instantiated for that class.
void buildDetail(auto* popup, engine::GameObject* body) {
    engine::ui::Image* box =
        PopupBuilder::Box("DetailPanel", body, {560.0f, 330.0f}, Color::fromRgba8(30, 34, 54));
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, 300.0f});
    engine::GameObject* panel = &box->gameObject();

    engine::ui::Image* bg = engine::ui::createImage(
        "equipmentBg", panel, ElementOptions::at({0.5f, 0.5f}, {-190.0f, 70.0f}, {150, 150}));
    bg->setRaycastTarget(false);
    popup->equipmentBg = bg;
    // A child of the background, so it moves and hides together with it. At 118 within 150 it
    // leaves 32 units in each direction for the frame to show.
    engine::ui::Image* picture = engine::ui::createImage("imgEquipment", &bg->gameObject(),
                                                         ElementOptions::at({0.5f, 0.5f}, {}, {118, 118}));
    picture->setRaycastTarget(false);
    // Keeps a picture that is not square from being stretched to the 118 by 118 box.
    picture->setPreserveAspect(true);
    popup->imgEquipment = picture;

    popup->txtName = templateLabel("txtName", panel, {85.0f, 128.0f}, {370.0f, 40.0f}, 30.0f);
    popup->txtRarity = templateLabel("txtRarity", panel, {85.0f, 92.0f}, {370.0f, 30.0f}, 22.0f);
    templateLabel("TxtLevelCaption", panel, {-40.0f, 56.0f}, {120.0f, 30.0f}, 22.0f)
        ->setText(text("level", "Level"));
    popup->txtLevel = templateLabel("txtLevel", panel, {80.0f, 56.0f}, {120.0f, 30.0f}, 24.0f);

    engine::ui::Image* track = engine::ui::createImage(
        "progressBar", panel, ElementOptions::at({0.5f, 0.5f}, {85.0f, 14.0f}, {370, 32}),
        PopupBuilder::kBoxSprite);
    track->setType(engine::ui::Image::Type::Sliced);
    track->setColor(Color::fromRgba8(16, 18, 30));
    auto* slider = track->gameObject().addComponent<engine::ui::Slider>();
    // The slider is only a progress display, so the player must not be able to drag it.
    slider->setInteractable(false);
    engine::GameObject* area =
        engine::ui::createElement("FillArea", &track->gameObject(), ElementOptions::stretch());
    // Starts with the same sprite that buildPopup stores as spriteFill; keep the two equal, or the
    // bar's first look differs from its normal one.
    engine::ui::Image* fill =
        engine::ui::createImage("imgProgressLevel", area, ElementOptions::stretch(), kFillSprite);
    fill->setType(engine::ui::Image::Type::Sliced);
    fill->setRaycastTarget(false);
    // The slider shows its value by resizing this rect, which is why the fill sits in a stretched
    // area of its own and not directly on the track.
    slider->setFillRect(&engine::ui::ensureRect(fill->gameObject()));
    popup->progressBar = slider;
    popup->imgProgressLevel = fill;
    popup->txtProgress = templateLabel("txtProgress", &track->gameObject(), {0.0f, 0.0f}, {370.0f, 32.0f},
                                       20.0f, Alignment::MiddleCenter);

    // The owned and the equipped effect: caption, value, arrow and difference.
    const auto effectRow = [&](const char* key, const char* caption, float y,
                               engine::Handle<engine::ui::Text>& value,
                               engine::Handle<engine::ui::Text>& compare,
                               engine::Handle<engine::ui::Image>& arrow, const char* prefix) {
        // The prefix goes into all four object names: "Owned" gives TxtOwnedCaption,
        // txtStatOwnedEffectValue, iconOwnedEffectCompare and txtStatOwnedEffectCompare.
        templateLabel(std::string("Txt") + prefix + "Caption", panel, {-165.0f, y}, {210.0f, 40.0f}, 22.0f)
            ->setText(text(key, caption));
        // value, compare and arrow are references to the popup's own handles, so these assignments
        // fill its fields directly.
        value = templateLabel(std::string("txtStat") + prefix + "EffectValue", panel, {30.0f, y},
                              {180.0f, 40.0f}, 24.0f);
        engine::ui::Image* icon =
            engine::ui::createImage(std::string("icon") + prefix + "EffectCompare", panel,
                                    ElementOptions::at({0.5f, 0.5f}, {138.0f, y}, {24, 24}), kArrowSprite);
        icon->setRaycastTarget(false);
        // The arrow and the difference start hidden, since a fresh template has nothing to compare
        // with. They are separate objects and must be shown and hidden together.
        icon->gameObject().setActive(false);
        arrow = icon;
        compare = templateLabel(std::string("txtStat") + prefix + "EffectCompare", panel, {214.0f, y},
                                {120.0f, 40.0f}, 22.0f);
        compare->gameObject().setActive(false);
    };
    // The rows are 55 apart and 40 high, which leaves a gap of 15 between them.
    effectRow("owned_effect", "Owned effect", -60.0f, popup->txtStatOwnedEffectValue,
              popup->txtStatOwnedEffectCompare, popup->iconOwnedEffectCompare, "Owned");
    effectRow("equipped_effect", "Equipped effect", -115.0f, popup->txtStatEquippedEffectValue,
              popup->txtStatEquippedEffectCompare, popup->iconEquippedEffectCompare, "Equipped");

    // Placed at the position of equipmentBg, so the burst plays over the item's picture. Move both
    // together.
    popup->m_AnimLevelUp = LevelUpBurst::Build("m_AnimLevelUp", panel, {-190.0f, 70.0f}, 160.0f);
}

// The row has four places 142 apart. With buttons 130 wide that leaves gaps of 12, and 4 * 130 + 3
// * 12 = 556 fits the row's width of 560, so a fifth place would need narrower buttons.
template <class P>
void buildButtons(P* popup, engine::GameObject* body) {
    engine::GameObject* row = engine::ui::createElement(
        "ButtonHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 85.0f}, {560, 80}));
    const engine::Vec2 size{130.0f, 72.0f};
    engine::ui::Button* equip =
        actionButton("btnEquip", row, {-213.0f, 0.0f}, size, text("equip", "Equip"), "Images/UI/btn_blue");
    tap(equip, popup, &P::OnClickEquipEquipment);
    popup->btnEquip = equip;
    engine::ui::Button* enhance = actionButton("btnEnhance", row, {-71.0f, 0.0f}, size,
                                               text("enhance", "Enhance"), "Images/UI/btn_green");
    tap(enhance, popup, &P::OnClickEnhanceEquipment);
    popup->btnEnhance = enhance;
    // Shares its place, x = -71, with btnEnhance and therefore starts inactive. Code that shows
    // one of the two has to hide the other, or they overlap.
    engine::ui::Button* fuse =
        actionButton("btnFuse", row, {-71.0f, 0.0f}, size, text("fuse", "Fuse"), "Images/UI/btn_purple");
    tap(fuse, popup, &P::OnClickFuseEquipment);
    fuse->gameObject().setActive(false);
    popup->btnFuse = fuse;
    engine::ui::Button* all = actionButton("btnEnhanceAll", row, {71.0f, 0.0f}, size,
                                           text("enhance_all", "Enhance All"), "Images/UI/btn_orange");
    tap(all, popup, &P::OnClickEnhanceAll);
    popup->btnEnhanceAll = all;
    engine::ui::Button* summon = actionButton("btnSummon", row, {213.0f, 0.0f}, size,
                                              text("summon", "Summon"), "Images/UI/btn_yellow");
    // No handle to this button is stored in the popup; the tap is its only link to it.
    tap(summon, popup, &P::OnClickSummon);
}

template <class P>
void buildList(P* popup, engine::GameObject* body) {
    // The sum of the owned effects sits outside the scroll view, directly on the body, so it stays
    // in place while the list moves.
    popup->txtSumOwnedEffectValue = templateLabel("txtSumOwnedEffectValue", body, {0.0f, 25.0f},
                                                  {560.0f, 40.0f}, 24.0f, Alignment::MiddleCenter);
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "equipmentScrollRect", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -275.0f}, {570, 540}),
        engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 220));
    // The grid and the fitter go on the scroll content, the same object that is handed out as
    // m_ListEquipmentHolder, so items must be parented there to be laid out and scrolled.
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* grid = content->addComponent<engine::ui::GridLayoutGroup>();
    // Each cell is 30 units taller than the slot's own size, which leaves room below or above the
    // square.
    grid->setCellSize({EquipmentSlotItem::kSize, EquipmentSlotItem::kSize + 30.0f});
    grid->setSpacing({14.0f, 14.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Columns are fixed at four and rows grow as needed: ten items fill two rows and put two in a
    // third.
    grid->setConstraintCount(4);
    grid->setChildAlignment(Alignment::UpperCenter);
    grid->setPadding({0, 0, 12, 12});
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    // The content's height follows the rows of the grid. Without this it would keep its built
    // height, and the scroll range would not match the number of items.
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->equipmentScrollRect = scroll;
    popup->m_ListEquipmentHolder = content;
    // Only the item template is stored and the list itself is left empty. The path is the one
    // RegisterTemplates uses for the same builder.
    popup->equipmentItem_Pref =
        engine::Template(EquipmentSlotItem::kTemplatePath, &EquipmentSlotItem::BuildTemplate);
}

// P has to offer the fields and click handlers used by all the builders below. The component is
// added before any widget because each builder writes its handles into it.
template <class P>
engine::GameObject* buildPopup(const Layout& layout) {
    engine::GameObject* root = PopupBuilder::Root(layout.name, PopupOrder::TransparentInfo);
    auto* popup = root->addComponent<P>();
    // Set on the template, so the type and main stat are in place before the popup is first shown.
    popup->e_type = layout.type;
    popup->mainStat = layout.stat;
    popup->spriteFill = kFillSprite;
    popup->spriteFillMax = kFillMaxSprite;
    popup->iconUp = kArrowSprite;
    popup->iconDown = kArrowSprite;  // turned the other way when shown
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1120.0f})->gameObject();
    // A fade: a scale from nothing would throw the list's scroll bounds out while it runs.
    body->addComponent<engine::ui::CanvasGroup>();
    auto* show = body->addComponent<AnimShowUI>();
    show->m_AnimType = AnimShowUI::AnimType::Fade;
    show->m_DelayAnim = kShowDelay;
    popup->animShowUI = show;

    templateLabel("txtTitle", body, {0.0f, 522.0f}, {400.0f, 56.0f}, 36.0f, Alignment::MiddleCenter)
        ->setText(LanguageUtils::GetLocalizeString(EnumToString(layout.type), layout.title,
                                                   LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 522.0f}, {54, 54});
    // Bound through a handle for the same reason as in tap: the popup may be gone when the
    // listener runs.
    const engine::Handle<P> self(popup);
    close->onClick().addListener([self] {
        if (P* live = self.get()) live->Hide();
    });
    // The tester's summon, laid out for testers only.
    if (GameUtils::IsTester()) {
        engine::ui::Button* test = PopupBuilder::CaptionButton("BtnTestSummon", body, {-240.0f, 522.0f},
                                                               {100, 50}, Color::fromRgba8(90, 90, 120));
        PopupBuilder::CaptionOf(test)->setText("+15");
        tap(test, popup, &P::TestSummonEquipment);
        // The tester check runs once, while the template is built, so a later change of that
        // status does not add or remove the button. For other players this handle stays empty, and
        // code using it must check it.
        popup->btnTestSummon = test;
    }

    buildDetail(popup, body);
    buildButtons(popup, body);
    buildList(popup, body);
    // Comes last, after all parts are in place. The popup stays hidden until it is shown.
    root->setActive(false);
    return root;
}

}  // namespace

// Weapon is the one type here whose main stat is ATK; armor and belt both use HP.
engine::GameObject* PopupWeapon::BuildTemplate() {
    return buildPopup<PopupWeapon>({"PopupWeapon", "Weapon", EquipmentType::weapon, HeroMainStat::ATK});
}

engine::GameObject* PopupArmor::BuildTemplate() {
    return buildPopup<PopupArmor>({"PopupArmor", "Armor", EquipmentType::armor, HeroMainStat::HP});
}

engine::GameObject* PopupBelt::BuildTemplate() {
    return buildPopup<PopupBelt>({"PopupBelt", "Belt", EquipmentType::belt, HeroMainStat::HP});
}

namespace GearPopups {

void RegisterTemplates(engine::Resources& resources) {
    // The lambda refers to the caller's resources object and is used only within this call, so the
    // reference cannot outlive it.
    const auto once = [&resources](const char* path, engine::GameObject* (*build)()) {
        resources.registerTemplateOnce(path, build);
    };
    once(PopupWeapon::kTemplatePath, &PopupWeapon::BuildTemplate);
    once(PopupArmor::kTemplatePath, &PopupArmor::BuildTemplate);
    once(PopupBelt::kTemplatePath, &PopupBelt::BuildTemplate);
    // Not a popup but the list item that all three gear lists instantiate.
    once(EquipmentSlotItem::kTemplatePath, &EquipmentSlotItem::BuildTemplate);
    once(PopupFusionAll::kTemplatePath, &PopupFusionAll::BuildTemplate);
    once(PopupFusionResult::kTemplatePath, &PopupFusionResult::BuildTemplate);
    once(PopupUpgradeEquipmentResult::kTemplatePath, &PopupUpgradeEquipmentResult::BuildTemplate);
    // The enhance popup registers its own set of templates, so additions to that set belong there.
    PopupEnhance::RegisterTemplates(resources);
}

}  // namespace GearPopups
