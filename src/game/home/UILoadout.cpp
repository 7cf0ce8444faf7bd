// The loadout sub-screen and its hero tab.
#include "game/home/UILoadout.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/PrefixedText.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/HeroRoster.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeTemplate.h"
#include "game/home/SceneHome.h"
#include "game/loadout/MasteryUtils.h"
#include "game/loadout/RelicUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/LoadoutDots.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/screens/loadout/UILoadoutMastery.h"
#include "game/screens/loadout/UILoadoutRelic.h"
#include "game/screens/loadout/UILoadoutSkill.h"
#include "game/screens/loadout/UILoadoutTrait.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/TabStrip.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kTemplateData = "templates/ui/UILoadout.json";
constexpr const char* kTabItemPath = "Prefabs/UI/Loadout/TabItem";
constexpr const char* kTabNamePath = "Prefabs/UI/Loadout/TabNameItem";
constexpr const char* kLockSprite = "Images/UI/World/icon_lock";
// The panels under the strip leave this height plus 12 free at the top, 84 + 12 = 96, so a change
// here moves the strip and all five panels together.
constexpr float kStripHeight = 84.0f;
constexpr float kTabWidth = 124.0f;
// The order is the tab index used by panels(), tabs(), kTabLocks and CheckNoti: 0 is Hero, 4 is
// Trait. Template titles replace only the words, so they have to come in the same order.
const std::vector<std::string> kDefaultTitles = {"Hero", "Skill", "Mastery", "Relic", "Trait"};

// The tab titles of the template data; the built-in ones when the file or its list is missing or broken.
std::vector<std::string> tabTitles() {
    engine::Resources* resources = engine::Resources::current();
    // With no resource system the text is empty as well, so both cases end in the same warning and
    // the built-in titles.
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(kTemplateData) : std::nullopt;
    if (!text) {
        engine::log::warn("{}: not found, the built-in tab titles are used", kTemplateData);
        return kDefaultTitles;
    }
    // With exceptions off, broken JSON gives a discarded value instead of a throw. That value is
    // not an object, so the check below catches it together with a wrong root type.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto list = data.is_object() ? data.find("tab_titles") : data.end();
    // The object test comes first, so the iterator is looked at only when it came from find(). The
    // count must match exactly: four or six titles are refused like a missing list, since each
    // title belongs to one fixed tab.
    if (!data.is_object() || list == data.end() || !list->is_array() ||
        list->size() != static_cast<size_t>(UILoadout::kTabCount)) {
        engine::log::warn("{}: no list of {} tab titles, the built-in ones are used", kTemplateData,
                          UILoadout::kTabCount);
        return kDefaultTitles;
    }
    std::vector<std::string> titles;
    for (const nlohmann::json& title : *list) {
        // One bad entry drops the whole list, so template and built-in titles are never mixed.
        if (!title.is_string() || title.get<std::string>().empty()) {
            engine::log::warn("{}: a tab title is not a text, the built-in ones are used", kTemplateData);
            return kDefaultTitles;
        }
        titles.push_back(title.get<std::string>());
    }
    return titles;
}

