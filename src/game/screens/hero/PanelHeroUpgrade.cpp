// The equipment scene's hero details and upgrade panels, with their layouts.
#include "game/screens/hero/PanelHeroUpgrade.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

namespace UI::Equipment {

namespace {

using engine::ui::ElementOptions;

// Lays out the two hero panels and passes hero data and clicks between them and their tabs. Each
// Create builds a tree of elements and stores handles to the widgets; the upgrade panel also
// builds both tabs and relays their results to its own callbacks. Open shows the panel and fills
// the details, while tab contents load through OnTabClick, reached from a tab press or from
// UpdateHero. The held hero, the shown flag and the current tab link these calls. Create leaves
// panelHeroDetails unset, and the details are filled only once it is linked.
engine::ui::Text* label(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                        engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, fontSize);
    text->setRaycastTarget(false);
    text->setColor(engine::Color::white());
    return text;
}

// Takes its name from MyUtils, the helpers CheckNotice uses to show a notice, so keep the two in
// step. It starts hidden, so no dot appears before a status has been checked.
void addNotice(engine::GameObject* button) {
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, button, ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {22.0f, 22.0f}));
    dot->setColor(engine::Color::fromRgba8(230, 50, 50));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
}

// Accepts any owner type with an OnTabClick(int32_t). The id must match the index that method
// tests: 0 for level up, 1 for evolve.
template <class C>
engine::ui::Button* tabButton(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                              const std::string& title, int32_t id, C* owner) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, at, {220.0f, 56.0f},
                                                             engine::Color::fromRgba8(90, 110, 170));
    auto* tab = button->gameObject().addComponent<ButtonTab>();
    tab->txtTitle = PopupBuilder::CaptionOf(button);
    tab->SetValue(title, id);
    // Captures a handle, so a click that arrives after the owner is gone is dropped.
    const engine::Handle<C> self(owner);
    tab->ClickTab = [self](int32_t index) {
        if (C* live = self.get()) live->OnTabClick(index);
    };
    return button;
}

// The component sits on the slider's back object and borrows its parts. The text has the same 360
// by 30 size as the bar, so the figures lie across it.
FillBar* fillBar(engine::GameObject* parent, engine::Vec2 at) {
    const ProgressSlider built =
        ProgressSlider::Build("FillBar", parent, at, {360.0f, 30.0f}, engine::Color::fromRgba8(30, 34, 50),
                              engine::Color::fromRgba8(80, 170, 255));
    auto* bar = built.back->gameObject().addComponent<FillBar>();
    bar->slider = built.slider;
    bar->imgBar = built.fill;
    bar->displayText = label("TxtValue", &built.back->gameObject(), {0.0f, 0.0f}, {360.0f, 30.0f}, 18.0f);
    return bar;
}

// The component and its image share one object, and imgHero points back at that image. No sprite
// is chosen here.
IconShard* iconShard(engine::GameObject* parent, engine::Vec2 at) {
    engine::ui::Image* avatar =
        engine::ui::createImage("IconShard", parent, ElementOptions::at({0.5f, 0.5f}, at, {56, 56}));
    avatar->setRaycastTarget(false);
    auto* icon = avatar->gameObject().addComponent<IconShard>();
    icon->imgHero = avatar;
    return icon;
}

