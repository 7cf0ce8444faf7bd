// The home interface's objects.
#include "game/home/HomeTemplate.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBattle.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/equipment/UIEquipment.h"
#include "game/screens/loadout/UIPet.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "game/screens/shop/FloatingOffer.h"
#include "game/screens/shop/UIShop.h"
#include "game/shop/OfferMgr.h"
#include "game/startup/AppVersionLabel.h"
#include "game/ui/BackButton.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupBuilder.h"

namespace HomeTemplate {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Over the fight's screen layer (50) and the gold stat panel (60), under the effects layer and every popup.
constexpr int32_t kPanelOrder = 62;
// Two above the panels, so the tabs stay visible and can be tapped while a sub-screen is open.
constexpr int32_t kBarOrder = 64;
// The equipment screen covers the bottom bar too; the header and every popup stay over it.
constexpr int32_t kEquipmentOrder = 66;
// Width of the canvases in their own units. The bottom bar divides it among the tabs.
constexpr float kWidth = 640.0f;
// The hero offer's button drifts through the sky of the fight, between the feature columns of both edges
// (the right edge has three, the left two) and above the stage title: its right end (from the top right
// corner, to the button's top right) and how far it goes left.
constexpr engine::Vec2 kFloatingOfferRight{-224.0f, -240.0f};
// The left end is -224 - 200 = -424 from the right edge. On the 640-unit screen the button's right
// side thus moves between x 416 and x 216.
constexpr float kFloatingOfferDrift = 200.0f;

// The tab's picture is its feature's icon.
constexpr const char* kFeatureIconFolder = "Images/GameFeatureIcon/icFeature_";
constexpr const char* kLockSprite = "Images/UI/World/icon_lock";
// The "Online only" band over a feature button's picture: its two lines.
constexpr float kOnlineBandTop = 7.0f;
// With the top offset of 7, the band covers the strip from 7 to 35 units below the button's top
// edge.
constexpr float kOnlineBandHeight = 28.0f;

// One row of the bottom bar. The picture and the requirement are separate because they can differ:
// the Castle tab shows the Castle icon, but its lock names Graveyard. The caption is also the text
// passed to the localization lookup.
struct Tab {
    const char* name;
    const char* caption;
    GameFeature feature;      // the tab's picture
    GameFeature requirement;  // what a tap on the lock names: the feature whose unlock opens the tab
};
// The rows run from left to right on the bar, and buildBottomBar hands the buttons to SceneHome by
// index. Moving a row means changing those assignments too, or a member such as m_BtnPet would
// hold another tab's button.
constexpr std::array<Tab, 5> kTabs = {{
    {"BtnLoadout", "Loadout", GameFeature::Loadout, GameFeature::SummonGear},
    {"BtnPet", "Pets", GameFeature::Pet, GameFeature::SummonPet},
    {"BtnDungeon", "Dungeon", GameFeature::Dungeon, GameFeature::Dungeon},
    {"BtnCastle", "Castle", GameFeature::Castle, GameFeature::Graveyard},
    {"BtnShop", "Shop", GameFeature::Shop, GameFeature::Shop},
}};

// The text stretches over its parent, so the parent decides the box it is centred in. It is no
// raycast target, which lets a tap on the letters reach the button below.
engine::ui::Text* caption(const std::string& name, engine::GameObject* parent, const std::string& text,
                          float size) {
    engine::ui::Text* label = engine::ui::createText(name, parent, text, ElementOptions::stretch());
    label->setFontSize(size);
    label->setColor(Color::white());
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setRaycastTarget(false);
    return label;
}

// Builds a tab from the bottom layer up: face, icon, caption, then the close mark and the lock as
// buttons of their own. The two overlays cover the whole tab, so while one of them is active it
// gets the tap in place of the tab's own button. With a tab width of 128 the button is 122 wide
// and 72 high.
ButtonBottomHome* buildTabButton(engine::GameObject* bar, const Tab& tab, float x, float width) {
    engine::ui::Button* button = engine::ui::createButton(
        tab.name, bar, ElementOptions::at({0.0f, 0.5f}, {x, 0.0f}, {width - 6.0f, kBottomBarHeight - 12.0f}));
    auto* face = button->gameObject().getComponent<engine::ui::Image>();
    // The button's own image is turned fully transparent, and btnBG below draws the visible face
    // in its place.
    if (face != nullptr) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* item = button->gameObject().addComponent<ButtonBottomHome>();
    // This is the feature that opens the tab, not the one whose icon it shows; the icon further
    // down uses tab.feature.
    item->gameFeature = tab.requirement;

    item->btnBG = engine::ui::createImage("btnBG", &button->gameObject(), ElementOptions::stretch(),
                                          PopupBuilder::kBoxSprite);
    item->btnBG->setType(engine::ui::Image::Type::Sliced);
    item->btnBG->setColor(Color::fromRgba8(58, 66, 100));
    // The face and the icon decline raycasts so that a tap on them counts as a tap on the button.
    item->btnBG->setRaycastTarget(false);
    item->icon = engine::ui::createImage("icon", &button->gameObject(),
                                         ElementOptions::at({0.5f, 1.0f}, {0.0f, -4.0f}, {24.0f, 24.0f}),
                                         std::string(kFeatureIconFolder) + EnumToString(tab.feature));
    item->icon->setRaycastTarget(false);
    engine::GameObject* label =
        engine::ui::createElement("Text", &button->gameObject(),
                                  ElementOptions::at({0.5f, 0.0f}, {0.0f, 14.0f}, {width - 8.0f, 26.0f}));
    caption("Caption", label, LanguageUtils::GetLocalizeShort(tab.caption, LanguageCategory::Default), 20.0f);

    // The close mark: a button of its own over the selected tab, bound to the back key.
    engine::ui::Button* close =
        engine::ui::createButton("btnX", &button->gameObject(), ElementOptions::stretch());
    // The item keeps the close button's own image, so whoever activates that image's object also
    // brings up the button that takes the tap.
    item->btnX = close->gameObject().getComponent<engine::ui::Image>();
    item->btnX->setSprite(PopupBuilder::kBoxSprite);
    item->btnX->setType(engine::ui::Image::Type::Sliced);
    item->btnX->setColor(Color::fromRgba8(196, 72, 60));
    caption("Text", &close->gameObject(), "X", 40.0f);
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(close, item, &ButtonBottomHome::OnClickClose);
    // Hidden only after it is fully wired. A new tab thus starts unselected, and showing the mark
    // later needs no more setup.
    close->gameObject().setActive(false);

    // The lock lies over the button and takes its taps, so a locked tab never opens. It dims the tab and
    // puts a padlock on the icon; the caption stays readable under it.
    engine::ui::Button* lock =
        engine::ui::createButton("m_ImgLock", &button->gameObject(), ElementOptions::stretch());
    // As with btnX, this is the lock button's own image: the dimming and the catching of taps
    // switch on and off together.
    item->m_ImgLock = lock->gameObject().getComponent<engine::ui::Image>();
    item->m_ImgLock->setSprite(PopupBuilder::kBoxSprite);
    item->m_ImgLock->setType(engine::ui::Image::Type::Sliced);
    item->m_ImgLock->setColor(Color::fromRgba8(12, 12, 20, 120));
    engine::ui::Image* padlock =
        engine::ui::createImage("IconLock", &lock->gameObject(),
                                ElementOptions::at({0.5f, 1.0f}, {0.0f, -2.0f}, {30.0f, 30.0f}), kLockSprite);
    padlock->setPreserveAspect(true);
    // A tap on the padlock has to reach the lock button around it, which names the requirement.
    padlock->setRaycastTarget(false);
    PopupBuilder::OnClick(lock, item, &ButtonBottomHome::OnClickLock);
    // A new tab starts without its lock, so it counts as open until the lock's object is
    // activated.
    lock->gameObject().setActive(false);

    PopupBuilder::OnClick(button, item, &ButtonBottomHome::OnClick);
    return item;
}

// Builds the bar with its tabs and the blocker, and stores the buttons and the blocker on home.
// The bar itself is returned for Build to store.
UIBottomHome* buildBottomBar(SceneHome& home) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIBottomHome", {.sortingOrder = kBarOrder});
    engine::GameObject* bar = engine::ui::createElement("PanelBottom", &canvas->gameObject());
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*bar);
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full width. With
    // the pivot on that edge, the height of 84 grows upwards from the screen's bottom.
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({1.0f, 0.0f});
    rect.setPivot({0.5f, 0.0f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    rect.setSizeDelta({0.0f, kBottomBarHeight});
    engine::ui::Image* bg = engine::ui::createImage("BG", bar, ElementOptions::stretch());
    bg->setColor(Color::fromRgba8(20, 22, 36, 240));
    auto* bottom = bar->addComponent<UIBottomHome>();
    bottom->sceneHome = &home;
    // 640 / 5 = 128 units for each tab. A sixth row in kTabs would narrow all the tabs without a
    // change here.
    const float width = kWidth / static_cast<float>(kTabs.size());
    // The tabs are placed at x 3, 131, 259, 387 and 515. Each is 6 units narrower than its
    // 128-unit share, which leaves a gap of 6 between neighbours.
    for (size_t i = 0; i < kTabs.size(); ++i)
        bottom->listBtn.emplace_back(
            buildTabButton(bar, kTabs[i], width * static_cast<float>(i) + 3.0f, width));
    // These refer to the same buttons as listBtn, matched by the row order of kTabs.
    home.m_BtnLoadout = bottom->listBtn[0];
    home.m_BtnPet = bottom->listBtn[1];
    home.m_BtnDungeon = bottom->listBtn[2];
    home.m_BtnCastle = bottom->listBtn[3];
    home.m_BtnShop = bottom->listBtn[4];

    // Laid over the bar while a flow must keep the player from switching tabs.
    engine::ui::Image* blocker = engine::ui::createImage("btnDisableTab", bar, ElementOptions::stretch());
    // Unlike the decorative images, the blocker is not taken out of raycasts, since it works by
    // catching the taps. It is created after the tabs so that it lies over them.
    blocker->setColor(Color::fromRgba8(0, 0, 0, 96));
    // Off by default; a flow activates the object through home.btnDisableTab and has to deactivate
    // it again to give the tabs back.
    blocker->gameObject().setActive(false);
    home.btnDisableTab = &blocker->gameObject();
    return bottom;
}

// Builds the canvas that also becomes the parent of the tester buttons, the notices and the
// offers. It does not know the home screen, so the start button gets its click handler in Build.
UIBattle* buildBattlePanel() {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIBattle", {.sortingOrder = kPanelOrder});
    engine::GameObject* root = &canvas->gameObject();
    auto* battle = root->addComponent<UIBattle>();
    battle->btnStart = PopupBuilder::CaptionButton("BtnStart", root, {0.0f, 0.0f}, {150.0f, 64.0f},
                                                   Color::fromRgba8(74, 168, 84));
    engine::ui::RectTransform& start = engine::ui::ensureRect(battle->btnStart->gameObject());
    // CaptionButton placed the button with a zero offset; it is now pinned by its top right
    // corner, 16 in from the right edge and 108 down. That is 12 below the 96-unit header.
    start.setAnchorMin({1.0f, 1.0f});
    start.setAnchorMax({1.0f, 1.0f});
    start.setPivot({1.0f, 1.0f});
    start.setAnchoredPosition({-16.0f, -108.0f});
    // The crossed swords before the caption.
    engine::ui::Image* swords = engine::ui::createImage(
        "Icon", &battle->btnStart->gameObject(),
        ElementOptions::at({0.0f, 0.5f}, {8.0f, 0.0f}, {44.0f, 44.0f}), "Images/UI/HomeButton/start");
    swords->setPreserveAspect(true);
    swords->setRaycastTarget(false);
    engine::ui::Text* startCaption = PopupBuilder::CaptionOf(battle->btnStart.get());
    startCaption->setText(LanguageUtils::GetLocalizeString("start", "Start", LanguageCategory::Default));
    // The swords take the first 8 + 44 = 52 units of the button, so the caption's left edge moves
    // in by the same amount. A change to the icon's place or size needs this number changed too.
    engine::ui::ensureRect(startCaption->gameObject()).setOffsetMin({52.0f, 0.0f});

    engine::ui::Text* build =
        engine::ui::createText("AppVersionLabel", root, "",
                               ElementOptions::at({0.5f, 0.0f}, {0.0f, kBuildLabelCentre}, {620.0f, 22.0f}));
    build->setFontSize(16.0f);
    build->setColor(Color::fromRgba8(220, 220, 220));
    build->setAlignment(engine::ui::Alignment::MiddleCenter);
    build->setRaycastTarget(false);
    // The label is created with empty text; the component on the same object is handed the Text it
    // works on.
    build->gameObject().addComponent<AppVersionLabel>()->text = build;
    return battle;
}

// The tester controls, down the right edge under the start button; laid out for testers only.
void buildTesterButtons(SceneHome& home) {
    // Other players get no objects at all, not hidden ones, so nothing else may count on these
    // buttons being there.
    if (!GameUtils::IsTester()) return;
    // panelBattle has to be set already, which is why Build makes the battle panel first.
    engine::GameObject* root = &home.panelBattle->gameObject();
    const engine::Handle<SceneHome> self(&home);
    // Pairs a button with the SceneHome method it runs, so that one loop can build and wire them.
    struct Control {
        const char* name;
        const char* caption;
        void (SceneHome::*click)();
    };
    const Control controls[] = {{"BtnTest1", "Test box", &SceneHome::ClickTest1},
                                {"BtnTest", "Test log", &SceneHome::ClickTest}};
    // The start button ends at 108 + 64 = 172 below the top, so the first tester button begins 12
    // lower, at 184. Each next one is 52 lower, its height of 44 plus a gap of 8; the second
    // begins at 236.
    float top = -184.0f;
    for (const Control& control : controls) {
        engine::ui::Button* button = PopupBuilder::CaptionButton(
            control.name, root, {0.0f, 0.0f}, {120.0f, 44.0f}, Color::fromRgba8(120, 90, 160));
        engine::ui::RectTransform& rect = engine::ui::ensureRect(button->gameObject());
        rect.setAnchorMin({1.0f, 1.0f});
        rect.setAnchorMax({1.0f, 1.0f});
        rect.setPivot({1.0f, 1.0f});
        rect.setAnchoredPosition({-16.0f, top});
        PopupBuilder::CaptionOf(button)->setText(control.caption);
        // The method pointer is copied into the listener because the controls array is gone once
        // this function returns. The home screen is looked up through its handle at each click.
        button->onClick().addListener([self, click = control.click] {
            if (SceneHome* live = self.get()) (live->*click)();
        });
        top -= 52.0f;
    }
}

// Moves widgets that were built elsewhere and are already set on home. Each one is optional: a
// missing widget is passed over and the others are still placed.
void placeFightWidgets(SceneHome& home) {
    if (SkillController* skills = home.skillController.get())
        engine::ui::ensureRect(skills->gameObject()).setAnchoredPosition({0.0f, kSkillBarCentre});
    if (MainUpgradeController* upgrade = home.mainUpgradeController.get())
        if (engine::GameObject* area = upgrade->gameObject().findDescendant("PanelUpgrade")) {
            engine::ui::RectTransform& rect = engine::ui::ensureRect(*area);
            // Only the lower edge moves, to 276; the left offset is written back as it was and the
            // upper edge stays. The panel becomes shorter or taller and does not shift as a whole.
            rect.setOffsetMin({rect.offsetMin().x, kGoldPanelBottom});
        }
    // The quest line sits under the header now that the loadout panel shows on its tab only.
    if (engine::GameObject* quests = home.uiQuestQueueHolder.get())
        engine::ui::ensureRect(*quests).setAnchoredPosition({170.0f, -150.0f});
}

// The live-feature buttons the notices built, each to its click handler.
void wireFeatureButtons(SceneHome& home, HomeNotices& notices) {
    const engine::Handle<SceneHome> self(&home);
    // Attaches one SceneHome method to one notice button. A handle with no object, or an object
    // without a Button, is skipped, so a notice that was not built needs no special case here.
    const auto wire = [&self](const engine::Handle<engine::GameObject>& object,
                              void (SceneHome::*handler)()) {
        engine::GameObject* live = object.get();
        auto* button = live != nullptr ? live->getComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr) return;
        // The handle is copied into the listener; the reference held by the outer lambda is good
        // only while this function runs.
        button->onClick().addListener([self, handler] {
            if (SceneHome* scene = self.get()) (scene->*handler)();
        });
    };
    wire(notices.btnQuest, &SceneHome::OnClickDailyQuest);
    wire(notices.btnPatrol, &SceneHome::OnClickPatrol);
    wire(notices.btnBeginnerChallenge, &SceneHome::OnClickBeginerChallenge);
    wire(notices.btnFavour, &SceneHome::OnClickOpenFavour);
    wire(notices.btnSpecialEvent, &SceneHome::OnClickSpecialEvent);
    wire(notices.btnBattlePass, &SceneHome::ClickBattlePass);
    wire(notices._BtnSeasonEvent, &SceneHome::OnclickSeasonEventBtn);
    wire(notices.btnPiggyBank, &SceneHome::OnClickPiggyBank);
    wire(notices.btnGrowthFund, &SceneHome::OnClickGrowthFund);
    wire(notices.btnDailyReward, &SceneHome::OnClickDailyReward);
    wire(notices.btnDailyEvent, &SceneHome::OnClickDailyEvent);
    wire(notices.btnAdRewads, &SceneHome::OnClickAdRewards);
    wire(notices.btnRemoveAds, &SceneHome::OnClickRemoveAds);
    wire(notices.btnSeasonEventOffer, &SceneHome::OnClickSeasonEventOffer);
    wire(notices.btnGiftCode, &SceneHome::ShowPopupGiftCode);
    wire(notices.btnAdsRuby, &SceneHome::ShowPopupRubyAds);
    wire(notices.btnMail, &SceneHome::ClickMail);
    // The hero offer stands apart because its click goes to HomeNotices, with the offer's name,
    // and not to SceneHome. Its listener therefore holds a handle to the notices.
    if (engine::GameObject* offer = notices.btnHomeOffer.get())
        if (auto* button = offer->getComponent<engine::ui::Button>()) {
            const engine::Handle<HomeNotices> owner(&notices);
            button->onClick().addListener([owner] {
                if (HomeNotices* live = owner.get())
                    live->ShowHomeOffer(std::string(HomeNotices::kHomeOfferName));
            });
        }
}