// A centred white label that starts empty and takes no raycasts, so it does not catch the taps
// meant for the tab or button it lies on.
engine::ui::Text* loadoutLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::ui::Text* text =
        engine::ui::createText(name, parent, "", ElementOptions::at(anchor, position, size));
    text->setFontSize(fontSize);
    text->setColor(Color::white());
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// The dot starts hidden and hangs on the parent's top right corner. Its object name matters:
// UILoadout::onEnable finds the hero tab's dot by searching for kNoticeIconName.
engine::GameObject* notice(engine::GameObject* parent, engine::Vec2 position) {
    engine::ui::Image* dot = engine::ui::createImage(MyUtils::kNoticeIconName, parent,
                                                     ElementOptions::at({1.0f, 1.0f}, position, {24, 24}),
                                                     MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return &dot->gameObject();
}

// A tab: its name, the separator to the next tab, the lock cover and the notice dot.
engine::GameObject* buildTabItem() {
    // Built without a parent, because this is the builder handed to the strip's template for
    // kTabItemPath.
    engine::GameObject* root = engine::ui::createElement(
        "TabItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    auto* tab = root->addComponent<TabItem>();
    // A little below the middle, leaving the top to the padlock of a locked tab.
    tab->txtName = loadoutLabel("TxtName", root, {0.5f, 0.5f}, {0.0f, -6.0f}, {kTabWidth - 8, 40}, 22.0f);
    tab->txtName->setColor(Color::fromRgba8(190, 200, 225));
    tab->imgLine = engine::ui::createImage("ImgLine", root,
                                           ElementOptions::at({1.0f, 0.5f}, {}, {2, kStripHeight - 30}));
    tab->imgLine->setColor(Color::fromRgba8(90, 100, 140));
    tab->imgLine->setRaycastTarget(false);
    engine::ui::Image* lock = engine::ui::createImage("PanelLock", root, ElementOptions::stretch());
    // Alpha 0: the cover itself draws nothing and only groups the shades and the padlock, so
    // switching this one object shows or hides the whole lock.
    lock->setColor(Color::fromRgba8(0, 0, 0, 0));
    lock->setRaycastTarget(false);
    tab->panelLock = &lock->gameObject();
    // Two equal shades under different names, each stored in its own field of the tab, so that
    // they can be switched separately.
    for (const char* name : {"BgLockNor", "BgLockLast"}) {
        engine::ui::Image* shade = engine::ui::createImage(
            name, &lock->gameObject(), ElementOptions::stretch(), PopupBuilder::kBoxSprite);
        shade->setType(engine::ui::Image::Type::Sliced);
        shade->setColor(Color::fromRgba8(10, 12, 20, 150));
        shade->setRaycastTarget(false);
        (std::string(name) == "BgLockNor" ? tab->bgLockNor : tab->bgLockLast) = &shade->gameObject();
    }
    engine::ui::Image* padlock =
        engine::ui::createImage("IconLock", &lock->gameObject(),
                                ElementOptions::at({0.5f, 1.0f}, {0.0f, -5.0f}, {20, 20}), kLockSprite);
    padlock->setRaycastTarget(false);
    // A new tab starts unlocked in looks; UILoadout::UpdateTab sets the real state through
    // SetLock.
    lock->gameObject().setActive(false);
    notice(root, {-14.0f, -14.0f});
    return root;
}

// The tappable name of a tab; its name shows on the highlight while the tab is selected.
engine::GameObject* buildTabNameItem() {
    engine::ui::Button* button = engine::ui::createButton(
        "TabNameItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    // The button's own face is made invisible, so that it does not cover the tab item and the
    // highlight.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* name = button->gameObject().addComponent<TabNameItem>();
    name->txtName =
        loadoutLabel("TxtName", &button->gameObject(), {0.5f, 0.5f}, {}, {kTabWidth - 8, 40}, 24.0f);
    name->txtName->setBold(true);
    // Hidden until the tab is selected; until then the smaller TxtName of the tab item carries the
    // title.
    name->txtName->gameObject().setActive(false);
    return &button->gameObject();
}

// Each template pairs a prefab path with the builder above that makes the same item in code.
TabController* loadoutTabStrip(engine::GameObject* parent, const std::vector<std::string>& titles) {
    const TabStripLook look =
        TabStripLook::screenTop(kTabWidth, kStripHeight, 5.0f, engine::Template(kTabItemPath, &buildTabItem),
                                engine::Template(kTabNamePath, &buildTabNameItem));
    return buildTabStrip(parent, look, titles);
}

// A tab whose screen is not built yet: its title on the panel.
EquippedEquipmentSlotItem* slot(engine::GameObject* parent, const char* name, EquipmentType type,
                                engine::Vec2 at) {
    // Makes one equipment slot for the given type and hangs it on the parent. Both anchors sit at
    // the middle of the top edge, so positions count from there: {-230, -160} is 230 to the left
    // and 160 down.
    engine::GameObject* made = EquippedEquipmentSlotItem::BuildTemplate(name, type);
    made->transform().setParent(&parent->transform(), false);
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*made);
    rect.setAnchorMin({0.5f, 1.0f});
    rect.setAnchorMax({0.5f, 1.0f});
    rect.setAnchoredPosition(at);
    return made->getComponent<EquippedEquipmentSlotItem>();
}

// Does nothing when the handle is empty or its object is gone, so callers can pass panels that may
// not exist.
void showObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->setActive(shown);
}

// The caption names the view a tap leads to, not the one on screen: while the skills are shown it
// reads "hero_stats", and the other way round.
std::string viewCaption(LoadoutHeroTab shown) {
    return shown == LoadoutHeroTab::Skill
               ? LanguageUtils::GetLocalizeString("hero_stats", "Stats", LanguageCategory::Hero)
               : LanguageUtils::GetLocalizeString("hero_effects", "Effects", LanguageCategory::Hero);
}

}  // namespace