// Leaves the stat row holder empty and only prepares its column. The bar, the shard count and the
// buttons sit near the bottom edge, at offsets measured from the tab's centre.
HeroUpgradeInfo* buildUpgradeTab(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "HeroUpgradeInfo", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {520, 760}));
    auto* tab = root->addComponent<HeroUpgradeInfo>();
    engine::GameObject* rows = engine::ui::createElement(
        "ListUpgradeStatHolder", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -220.0f}, {480, 420}));
    auto* column = rows->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(6.0f);
    // Rows keep their own height instead of being stretched to share out the whole holder.
    column->setChildForceExpandHeight(false);
    tab->listUpgradeStatHolder = rows;
    tab->fillBar = fillBar(root, {20.0f, -255.0f});
    engine::ui::Image* element = engine::ui::createImage(
        "ImgElement", root, ElementOptions::at({0.5f, 0.5f}, {-205.0f, -255.0f}, {36, 36}));
    element->setRaycastTarget(false);
    tab->imgElement = element;
    tab->txtRainbowElement = label("TxtRainbowElement", root, {0.0f, -290.0f}, {400.0f, 26.0f}, 18.0f);
    tab->iconShard = iconShard(root, {-120.0f, -200.0f});
    tab->shardCount = label("ShardCount", root, {20.0f, -200.0f}, {200.0f, 30.0f}, 22.0f);
    const engine::Color green = engine::Color::fromRgba8(74, 168, 84);
    engine::ui::Button* upgrade =
        PopupBuilder::CaptionButton("BtnUpgrade", root, {0.0f, -330.0f}, {220, 72}, green);
    PopupBuilder::CaptionOf(upgrade)->setText(
        LanguageUtils::GetLocalizeString("level_up", "Level Up", LanguageCategory::Hero));
    addNotice(&upgrade->gameObject());
    PopupBuilder::OnClick(upgrade, tab, &HeroUpgradeInfo::ClickLevelUp);
    tab->btnUpgrade = upgrade;
    // Has the same position and size as the upgrade button, so only one of the two should be
    // active at a time. Upgrade is the one visible at first.
    engine::ui::Button* unlock =
        PopupBuilder::CaptionButton("BtnUnlock", root, {0.0f, -330.0f}, {220, 72}, green);
    PopupBuilder::CaptionOf(unlock)->setText(
        LanguageUtils::GetLocalizeString("unlock", "Unlock", LanguageCategory::Hero));
    PopupBuilder::OnClick(unlock, tab, &HeroUpgradeInfo::ClickUnlock);
    tab->btnUnlock = unlock;
    unlock->gameObject().setActive(false);
    return tab;
}

// The frame, the shard icon and count, and the main button use the same positions and sizes as in
// the level-up tab, so they stay put when the player switches tabs.
HeroEvolveInfo* buildEvolveTab(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "HeroEvolveInfo", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {520, 760}));
    auto* tab = root->addComponent<HeroEvolveInfo>();
    engine::GameObject* rows = engine::ui::createElement(
        "ListUpgradeStatHolder", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -200.0f}, {480, 380}));
    auto* column = rows->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(8.0f);
    column->setChildForceExpandHeight(false);
    tab->listUpgradeStatHolder = rows;
    tab->iconShard = iconShard(root, {-120.0f, -200.0f});
    tab->shardCount = label("ShardCount", root, {20.0f, -200.0f}, {200.0f, 30.0f}, 22.0f);
    // The lock stands to the right of the shard count and starts active, unlike the notice dots.
    engine::ui::Image* lock = engine::ui::createImage(
        "IconLock", root, ElementOptions::at({0.5f, 0.5f}, {150.0f, -200.0f}, {32, 32}));
    lock->setColor(engine::Color::fromRgba8(150, 150, 160));
    lock->setRaycastTarget(false);
    tab->iconLock = &lock->gameObject();
    engine::ui::Button* evolve = PopupBuilder::CaptionButton("BtnEvolve", root, {0.0f, -330.0f}, {220, 72},
                                                             engine::Color::fromRgba8(214, 170, 48));
    PopupBuilder::CaptionOf(evolve)->setText(
        LanguageUtils::GetLocalizeString("evolve", "Evolve", LanguageCategory::Hero));
    addNotice(&evolve->gameObject());
    PopupBuilder::OnClick(evolve, tab, &HeroEvolveInfo::ClickEvolve);
    // Kept as the whole object, where the level-up tab keeps the Button itself.
    tab->btnEvolve = &evolve->gameObject();
    return tab;
}

// A level 12 hero with game data at level 30 reads "Lv. 12/30". Without game data the second
// number is 0.
std::string levelOf(const HeroModel& hero) {
    const auto gameData = DBHelper::GetGameData();
    std::string text = "Lv. ";
    text += std::to_string(hero.m_Level);
    text += "/";
    text += std::to_string(gameData ? gameData->level : 0);
    return text;
}

// Rounds down, so the text never overstates a stat: 152.9 reads "152". The integer cast keeps
// std::to_string from printing decimals.
std::string whole(double value) {
    return std::to_string(static_cast<int64_t>(std::floor(value)));
}

}  // namespace