// The buttons of the features on the server's clock carry their "Online only" band while it cannot be had.
// The band lies over the button's picture, so the caption under it stays readable.
void markServerClockButtons(HomeNotices& notices) {
    using Need = OnlineOnlyCaption::Need;
    // Attaches the caption and then lays its band across the top of the button. Without a caption
    // or a band, nothing is placed.
    const auto mark = [](const engine::Handle<engine::GameObject>& button, Need need) {
        OnlineOnlyCaption* caption = OnlineOnlyCaption::Attach(button.get(), need, kOnlineBandHeight);
        engine::GameObject* band = caption != nullptr ? caption->m_Band.get() : nullptr;
        if (band == nullptr) return;
        engine::ui::RectTransform& rect = engine::ui::ensureRect(*band);
        // Anchored to both top corners, the band follows the button's width. The pivot on its top
        // edge makes the negative offset a distance of 7 down from the button's top.
        rect.setAnchorMin({0.0f, 1.0f});
        rect.setAnchorMax({1.0f, 1.0f});
        rect.setPivot({0.5f, 1.0f});
        rect.setAnchoredPosition({0.0f, -kOnlineBandTop});
    };
    // The season event and its offer carry the same need, FreshServerTime; the beginner challenge
    // and the special event ask for SyncedClock.
    mark(notices.btnBeginnerChallenge, Need::SyncedClock);
    mark(notices.btnSpecialEvent, Need::SyncedClock);
    mark(notices._BtnSeasonEvent, Need::FreshServerTime);
    mark(notices.btnSeasonEventOffer, Need::FreshServerTime);
}