// ---- the hero tab ----

UILoadoutHero* UILoadoutHero::Create(engine::GameObject* parent) {
    // Builds the whole tab in code and fills the panel's handles. No hero data is read here;
    // onEnable does that each time the tab is shown.
    engine::GameObject* root = engine::ui::createElement("UILoadoutHero", parent, ElementOptions::stretch());
    // Cuts 84 + 12 = 96 off the top for the tab strip, the same room the other four panels get as
    // an argument.
    engine::ui::ensureRect(*root).setOffsetMax({0.0f, -kStripHeight - 12});
    auto* panel = root->addComponent<UILoadoutHero>();

    panel->m_HeroRarity = engine::ui::createImage(
        "ImgRarity", root, ElementOptions::at({0.5f, 1.0f}, {-190.0f, -36.0f}, {48, 48}));
    panel->m_HeroRarity->setPreserveAspect(true);
    panel->m_HeroRarity->setRaycastTarget(false);
    panel->m_HeroName = loadoutLabel("TxtHeroName", root, {0.5f, 1.0f}, {0.0f, -36.0f}, {300, 50}, 34.0f);
    panel->m_HeroName->setWrap(false);
    panel->m_HeroName->setBestFit(20.0f);
    panel->m_HeroLevel = loadoutLabel("TxtHeroLevel", root, {0.5f, 1.0f}, {200.0f, -36.0f}, {120, 50}, 28.0f);
    panel->m_HeroLevel->setColor(Color::fromRgba8(255, 220, 120));

    // The figure stands between the slot columns; its picture hangs below the holder.
    engine::GameObject* figure = engine::ui::createElement(
        "AnimHeroUI", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -100.0f}, {300, 300}));
    auto* anim = figure->addComponent<AnimHeroUI>();
    anim->animHolder = engine::ui::createElement(
        "Holder", figure, ElementOptions::at({0.5f, 0.5f}, {0.0f, 124.0f}, {300, 300}));
    anim->animHolder->transform().setLocalScale({0.75f, 0.75f, 1.0f});
    panel->animHeroUI = anim;

    // Weapon and armor on the left, gloves and belt on the right; helmet and boots below them, hidden.
    panel->m_SlotWeapon = slot(root, "SlotWeapon", EquipmentType::weapon, {-230.0f, -160.0f});
    panel->m_SlotArmor = slot(root, "SlotArmor", EquipmentType::armor, {-230.0f, -300.0f});
    panel->m_SlotHelmet = slot(root, "SlotHelmet", EquipmentType::helmet, {-230.0f, -440.0f});
    panel->m_SlotGloves = slot(root, "SlotGloves", EquipmentType::gloves, {230.0f, -160.0f});
    panel->m_SlotBelt = slot(root, "SlotBelt", EquipmentType::belt, {230.0f, -300.0f});
    panel->m_SlotBoots = slot(root, "SlotBoots", EquipmentType::boots, {230.0f, -440.0f});
    // These two stay out of use: the load methods below skip them, and at y -440 they would lie
    // over the button row at y -420, for instance x -230 against the change button at x -200.
    panel->m_SlotHelmet->gameObject().setActive(false);
    panel->m_SlotBoots->gameObject().setActive(false);

    engine::ui::Button* change = PopupBuilder::CaptionButton("BtnChangeHero", root, {0.0f, 0.0f}, {190, 70},
                                                             Color::fromRgba8(74, 168, 84));
    engine::ui::RectTransform& changeRect = engine::ui::ensureRect(change->gameObject());
    // The {0, 0} given to CaptionButton is replaced here. The three buttons share y -420 and stand
    // at x -200, 0 and 200; at 190 wide that leaves 10 between neighbours.
    changeRect.setAnchorMin({0.5f, 1.0f});
    changeRect.setAnchorMax({0.5f, 1.0f});
    changeRect.setAnchoredPosition({-200.0f, -420.0f});
    PopupBuilder::CaptionOf(change)->setText(
        LanguageUtils::GetLocalizeString("change_hero", "Change Hero", LanguageCategory::Hero));
    PopupBuilder::OnClick(change, panel, &UILoadoutHero::OnClickChangeCharacter);
    notice(&change->gameObject(), {0.0f, 0.0f});  // on the corner, clear of the caption
    panel->m_BtnChangeHero = change;

    engine::ui::Button* inventory = PopupBuilder::CaptionButton("BtnInventory", root, {0.0f, 0.0f}, {190, 70},
                                                                Color::fromRgba8(176, 120, 52));
    engine::ui::RectTransform& inventoryRect = engine::ui::ensureRect(inventory->gameObject());
    inventoryRect.setAnchorMin({0.5f, 1.0f});
    inventoryRect.setAnchorMax({0.5f, 1.0f});
    inventoryRect.setAnchoredPosition({0.0f, -420.0f});
    PopupBuilder::CaptionOf(inventory)->setText(
        LanguageUtils::GetLocalizeString("inventory", "Inventory", LanguageCategory::Default));
    PopupBuilder::OnClick(inventory, panel, &UILoadoutHero::OnClickInventory);
    panel->m_BtnInventory = inventory;

    engine::ui::Button* toggle = PopupBuilder::CaptionButton("BtnChangeTab", root, {0.0f, 0.0f}, {190, 70},
                                                             Color::fromRgba8(70, 110, 180));
    engine::ui::RectTransform& toggleRect = engine::ui::ensureRect(toggle->gameObject());
    toggleRect.setAnchorMin({0.5f, 1.0f});
    toggleRect.setAnchorMax({0.5f, 1.0f});
    toggleRect.setAnchoredPosition({200.0f, -420.0f});
    engine::ui::Text* caption = PopupBuilder::CaptionOf(toggle);
    // Moves the caption's left edge in by 40 to make room for the arrow icon on that side.
    engine::ui::ensureRect(caption->gameObject()).setOffsetMin({40.0f, 0.0f});
    panel->txtChangeTab = caption;
    engine::ui::Image* icon =
        engine::ui::createImage("RefreshIcon", &toggle->gameObject(),
                                ElementOptions::at({0.0f, 0.5f}, {34.0f, 0.0f}, {36, 36}), "Images/UI/arrow");
    icon->setRaycastTarget(false);
    panel->m_RefeshIcon = &icon->gameObject();
    PopupBuilder::OnClick(toggle, panel, &UILoadoutHero::OnClickChangeTab);

    // The two views share the room under the buttons.
    const auto view = [root](const char* name) {
        engine::GameObject* area = engine::ui::createElement(name, root, ElementOptions::stretch());
        // The top edge at -475 keeps the view below the button row, which sits at y -420 with
        // buttons 70 high. Both views get the same area, so only one of them may be active at a
        // time; showView sees to that.
        engine::ui::ensureRect(*area).setOffsetMax({0.0f, -475.0f});
        return area;
    };
    engine::GameObject* skills = view("SkillPanel");
    panel->m_SkillPanel = skills;
    panel->heroSkill = LoadoutHeroSkill::Create(skills);
    engine::GameObject* stats = view("StatPanel");
    panel->m_StatPanel = stats;
    // The leading :: picks the global view type. Inside this class the plain name is also the
    // method that fills in the hero's name, level and rarity.
    panel->heroStat = ::LoadoutHeroStat::Create(stats);
    // Matches the skill view that onEnable opens first.
    stats->setActive(false);
    return panel;
}