// The panel's object is left active; Open and Hide switch it later. The texts SetHero writes are
// kept as handles, while the fixed ATK and HP captions are not.
PanelHeroDetails* PanelHeroDetails::Create(engine::GameObject* parent) {
    engine::ui::Image* back = engine::ui::createImage(
        "PanelHeroDetails", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, -120.0f}, {560.0f, 260.0f}));
    back->setColor(engine::Color::fromRgba8(50, 56, 84));
    auto* panel = back->gameObject().addComponent<PanelHeroDetails>();
    engine::GameObject* body = &back->gameObject();
    panel->txtHeroName = label("TxtHeroName", body, {0.0f, 90.0f}, {500.0f, 44.0f}, 32.0f);
    panel->txtLevel = label("TxtLevel", body, {0.0f, 45.0f}, {300.0f, 32.0f}, 24.0f);
    // Wide enough for five stars. Stars are centred and not spread out, so a shorter row gathers
    // in the middle.
    engine::GameObject* stars = engine::ui::createElement(
        "HeroStar", body,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, 10.0f}, {5 * Star::kStarSize, Star::kStarSize}));
    auto* starRow = stars->addComponent<engine::ui::HorizontalLayoutGroup>();
    starRow->setChildForceExpandWidth(false);
    starRow->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    panel->heroStar = stars->addComponent<Star>();
    engine::ui::Image* element = engine::ui::createImage(
        "ImgElement", body, ElementOptions::at({0.5f, 0.5f}, {-220.0f, 90.0f}, {40, 40}));
    element->setRaycastTarget(false);
    panel->imgElement = element;
    label("LblDmg", body, {-130.0f, -40.0f}, {160.0f, 30.0f}, 20.0f)->setText("ATK");
    panel->txtDmg = label("TxtDmg", body, {-130.0f, -75.0f}, {200.0f, 36.0f}, 28.0f);
    label("LblHp", body, {130.0f, -40.0f}, {160.0f, 30.0f}, 20.0f)->setText("HP");
    panel->txtHp = label("TxtHp", body, {130.0f, -75.0f}, {200.0f, 36.0f}, 28.0f);
    return panel;
}

// A null hero leaves the previous texts in place. Name and level come from the model given, damage
// and health from its computed stats.
void PanelHeroDetails::SetHero(const std::shared_ptr<HeroModel>& heroModel) {
    if (!heroModel) return;
    // Must stay in scope as long as hero is used, since hero refers to the object it owns. When
    // CalcStats returns null, the figures stored in the given model are shown instead.
    const std::shared_ptr<HeroModel> computed = heroModel->CalcStats();
    const HeroModel& hero = computed ? *computed : *heroModel;
    PopupBuilder::SetText(txtHeroName, heroModel->m_Name);
    PopupBuilder::SetText(txtLevel, levelOf(*heroModel));
    PopupBuilder::SetText(txtDmg, whole(hero.m_Dmg));
    PopupBuilder::SetText(txtHp, whole(hero.m_HP));
}

// Everything ends up inactive: both tabs and the panel itself. Open activates just the panel, so
// OnTabClick has to run before any tab content is visible.
PanelHeroUpgrade* PanelHeroUpgrade::Create(engine::GameObject* parent) {
    engine::ui::Image* back = engine::ui::createImage(
        "PanelHeroUpgrade", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {560.0f, 880.0f}));
    back->setColor(engine::Color::fromRgba8(50, 56, 84));
    engine::GameObject* body = &back->gameObject();
    auto* panel = body->addComponent<PanelHeroUpgrade>();
    engine::ui::Button* levelUp =
        tabButton("TabLevelUp", body, {-120.0f, 395.0f},
                  LanguageUtils::GetLocalizeString("level_up", "Level Up", LanguageCategory::Hero), 0, panel);
    addNotice(&levelUp->gameObject());
    // Fetched from the button's object because tabButton returns the Button, while OnTabClick
    // needs the ButtonTab to mark the selection.
    panel->m_TabLevelUp = levelUp->gameObject().getComponent<ButtonTab>();
    engine::ui::Button* evolve =
        tabButton("TabEvolve", body, {120.0f, 395.0f},
                  LanguageUtils::GetLocalizeString("evolve", "Evolve", LanguageCategory::Hero), 1, panel);
    panel->m_TabEvolve = evolve->gameObject().getComponent<ButtonTab>();
    panel->heroUpgradeInfo = buildUpgradeTab(body);
    panel->heroEvolveInfo = buildEvolveTab(body);
    // The tabs report to the panel from the start, before the panel has ever been shown.
    const engine::Handle<PanelHeroUpgrade> self(panel);
    panel->heroUpgradeInfo->m_OnHeroUpgrade = [self] {
        if (PanelHeroUpgrade* live = self.get()) live->OnHeroUpgrade();
    };
    panel->heroEvolveInfo->m_OnHeroEvolve = [self] {
        if (PanelHeroUpgrade* live = self.get()) live->OnHeroEvolve();
    };
    // Hidden only after the wiring above, so both tabs can already report when they are first
    // shown.
    panel->heroUpgradeInfo->gameObject().setActive(false);
    panel->heroEvolveInfo->gameObject().setActive(false);
    body->setActive(false);
    return panel;
}