// The hero offer's button leaves its slot for the drift lane, where it drifts while it shows.
void placeFloatingOffer(HomeNotices& notices) {
    // All the checks come before the first change, so a button that lacks its Button component or
    // its parent stays in its slot and gets no drift.
    engine::GameObject* object = notices.btnHomeOffer.get();
    auto* button = object != nullptr ? object->getComponent<engine::ui::Button>() : nullptr;
    engine::Transform* parent = object != nullptr ? object->transform().parent() : nullptr;
    if (button == nullptr || parent == nullptr) return;
    // Makes an end point of the drift as a 1 by 1 element. It has the same parent, anchor and
    // pivot as the button, so a marker's position can be used directly as a position of the
    // button.
    const auto marker = [&](const char* name, float shift) {
        engine::GameObject* made = engine::ui::createElement(
            name, &parent->gameObject(),
            ElementOptions::at({1.0f, 1.0f}, kFloatingOfferRight + engine::Vec2{shift, 0.0f}, {1.0f, 1.0f}));
        engine::ui::ensureRect(*made).setPivot({1.0f, 1.0f});
        return made;
    };
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*object);
    // Must match the anchor and pivot of the markers. With other values, the same coordinates
    // would put the button somewhere else than the marker.
    rect.setAnchorMin({1.0f, 1.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    rect.setPivot({1.0f, 1.0f});
    rect.setAnchoredPosition(kFloatingOfferRight);
    // Built hidden: the drift starts each time the notices show the button.
    auto* floating = object->addComponent<FloatingOffer>();
    // The right marker sits where the button was just placed, and the left one 200 units further
    // left, at -424.
    floating->rightPos = marker("FloatingOfferRight", 0.0f);
    floating->leftPos = marker("FloatingOfferLeft", -kFloatingOfferDrift);
    floating->btnOffer = button;
}

// The equipment screen, hidden until the loadout opens it, with a close mark bound to the back key.
engine::GameObject* buildEquipmentPanel(SceneHome& home) {
    engine::ui::Canvas* canvas =
        engine::ui::createCanvas("PanelEquipment", {.sortingOrder = kEquipmentOrder});
    engine::GameObject* root = &canvas->gameObject();
    // Switched off before the screen and the close button are added, so the panel is not active at
    // any time while it is half built.
    root->setActive(false);
    UIEquipment::Create(root);
    engine::ui::Button* close = PopupBuilder::CloseButton(root, {}, {72.0f, 72.0f}, "BtnCloseEquipment");
    engine::ui::RectTransform& rect = engine::ui::ensureRect(close->gameObject());
    // Moves the close button to the bottom left corner, 70 in and 90 up. This canvas is ordered
    // above the bottom bar, so the mark can lie near the bar without being covered.
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({0.0f, 0.0f});
    rect.setAnchoredPosition({70.0f, 90.0f});
    const engine::Handle<SceneHome> self(&home);
    close->onClick().addListener([self] {
        // Closing goes through SceneHome and not straight to the panel, so the home screen takes
        // part in it.
        if (SceneHome* live = self.get()) live->CloseEquipment();
    });
    return root;
}

}  // namespace