// Runs each time the tab becomes visible, so hero and gear changes made elsewhere are picked up.
// It goes back to the skill view whichever view was open before.
void UILoadoutHero::onEnable() {
    LoadAllEquippedEquipmentSlot();
    // Has to come before the figure, LoadoutHeroStat and LoadHeroSkill, which all work from
    // currentHero rather than asking the database again.
    currentHero = DBHelper::GetCurrentHero();
    showView(LoadoutHeroTab::Skill);
    if (AnimHeroUI* figure = animHeroUI.get(); figure != nullptr && currentHero)
        figure->ShowAnimHero(currentHero->m_NameCode, false);
    UpdateButton();
    LoadoutHeroStat();
    LoadHeroSkill();
    // Ends a turn left over from before the tab was hidden, so the icon does not go on turning
    // from a halfway angle.
    refreshAnimTween.kill(true);
    // The observer holds a handle instead of this, so a notification that arrives after the panel
    // is destroyed finds null and does nothing.
    const engine::Handle<UILoadoutHero> self(this);
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    // Remembered so that onDisable removes the observer from the very centre it was added to. The
    // handle also lets onDisable skip the removal when that centre is gone.
    bus_ = &bus;
    onHideChangeHero_ = bus.AddObserver(GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO,
                                        [self](const IngameNotificationCenter::Values* data) {
                                            if (UILoadoutHero* live = self.get())
                                                live->OnHidePopupChangeHero(data);
                                        });
}