// Reads the callback at the moment of the call, so the owner may set or replace m_OnHeroUpgrade
// after Create. With none set, nothing happens.
void PanelHeroUpgrade::OnHeroUpgrade() {
    if (m_OnHeroUpgrade) m_OnHeroUpgrade();
}

// The evolve counterpart, with the same late lookup of its callback.
void PanelHeroUpgrade::OnHeroEvolve() {
    if (m_OnHeroEvolve) m_OnHeroEvolve();
}

// Sets isShow, without which UpdateHero ignores its calls. The hero is stored before CheckNotice,
// which reads it from the field, and currentTab keeps its earlier value.
void PanelHeroUpgrade::Open(const std::shared_ptr<HeroModel>& heroModel) {
    gameObject().setActive(true);
    _heroModel = heroModel;
    isShow = true;
    if (PanelHeroDetails* details = panelHeroDetails.get()) details->SetHero(heroModel);
    CheckNotice();
}

// Keeps the hero and the current tab, so an UpdateHero after the next Open returns to the tab used
// last.
void PanelHeroUpgrade::Hide() {
    gameObject().setActive(false);
    isShow = false;
}

// A hidden panel ignores the call and keeps its old hero, so Open has to come first. The new hero
// must be stored before OnTabClick, which loads the tab from the field and not from an argument.
void PanelHeroUpgrade::UpdateHero(const std::shared_ptr<HeroModel>& heroModel) {
    if (!isShow) return;
    _heroModel = heroModel;
    if (PanelHeroDetails* details = panelHeroDetails.get()) details->SetHero(heroModel);
    OnTabClick(currentTab);
    CheckNotice();
}

// Serves both as the click handler and as the reload step of UpdateHero, so choosing the current
// tab again loads it again. An index other than 0 or 1 hides both tabs and deselects both buttons.
void PanelHeroUpgrade::OnTabClick(int32_t tabIndex) {
    currentTab = tabIndex;
    HeroUpgradeInfo* levelUp = heroUpgradeInfo.get();
    HeroEvolveInfo* evolve = heroEvolveInfo.get();
    if (levelUp != nullptr) levelUp->gameObject().setActive(tabIndex == 0);
    if (evolve != nullptr) evolve->gameObject().setActive(tabIndex == 1);
    if (ButtonTab* tab = m_TabLevelUp.get()) tab->SetSelected(tabIndex == 0);
    if (ButtonTab* tab = m_TabEvolve.get()) tab->SetSelected(tabIndex == 1);
    // With no hero yet, the tabs still switch and highlight, but nothing is loaded into them.
    if (!_heroModel) return;
    if (tabIndex == 0 && levelUp != nullptr) levelUp->LoadData(_heroModel);
    if (tabIndex == 1 && evolve != nullptr) evolve->LoadData(_heroModel);
}

// Acts on the tab button at the top, not on the dot of the upgrade button inside the tab. With no
// hero held, the notice stays as it was.
void PanelHeroUpgrade::CheckNotice() {
    ButtonTab* tab = m_TabLevelUp.get();
    if (tab == nullptr || !_heroModel) return;
    MyUtils::ShowNoticeOnObject(
        &tab->gameObject(), OfflineLogic::CheckLevelUpStatus(*_heroModel)->can_upgrade, NoticeType::Notice);
}

}  // namespace UI::Equipment