// The battle panel must come first, since the tester buttons, the notices and the offers are
// parented to it. The notices must exist before their buttons are wired, marked and moved. The
// caller has to set the skill bar, the upgrade panel and the quest holder on home beforehand,
// because the last step places them.
void Build(SceneHome& home) {
    home.panelBattle = buildBattlePanel();
    const engine::Handle<SceneHome> self(&home);
    home.panelBattle->btnStart->onClick().addListener([self] {
        if (SceneHome* live = self.get()) live->ClickStart();
    });
    buildTesterButtons(home);
    home.panelBottom = buildBottomBar(home);
    // The three helpers after this read the button handles that the notices filled in, so they
    // have to follow it.
    HomeNotices* notices = HomeNotices::Build(home, &home.panelBattle->gameObject());
    wireFeatureButtons(home, *notices);
    markServerClockButtons(*notices);
    placeFloatingOffer(*notices);
    OfferMgr::Build(home.gameObject(), &home.panelBattle->gameObject());
    home.homeTrigger = home.gameObject().addComponent<HomeTrigger>();
    // The battle panel doubles as the home interface's root: UIHome is the rect of the same object
    // as panelBattle.
    home.UIHome = &engine::ui::ensureRect(home.panelBattle->gameObject());

    // UILoadout::Create takes no sorting order, so its canvas is moved to the panels' order
    // afterwards. The other four sub-screens receive the order as an argument.
    UILoadout* loadout = UILoadout::Create();
    if (auto* canvas = loadout->gameObject().getComponent<engine::ui::Canvas>())
        canvas->setSortingOrder(kPanelOrder);
    home.panelLoadout = &loadout->gameObject();
    // The panels get the order 62 and the bar's height of 84. The 96 has the same value as
    // kHeaderHeight, which the shop's call names, so a change of the header's height has to reach
    // these calls too.
    home.panelPet = &UIPet::Create(kPanelOrder, kBottomBarHeight, 96.0f)->gameObject();
    home.panelDungeon = &UIDungeon::Create(kPanelOrder, kBottomBarHeight, 96.0f)->gameObject();
    home.panelCastle = &UICastle::Create(kPanelOrder, kBottomBarHeight, 96.0f)->gameObject();
    home.panelShop = &UI::Shop::UIShop::Create(kPanelOrder, kBottomBarHeight, kHeaderHeight)->gameObject();
    home.panelEquipment = buildEquipmentPanel(home);

    // Placed with 96 + 8 = 104, which is 8 more than the header's height.
    home.panelDungeonCover = UIDungeonCover::Create(kPanelOrder, kHeaderHeight + 8.0f);

    placeFightWidgets(home);
}

}  // namespace HomeTemplate