void UILoadoutHero::onDisable() {
    if (IngameNotificationCenter* bus = bus_.get())
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO, onHideChangeHero_);
    // Cleared even when the bus is gone. Each onEnable registers anew, so every enable needs its
    // matching disable, or one event would be handled twice.
    onHideChangeHero_ = {};
}

// Reloads the four visible slots; helmet and boots are left out because Create hides them.
void UILoadoutHero::LoadAllEquippedEquipmentSlot() {
    for (const auto* slot : {&m_SlotWeapon, &m_SlotArmor, &m_SlotBelt, &m_SlotGloves})
        if (EquippedEquipmentSlotItem* live = slot->get()) live->LoadEquippedEquipment();
}

// Reloads a single slot after a change of that type of gear, leaving the others alone.
void UILoadoutHero::UpdateEquippedEquipmentSlot(EquipmentType type) {
    const engine::Handle<EquippedEquipmentSlotItem>* slot = nullptr;
    switch (type) {
        case EquipmentType::weapon:
            slot = &m_SlotWeapon;
            break;
        case EquipmentType::gloves:
            slot = &m_SlotGloves;
            break;
        case EquipmentType::armor:
            slot = &m_SlotArmor;
            break;
        case EquipmentType::belt:
            slot = &m_SlotBelt;
            break;
        // Helmet, boots and any further type have no visible slot here, so slot is never used
        // while null.
        default:
            return;
    }
    if (EquippedEquipmentSlotItem* live = slot->get()) live->LoadEquippedEquipment();
}

// The same hero level-up check feeds the dot of the Hero tab in UILoadout::CheckNoti. There it is
// joined with the gear check; here it stands alone, since the button leads only to the heroes.
void UILoadoutHero::UpdateButton() {
    if (engine::ui::Button* button = m_BtnChangeHero.get())
        MyUtils::ShowNoticeOnObject(&button->gameObject(), LoadoutDots::ShouldShowNotiLevelUpHero(),
                                    NoticeType::Notice);
}

void UILoadoutHero::LoadoutHeroStat() {
    // Without a current hero the labels and the rarity picture keep what they showed last.
    if (!currentHero) return;
    PopupBuilder::SetText(m_HeroName, currentHero->m_Name);
    PopupBuilder::SetText(m_HeroLevel, PrefixedText("LV ", std::to_string(currentHero->m_Level)));
    // The rarity goes from enum value to its name, and GetRarityLetter turns that name into the
    // sprite to show.
    if (engine::ui::Image* letter = m_HeroRarity.get())
        letter->setSprite(
            GameUtils::GetRarityLetter(EnumToString(currentHero->m_Rarity)).value_or(std::string()));
}

void UILoadoutHero::LoadHeroSkill() {
    LoadoutHeroSkill* view = heroSkill.get();
    if (view == nullptr) return;
    // Set before the two updates, so that they run with the new hero in place. An empty
    // currentHero is passed on too, unlike in LoadoutHeroStat.
    view->heroModel = currentHero;
    view->UpdateOwnedEffect();
    view->UpdateUniqueSkill();
}

// Reads the current hero again and refreshes its texts and skills. The figure, the gear slots, the
// button dot and the chosen view stay as they are.
void UILoadoutHero::UpdateHero() {
    currentHero = DBHelper::GetCurrentHero();
    LoadoutHeroStat();
    LoadHeroSkill();
}

// Only opens the popup. Its closing comes back through EVENT_HIDE_UI_CHANGE_HERO to
// OnHidePopupChangeHero.
void UILoadoutHero::OnClickChangeCharacter() {
    if (PopupChangeHero* popup = PopupChangeHero::getInstance()) popup->Show();
}

void UILoadoutHero::OnClickInventory() {
    if (SceneHome* home = SceneHome::Instance()) home->OnClickEquipment();
}

void UILoadoutHero::OnClickChangeTab() {
    showView(currentTab == LoadoutHeroTab::Skill ? LoadoutHeroTab::Stat : LoadoutHeroTab::Skill);
    engine::GameObject* icon = m_RefeshIcon.get();
    // Must come before the angle is read below: the running turn is brought to its end first. From
    // 0 a tap aims at -180; a second tap halfway would otherwise start from -90 and leave the icon
    // askew at -270 instead of -360.
    refreshAnimTween.kill(true);
    if (icon == nullptr) return;
    // Half a turn per tap, in real time: the header's double speed raises the time scale, and the
    // turn would otherwise run faster with it.
    refreshAnimTween =
        engine::DOLocalRotateZ(*icon, icon->transform().localRotationZ() - 180.0f, kTurnSeconds)
            .setIgnoreTimeScale();
}

// Only the dot is refreshed, since levelling up in the popup can settle it. Name, level and skills
// follow through UpdateHero.
void UILoadoutHero::OnHidePopupChangeHero(const IngameNotificationCenter::Values* /*data*/) {
    UpdateButton();
}

void UILoadoutHero::UpdateHeroSkill() {}

void UILoadoutHero::ShowNoti() {}

// The one place that changes the view: currentTab, the two panels and the caption are set
// together, so OnClickChangeTab can rely on currentTab to find the other view.
void UILoadoutHero::showView(LoadoutHeroTab tab) {
    currentTab = tab;
    showObject(m_SkillPanel, tab == LoadoutHeroTab::Skill);
    showObject(m_StatPanel, tab == LoadoutHeroTab::Stat);
    PopupBuilder::SetText(txtChangeTab, viewCaption(tab));
}

// ---- the container ----

UILoadout* UILoadout::Create() {
    // Returns the screen still inactive. The caller activates it, which runs awake and then
    // onEnable, where the first tab is opened.
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UILoadout", {.sortingOrder = 60});
    // Built hidden, so the container wakes with its parts in place.
    canvas->gameObject().setActive(false);
    auto* loadout = canvas->gameObject().addComponent<UILoadout>();
    engine::GameObject* body =
        engine::ui::createElement("Panel", &canvas->gameObject(), ElementOptions::stretch());
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*body);
    // Keeps the body between the home scene's bottom bar and header, so both stay visible and
    // tappable.
    rect.setOffsetMin({0.0f, HomeTemplate::kBottomBarHeight});
    rect.setOffsetMax({0.0f, -HomeTemplate::kHeaderHeight});
    // Opaque: the fight behind does not show through the screen.
    engine::ui::Image* bg = engine::ui::createImage("BG", body, ElementOptions::stretch());
    bg->setColor(Color::fromRgba8(36, 40, 64));

    const std::vector<std::string> titles = tabTitles();
    loadout->m_PanelHero = UILoadoutHero::Create(body);
    // Off in its own right, not just through the canvas: activating the screen does not wake the
    // hero tab, whose onEnable runs when ShowTab shows it.
    loadout->m_PanelHero->gameObject().setActive(false);
    loadout->m_PanelSkill = &UILoadoutSkill::Create(body, kStripHeight + 12)->gameObject();
    loadout->m_PanelMastery = &UILoadoutMastery::Create(body, kStripHeight + 12)->gameObject();
    loadout->m_PanelRelic = &UILoadoutRelic::Create(body, kStripHeight + 12)->gameObject();
    loadout->m_PanelTrait = &UILoadoutTrait::Create(body, kStripHeight + 12)->gameObject();
    // awake needs this handle to attach the click handlers, which is why the object may not be
    // activated earlier.
    loadout->m_TabController = loadoutTabStrip(body, titles);
    return loadout;
}

// Finds the screen through the home scene's panelLoadout, so there is no separate static pointer
// to keep up to date. Null when the scene, its panel or the component is absent.
UILoadout* UILoadout::Live() {
    SceneHome* home = SceneHome::Instance();
    engine::GameObject* panel = home != nullptr ? home->panelLoadout.get() : nullptr;
    return panel != nullptr ? panel->getComponent<UILoadout>() : nullptr;
}

UILoadoutHero* UILoadout::HeroPanel() {
    UILoadout* loadout = Live();
    return loadout != nullptr ? loadout->m_PanelHero.get() : nullptr;
}

// Connects the strip to this screen: taps on open tabs go to ShowTab, taps on locked ones to
// ShowTabLock. This has to precede InitTab in onEnable, so that the strip's first selection
// already finds its handlers.
void UILoadout::awake() {
    TabController* strip = m_TabController.get();
    if (strip == nullptr) return;
    const engine::Handle<UILoadout> self(this);
    strip->onClickTab = [self](int32_t index) {
        if (UILoadout* live = self.get()) live->ShowTab(index);
    };
    strip->onClickTabLock = [self](int32_t index) {
        if (UILoadout* live = self.get()) live->ShowTabLock(index);
    };
}

void UILoadout::onEnable() {
    // The flag is cleared only inside the strip check, so without a strip the setup is tried again
    // at the next enable.
    if (first_load) {
        if (TabController* strip = m_TabController.get()) {
            // No tab is open yet. With 0 here, ShowTab(0) would take the hero tab for the open one
            // and return without showing its panel.
            currentTab = -1;
            strip->InitTab(0);
            const std::array<engine::Handle<engine::GameObject>*, kTabCount> carriers = {
                &m_TabHero, &m_TabSkill, &m_TabMastery, &m_TabRelic, &m_TabTrait};
            // Bounded by both lists: a strip with fewer items leaves the remaining handles empty
            // instead of reading past the end.
            for (size_t i = 0; i < carriers.size() && i < strip->m_ListTabItem.size(); ++i)
                if (TabItem* tab = strip->m_ListTabItem[i].get()) *carriers[i] = &tab->gameObject();
            // Gives each name item a findable object name made of the prefix and its title, for
            // example "TabNameLoadoutHero" for "Hero".
            for (size_t i = 0; i < strip->m_ListTabNameItem.size() && i < strip->m_ListTitle.size(); ++i)
                if (TabNameItem* name = strip->m_ListTabNameItem[i].get())
                    name->gameObject().setName(PrefixedText("TabNameLoadout", strip->m_ListTitle[i]));
            engine::GameObject* hero = m_TabHero.get();
            heroTabNoti = hero != nullptr ? hero->findDescendant(MyUtils::kNoticeIconName) : nullptr;
            first_load = false;
        }
    }
    // Done on every enable, as features may have been unlocked and upgrades become possible while
    // the screen was closed. currentTab is kept, so the screen reopens on the tab it was left on.
    UpdateTab();
    // Also needed on the first enable: the tab handles are filled only after InitTab, so a
    // CheckNoti reached from within it would still have found them empty.
    CheckNoti();
}

// Panels in tab index order. The hero panel is held as a component, so its object is taken here,
// or null when it is gone.
std::array<engine::Handle<engine::GameObject>, UILoadout::kTabCount> UILoadout::panels() const {
    engine::GameObject* hero = m_PanelHero ? &m_PanelHero->gameObject() : nullptr;
    return {engine::Handle<engine::GameObject>(hero), m_PanelSkill, m_PanelMastery, m_PanelRelic,
            m_PanelTrait};
}

std::array<engine::Handle<engine::GameObject>, UILoadout::kTabCount> UILoadout::tabs() const {
    return {m_TabHero, m_TabSkill, m_TabMastery, m_TabRelic, m_TabTrait};
}

void UILoadout::ShowTab(int32_t index) {
    const TabController* strip = m_TabController.get();
    const size_t names = strip != nullptr ? strip->m_ListTabNameItem.size() : 0;
    // A tap on the open tab is ignored, so its panel is not hidden and shown again, which would
    // rerun its onDisable and onEnable.
    if (index == currentTab || index < 0 || static_cast<size_t>(index) >= names) return;
    const auto all = panels();
    // All panels are hidden before one is shown, so the old tab's onDisable runs before the new
    // tab's onEnable. It also settles whatever state the panels were created in.
    for (const auto& panel : all)
        showObject(panel, false);
    if (static_cast<size_t>(index) < all.size()) showObject(all[static_cast<size_t>(index)], true);
    // Set before CheckNoti, which leaves out the dot of the open tab. Going from 0 to 1, tab 0 may
    // show its dot again while that of tab 1 disappears.
    currentTab = index;
    CheckNoti();
}

namespace {

// Ties a tab index to the features behind its lock. Tab 0 has no row, so the hero tab is never
// locked.
struct TabLock {
    int32_t tab;
    // Decides whether the tab is open; UpdateTab and ShowTabLock both ask for this one.
    GameFeature unlockedBy;
    GameFeature requirement;  // the feature whose unlock requirement a tap on the lock shows
};
// The skill tab is the one row where the two differ: SummonSkill opens it, but a tap on its lock
// shows the requirement of Skill.
constexpr TabLock kTabLocks[] = {{1, GameFeature::SummonSkill, GameFeature::Skill},
                                 {2, GameFeature::Mastery, GameFeature::Mastery},
                                 {3, GameFeature::Relic, GameFeature::Relic},
                                 {4, GameFeature::Trait, GameFeature::Trait}};

}  // namespace

// Handles a tap on a locked tab by checking the feature afresh, because the lock on screen may be
// out of date. An index without a row does nothing.
void UILoadout::ShowTabLock(int32_t index) {
    for (const TabLock& lock : kTabLocks) {
        if (lock.tab != index) continue;
        if (!GameFeaturesUtils::IsUnlockedFeature(lock.unlockedBy)) {
            FeatureUnlockRequire::ShowGameFeatureUnlockRequire(lock.requirement);
            return;
        }
        // The feature opened since the locks were last set: they follow, and the tab opens.
        UpdateTab();
        // Goes through the strip instead of this class's own ShowTab, so that the strip's
        // selection is involved as well. The locks are updated first, so the strip no longer holds
        // the tab as locked.
        if (TabController* strip = m_TabController.get()) strip->ShowTab(index);
        return;
    }
}

// Sets each lock from the current feature state, in both directions. Rows beyond the strip's items
// are skipped.
void UILoadout::UpdateTab() {
    TabController* strip = m_TabController.get();
    if (strip == nullptr) return;
    for (const TabLock& lock : kTabLocks) {
        if (static_cast<size_t>(lock.tab) >= strip->m_ListTabItem.size()) continue;
        if (TabItem* tab = strip->m_ListTabItem[static_cast<size_t>(lock.tab)].get())
            tab->SetLock(!GameFeaturesUtils::IsUnlockedFeature(lock.unlockedBy));
    }
}

void UILoadout::CheckNoti() {
    // One entry per tab in index order. Mastery needs either kind to be upgradable and the feature
    // unlocked, so a locked tab does not call for attention; Trait has no dot.
    const bool dots[kTabCount] = {
        EquipmentUtils::ShouldShowNotiGear() || LoadoutDots::ShouldShowNotiLevelUpHero(),
        LoadoutDots::ShouldShowNotiSkill(),
        (MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common) ||
         MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion)) &&
            GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery),
        RelicUtils::ShouldShowNotiRelic(),
        false,
    };
    const auto carriers = tabs();
    // The open tab gets no dot even when its check holds. With the hero tab open and a level-up
    // possible, dots[0] is true but false is passed; the dot on the change button inside the tab
    // still points to it.
    for (int32_t i = 0; i < kTabCount; ++i)
        MyUtils::ShowNoticeOnObject(carriers[static_cast<size_t>(i)].get(), dots[i] && i != currentTab,
                                    NoticeType::Notice);
}
