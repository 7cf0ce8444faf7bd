// The tester panel and its template.
#include "game/debug/tester/UITestGame.h"

#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/debug/tester/LogConsole.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillModel.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyMiniProfiler.h"
#include "game/ui/PopupBuilder.h"
#include "platform/ads/AdMediation.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Positions inside the panel are reckoned from its centre, so its edges lie at x = -300 and 300
// and at y = -430 and 430. The title and corner buttons are placed from these values and move
// along when the size changes.
constexpr float kPanelWidth = 600.0f;
constexpr float kPanelHeight = 860.0f;
// Half of this, 48, is taken from 320 to place the collapsed button: its centre is at x = 272 and
// its right edge at 320.
constexpr float kCollapsedSize = 96.0f;

// Adds `key` with value 1 when the map lacks it; true when added.
template <class Map>
bool addOwned(Map& map, const std::string& key) {
    // The owned maps may be unset, so one is created before the lookup. This happens even when the
    // key is then refused.
    if (!map) map.emplace();
    // An entry already present keeps its value: an item stored with 7 stays at 7, and only missing
    // ones are added with 1. Rows without a name code arrive as an empty key and are refused.
    if (key.empty() || map->contains(key)) return false;
    map->set(key, 1);
    return true;
}

// A switch row: a box with a check mark and its caption to the right.
engine::ui::Toggle* switchRow(const std::string& name, const std::string& caption, engine::GameObject* parent,
                              engine::Vec2 position) {
    engine::ui::Image* box = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {44, 44}), PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(70, 80, 120));
    engine::ui::Image* check =
        engine::ui::createImage("Checkmark", &box->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {}, {30, 30}), PopupBuilder::kBoxSprite);
    check->setColor(Color::fromRgba8(120, 230, 110));
    // The mark and the caption ignore taps, so neither stands between the finger and the box that
    // carries the toggle.
    check->setRaycastTarget(false);
    auto* toggle = box->gameObject().addComponent<engine::ui::Toggle>();
    toggle->setGraphic(check);
    // Rows start switched off without telling anyone. The real values come from UpdateUI, which
    // setUp calls once the listeners are in place.
    toggle->setIsOnWithoutNotify(false);
    // position is the centre of the box, not of the row. The caption's centre lies 150 to the
    // right and it is 240 wide, so it starts at 30, which is 8 past the box's edge at 22.
    engine::ui::Text* label =
        PopupBuilder::Label("Caption", &box->gameObject(), {150.0f, 0.0f}, {240.0f, 40.0f}, 22.0f);
    label->setAlignment(engine::ui::Alignment::MiddleLeft);
    label->setColor(Color::fromRgba8(236, 236, 242));
    label->setRaycastTarget(false);
    label->setText(caption);
    return toggle;
}

engine::ui::Button* actionButton(const std::string& name, const std::string& caption,
                                 engine::GameObject* parent, engine::Vec2 position, Color color) {
    // Two of these fit side by side in the main layout: at x = -135 and 135 with a width of 250
    // they leave a gap of 20 between them.
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, position, {250.0f, 62.0f}, color);
    engine::ui::Text* text = PopupBuilder::CaptionOf(button);
    text->setText(caption);
    text->setFontSize(20.0f);
    return button;
}

void hideProfiler() {
    if (MyMiniProfiler* profiler = MyMiniProfiler::getInstance()) profiler->Hide();
}

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

}  // namespace

engine::Handle<UITestGame>& UITestGame::instance() {
    static engine::Handle<UITestGame> live;
    // The reset entry is a function static beside the handle, so it is registered on the first
    // call and once only. It empties the handle at the instances stage.
    static const engine::ResetEntry reset("tester panel", engine::ResetStage::Instances,
                                          [] { live.reset(); });
    return live;
}

void UITestGame::awake() {
    // The first panel to awake becomes the live one and is kept across scene loads. A later one
    // destroys itself and leaves the registration alone.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
    gameObject().setName("UITestGame");
}

void UITestGame::onDestroy() {
    // A panel destroyed while expanded would otherwise leave the home screen counting a popup that
    // no longer exists.
    releaseHomeCount();
}

void UITestGame::setUp() {
    // getInstance, Show and Expand all call this, whichever comes first. The flag keeps the
    // listeners from being added twice and an open panel from being collapsed again by a later
    // Show.
    if (setUp_) return;
    setUp_ = true;
    bindToggles();
    // The first collapse leaves the home popup count alone.
    if (DragableUI* collapsed = m_PanelCollapse.get()) {
        collapsed->gameObject().setActive(true);
        const engine::Handle<UITestGame> self(this);
        // The action holds a handle and not the panel itself, so a tap delivered after the panel
        // is gone does nothing.
        collapsed->m_OnClick = [self] {
            if (UITestGame* live = self.get()) live->Expand();
        };
    }
    setActive(m_PanelExpand, false);
    // getInstance may create the console, while UpdateUI only asks for a live one. Making it here,
    // before UpdateUI below, is what lets the log switch find something to show.
    if (LogConsole* console = LogConsole::getInstance()) console->gameObject().setActive(false);
    hideProfiler();
    UpdateUI();
}

void UITestGame::bindToggles() {
    const engine::Handle<UITestGame> self(this);
    // Ties a switch to the build flag it writes. The flag's address also tells the listener which
    // switch it serves, so the battle UI switch can do its extra step without a listener of its
    // own.
    auto bind = [&](const engine::Handle<engine::ui::Toggle>& toggle, BuildFlag* flag) {
        engine::ui::Toggle* live = toggle.get();
        if (live == nullptr) return;
        live->onValueChanged().addListener([self, flag](bool on) {
            if (flag == nullptr) return;  // the in-game test switch does nothing
            *flag = on;
            // The flag is already written at this point. Only the refresh and the battle UI change
            // depend on the panel still being there.
            UITestGame* panel = self.get();
            if (panel == nullptr) return;
            panel->UpdateUI();
            if (flag == &Constants::HIDE_BATTLE_UI)
                if (SceneHome* home = SceneHome::Instance()) home->SetShowUIBattle(!on);
        });
    };
    bind(m_ToggleShowLog, &Constants::SHOW_LOG);
    bind(m_ToggleShowFPS, &Constants::SHOW_FPS);
    bind(m_ToggleEnableAllFeatures, &Constants::ENABLE_ALL_FEATURES);
    bind(m_ToggleShowTestIngame, nullptr);
    bind(m_ToggleHideBattleUI, &Constants::HIDE_BATTLE_UI);
}

UITestGame* UITestGame::Instance() {
    return instance().get();
}

UITestGame* UITestGame::getInstance() {
    if (UITestGame* live = instance().get()) return live;
    // A panel placed in the scene is adopted before a new one is made. It gets the same set-up,
    // but whether it is shown is left as found.
    if (UITestGame* found = engine::findFirst<UITestGame>()) {
        instance() = found;
        found->setUp();
        return found;
    }
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* made = resources->instantiate(kTemplatePath);
    if (made == nullptr) return nullptr;
    // A new panel is handed out hidden, so the caller has to call Show, and Expand as well for
    // more than the small button.
    made->setActive(false);
    UITestGame* panel = made->getComponent<UITestGame>();
    if (panel == nullptr) return nullptr;
    // Registers the panel when its awake has not done so yet; an instance that is already
    // registered is not replaced.
    if (!instance()) instance() = panel;
    panel->setUp();
    return panel;
}

engine::GameObject* UITestGame::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("UITestGame", PopupOrder::Loading);
    auto* panel = root->addComponent<UITestGame>();

    // The collapsed button, docked at the right edge; a tap reaches the drag handle's click action.
    engine::ui::Image* collapsed =
        engine::ui::createImage("BtnTestCollapsed", root,
                                ElementOptions::at({0.5f, 0.5f}, {320.0f - kCollapsedSize * 0.5f, 200.0f},
                                                   {kCollapsedSize, kCollapsedSize}),
                                PopupBuilder::kBoxSprite);
    collapsed->setType(engine::ui::Image::Type::Sliced);
    collapsed->setColor(Color::fromRgba8(200, 120, 40));
    engine::ui::Text* collapsedCaption =
        PopupBuilder::Label("Text", &collapsed->gameObject(), {}, {kCollapsedSize, 40.0f}, 24.0f);
    collapsedCaption->setBold(true);
    collapsedCaption->setText("TEST");
    collapsedCaption->setRaycastTarget(false);
    auto* drag = collapsed->gameObject().addComponent<DragableUI>();
    panel->m_PanelCollapse = drag;

    engine::GameObject* expand =
        &PopupBuilder::Panel("PanelExpand", root, {kPanelWidth, kPanelHeight})->gameObject();
    panel->m_PanelExpand = expand;
    engine::ui::Text* title =
        PopupBuilder::Label("Title", expand, {0.0f, kPanelHeight * 0.5f - 40.0f}, {420.0f, 50.0f}, 30.0f);
    title->setBold(true);
    title->setText("TEST UI");
    title->setColor(Color::fromRgba8(255, 214, 90));
    engine::ui::Button* collapse = PopupBuilder::CloseButton(
        expand, {kPanelWidth * 0.5f - 44.0f, kPanelHeight * 0.5f - 40.0f}, {64.0f, 64.0f}, "BtnCollapse");
    PopupBuilder::OnClick(collapse, panel, &UITestGame::Collapse);
    // Kept so that ShowLayoutTest can switch this button's back key handling off while a layout
    // other than the main one is open.
    panel->m_CollapseBackKey = collapse->gameObject().getComponent<Utils::BackButton>();
    engine::ui::Button* back =
        actionButton("BtnBack", "BACK", expand, {-kPanelWidth * 0.5f + 90.0f, kPanelHeight * 0.5f - 40.0f},
                     Color::fromRgba8(90, 100, 140));
    // actionButton makes every button 250 by 62, too wide for the title row. At 140 wide and
    // centred at x = -210 this one reaches from -280 to -140, inside the panel's edge at -300.
    engine::ui::ensureRect(back->gameObject()).setSize({140.0f, 56.0f});
    PopupBuilder::OnClick(back, panel, &UITestGame::OnClickShowMainPanel);
    // This button is active only away from the main layout, just when the collapse button's key is
    // disabled, so one press of the back key has a single taker.
    back->gameObject().addComponent<Utils::BackButton>();
    panel->m_BtnBack = back;

    engine::GameObject* main = engine::ui::createElement(
        "LayoutMain", expand,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {kPanelWidth, kPanelHeight - 80.0f}));
    panel->m_LayoutMain = main;
    struct Switch {
        const char* name;
        const char* caption;
        // A pointer to member lets one loop both build the row and store its toggle in the right
        // field, so a new switch needs only a new table entry and its binding in bindToggles.
        engine::Handle<engine::ui::Toggle> UITestGame::*field;
    };
    const Switch switches[] = {
        {"ToggleShowLog", "Show log", &UITestGame::m_ToggleShowLog},
        {"ToggleShowFPS", "Show FPS", &UITestGame::m_ToggleShowFPS},
        {"ToggleEnableAllFeatures", "Enable all features", &UITestGame::m_ToggleEnableAllFeatures},
        {"ToggleShowTestIngame", "Show test in game", &UITestGame::m_ToggleShowTestIngame},
        {"ToggleHideBattleUI", "Hide battle UI", &UITestGame::m_ToggleHideBattleUI},
    };
    // Five rows 48 apart sit at 340, 292, 244, 196 and 148. The last box ends at 126, above the
    // first action row, whose top is at 84 + 31 = 115. A sixth switch would need the actions moved
    // down.
    float y = 340.0f;
    for (const Switch& entry : switches) {
        panel->*entry.field = switchRow(entry.name, entry.caption, main, {-240.0f, y});
        y -= 48.0f;
    }
    struct Action {
        const char* name;
        const char* caption;
        void (UITestGame::*click)();
        Color color;
    };
    const Color unlock = Color::fromRgba8(60, 140, 90);
    const Color reset = Color::fromRgba8(170, 80, 70);
    const Action actions[] = {
        {"BtnUnlockAllWeapon", "Unlock all weapons", &UITestGame::OnClickUnlockAllWeapon, unlock},
        {"BtnUnlockAllArmor", "Unlock all armors", &UITestGame::OnClickUnlockAllArmor, unlock},
        {"BtnUnlockAllSkill", "Unlock all skills", &UITestGame::OnClickUnlockAllSkill, unlock},
        {"BtnUnlockAllPet", "Unlock all pets", &UITestGame::OnClickUnlockAllPet, unlock},
        {"BtnUnlockAllHero", "Unlock all heroes", &UITestGame::OnClickUnlockAllHero, unlock},
        {"BtnTestAd", "Ad debugger", &UITestGame::OnClickTestAd, Color::fromRgba8(80, 110, 170)},
        {"BtnResetEventData", "Reset season event", &UITestGame::OnClickResetEventData, reset},
        {"BtnResetLogin7Day", "Reset 7-day login", &UITestGame::OnClickResetLogin7DayData, reset},
        {"BtnGameData", "Game data", &UITestGame::OnClickShowGameDataPanel, Color::fromRgba8(120, 90, 160)},
        {"BtnLocalNoti", "Notifications", &UITestGame::OnClickShowLocalNotiPanel,
         Color::fromRgba8(120, 90, 160)},
        {"BtnBattle", "Battle", &UITestGame::OnClickShowBattlePanel, Color::fromRgba8(120, 90, 160)},
    };
    y = 84.0f;
    for (size_t i = 0; i < std::size(actions); ++i) {
        const Action& action = actions[i];
        // Even entries go left and odd ones right, and y steps down only after a right one. A step
        // of 70 under buttons 62 high leaves 8 between rows.
        const float x = i % 2 == 0 ? -135.0f : 135.0f;
        engine::ui::Button* button = actionButton(action.name, action.caption, main, {x, y}, action.color);
        PopupBuilder::OnClick(button, panel, action.click);
        if (i % 2 == 1) y -= 70.0f;
    }
    // An odd count leaves the last row half filled and not yet stepped past. The 11 actions take y
    // from 84 to -266 in five steps; this sixth gives -336, so the login block is placed at -346
    // and not over the Battle button.
    if (std::size(actions) % 2 == 1) y -= 70.0f;
    panel->m_LayoutTestLogin7Day = UITestLogin7Day::Build(main, {0.0f, y - 10.0f});
    const engine::Vec2 layoutSize{kPanelWidth, kPanelHeight - 80.0f};
    panel->m_LayoutTestGameData = UITestGameData::Build(expand, layoutSize);
    engine::ui::ensureRect(panel->m_LayoutTestGameData->gameObject()).setAnchoredPosition({0.0f, -30.0f});
    panel->m_LayoutTestLocalNoti = UITestLocalNoti::Build(expand, layoutSize);
    engine::ui::ensureRect(panel->m_LayoutTestLocalNoti->gameObject()).setAnchoredPosition({0.0f, -30.0f});
    engine::GameObject* battle = engine::ui::createElement(
        "LayoutTestBattle", expand, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, layoutSize));
    battle->setActive(false);
    panel->m_LayoutTestBattle = battle;
    engine::GameObject* blocks =
        engine::ui::createElement("UITest", battle, ElementOptions::at({0.5f, 0.5f}, {}, layoutSize));
    // The blocks sit under a container of their own so that it can hide itself outside a test
    // build. The battle layout still opens then, but without its labels, chapter list and enemy
    // count.
    blocks->addComponent<UITest>();
    struct Row {
        const char* name;
        const char* caption;
        float y;
    };
    // Each caption stands 50 above its block: 300 over the chapter block at 250, and 160 over the
    // enemy count block at 110.
    for (const Row& row :
         {Row{"LbChapter", "Start chapter", 300.0f}, Row{"LbEnemyCount", "Enemy count", 160.0f}}) {
        engine::ui::Text* label =
            PopupBuilder::Label(row.name, blocks, {0.0f, row.y}, {420.0f, 40.0f}, 24.0f);
        label->setColor(Color::fromRgba8(236, 236, 242));
        label->setText(row.caption);
    }
    panel->m_TestChapter = UITestChapter::Build(blocks);
    engine::ui::ensureRect(panel->m_TestChapter->gameObject()).setAnchoredPosition({0.0f, 250.0f});
    panel->m_TestEnemyCount = UITestEnemyCount::Build(blocks);
    engine::ui::ensureRect(panel->m_TestEnemyCount->gameObject()).setAnchoredPosition({0.0f, 110.0f});
    return root;
}

void UITestGame::Show() {
    setUp();
    gameObject().setActive(true);
}

void UITestGame::Hide() {
    // Only the popup count is given back; which of the small button and the open panel is active
    // stays as it was. Callers that want the open panel therefore call Expand after Show, which
    // takes the count again.
    releaseHomeCount();
    gameObject().setActive(false);
}

bool UITestGame::IsShown() const {
    // A panel collapsed to its small button also counts as shown, so the tap gate hides it and
    // does not expand it.
    return gameObject().activeSelf();
}

void UITestGame::Collapse() {
    if (DragableUI* collapsed = m_PanelCollapse.get()) collapsed->gameObject().setActive(true);
    setActive(m_PanelExpand, false);
    releaseHomeCount();
}

void UITestGame::Expand() {
    setUp();
    if (DragableUI* collapsed = m_PanelCollapse.get()) collapsed->gameObject().setActive(false);
    setActive(m_PanelExpand, true);
    // Expanding goes back to the main layout, whichever one was open at the last collapse.
    ShowLayoutTest(LayoutTest::Main);
    UpdateUI();
    // The home screen is told once per opening, however often Expand is called. The home that was
    // told is remembered, because another may be live by the time the panel closes. Without a home
    // nothing counts as told, and a later Expand tries again.
    if (!counted_) {
        SceneHome* home = SceneHome::Instance();
        if (home != nullptr) home->OnShowPopup();
        countedBy_ = engine::Handle<engine::Component>(home);
        counted_ = home != nullptr;
    }
}

bool UITestGame::IsExpanded() const {
    const engine::GameObject* expand = m_PanelExpand.get();
    // Looks at the open part's own switch alone, so it can be true while the whole panel is
    // hidden.
    return expand != nullptr && expand->activeSelf();
}

void UITestGame::releaseHomeCount() {
    if (!counted_) return;
    // Cleared before the home screen is called, so a call that leads back here does not give the
    // count back twice.
    counted_ = false;
    // A home destroyed in the meantime gives null here and is not called; its count went with it.
    // A newer home is left alone, since this panel was never counted there.
    if (auto* home = dynamic_cast<SceneHome*>(countedBy_.get())) home->OnHidePopup();
    countedBy_.reset();
}

void UITestGame::ShowLayoutTest(LayoutTest layoutTest) {
    m_CurLayout = layoutTest;
    if (engine::ui::Button* back = m_BtnBack.get())
        back->gameObject().setActive(layoutTest != LayoutTest::Main);
    setActive(m_LayoutMain, layoutTest == LayoutTest::Main);
    if (UITestGameData* data = m_LayoutTestGameData.get()) data->Show(layoutTest == LayoutTest::TestGameData);
    if (UITestLocalNoti* noti = m_LayoutTestLocalNoti.get()) noti->Show(layoutTest == LayoutTest::LocalNoti);
    setActive(m_LayoutTestBattle, layoutTest == LayoutTest::Battle);
    // The chapter list and the cover over the amount are refreshed on each opening, so they follow
    // rows and flags that changed since the template was built.
    if (layoutTest == LayoutTest::Battle) {
        if (UITestChapter* chapter = m_TestChapter.get()) chapter->LoadChapters();
        if (UITestEnemyCount* count = m_TestEnemyCount.get()) count->UpdateUI();
    }
    // On a layout the back key goes back to the main one and leaves the panel open.
    if (Utils::BackButton* key = m_CollapseBackKey.get()) key->setEnabled(layoutTest == LayoutTest::Main);
}

void UITestGame::UpdateUI() {
    if (engine::ui::Toggle* log = m_ToggleShowLog.get()) log->setIsOn(Constants::SHOW_LOG);
    // Instance() is used so that a refresh never creates a console. The log switch alone does not
    // bring it up: TEST_MODE must be set too.
    if (LogConsole* console = LogConsole::Instance())
        console->gameObject().setActive(Constants::TEST_MODE && Constants::SHOW_LOG);
    if (engine::ui::Toggle* fps = m_ToggleShowFPS.get()) fps->setIsOn(Constants::SHOW_FPS);
    if (Constants::SHOW_FPS) {
        if (MyMiniProfiler* profiler = MyMiniProfiler::getInstance()) profiler->StartCollectData();
    } else {
        hideProfiler();
    }
    if (engine::ui::Toggle* all = m_ToggleEnableAllFeatures.get())
        all->setIsOn(Constants::ENABLE_ALL_FEATURES);
    // The switches receive the flags' own values, so a listener set off by setIsOn writes back
    // what is already stored. Setting a flag elsewhere and calling UpdateUI is enough to bring the
    // panel in line.
    if (engine::ui::Toggle* hide = m_ToggleHideBattleUI.get()) hide->setIsOn(Constants::HIDE_BATTLE_UI);
}

// ---- action buttons ----

void UITestGame::OnClickResetEventData() {
    DBHelper::GetSeasonEventData(true);
    // Time goes back to the normal rate before the splash scene loads, whatever scale was set when
    // the button was pressed.
    engine::Time::setTimeScale(1.0f);
    UIHeader::ForceHide();
    if (ScreenLoading* loading = ScreenLoading::getInstance()) loading->LoadScene("SplashScreen", false);
}

void UITestGame::OnClickResetLogin7DayData() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->login_7_days_total_day = 0;
    // emplace leaves an empty list in place of the old one, or of none, so no day counts as
    // rewarded.
    gameData->data->listRewardedLogin7Day.emplace();
    DBHelper::SaveGameData(gameData, false);
    UpdateUI();
    // UpdateUI covers the switches, the console and the profiler but not this block, so it is
    // refreshed on its own, after the new values are stored.
    if (UITestLogin7Day* block = m_LayoutTestLogin7Day.get()) block->UpdateUI();
}

void UITestGame::OnClickTestAd() {
    // Collapsing first takes the large panel off the screen and gives back the home popup count
    // before the debugger opens.
    Collapse();
    platform::adMediation().showMediationDebugger();
}

void UITestGame::unlockAllEquipment(const char* type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    for (const auto& row : DBHelper::GetEquipmentByType(type))
        if (row) addOwned(gameData->data->list_owned_equipment, row->name_code.value_or(""));
    // Saved once after the loop, not once per item. Without game data the method has already
    // returned and nothing is written.
    DBHelper::SaveGameData(gameData, false);
}

void UITestGame::OnClickUnlockAllWeapon() {
    unlockAllEquipment("weapon");
}

void UITestGame::OnClickUnlockAllArmor() {
    unlockAllEquipment("armor");
}

void UITestGame::OnClickUnlockAllSkill() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    for (const auto& row : DBHelper::GetListDBSkill())
        if (row) addOwned(gameData->data->list_owned_skill, row->namecode.value_or(""));
    DBHelper::SaveGameData(gameData, false);
    // An open Loadout tab is left, so the player does not go on looking at skills drawn before the
    // unlock. Other tabs stay open.
    if (SceneHome* home = SceneHome::Instance())
        if (home->m_CurHomeSubScreen == HomeSubScreen::Loadout) home->OnChangeHomeTab(HomeSubScreen::None);
}

void UITestGame::OnClickUnlockAllPet() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    for (const auto& row : DBHelper::GetListDBPet())
        if (row) addOwned(gameData->data->list_owned_pet, row->namecode.value_or(""));
    DBHelper::SaveGameData(gameData, false);
    if (SceneHome* home = SceneHome::Instance())
        if (home->m_CurHomeSubScreen == HomeSubScreen::Pet) home->OnChangeHomeTab(HomeSubScreen::None);
}

void UITestGame::OnClickUnlockAllHero() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // Heroes are separate rows and not entries in an owned map, so each configuration is compared
    // by name code with the player's rows. A hero already held is skipped and keeps its level,
    // promotion and skin.
    const auto owned = DBHelper::GetListPlayerHeroes();
    const std::string playerId = DBHelper::GetPlayerId();
    for (const auto& config : DBHelper::GetListHeroConfigs()) {
        if (!config || !config->hero_name_code) continue;
        bool held = false;
        for (const auto& hero : owned)
            if (hero && hero->hero_name_code == config->hero_name_code) held = true;
        if (held) continue;
        // Each missing hero gets a row of its own with a fresh id, level 1 and promotion 1, tied
        // to the current player. Rows are saved one by one, and the game data once at the end.
        auto hero = std::make_shared<DBPlayerHero>();
        hero->uid = Guid::NewGuidText();
        hero->level = 1;
        hero->promotion = 1;
        hero->current_skin = 0;
        hero->playerUid = playerId;
        hero->hero_name_code = config->hero_name_code;
        DBHelper::SavePlayerHero(hero);
    }
    DBHelper::SaveGameData(gameData, false);
    // An open hero picker is closed so that it does not stay up with the list from before; one
    // that is hidden is left alone.
    if (PopupChangeHero* picker = PopupChangeHero::Instance())
        if (picker->gameObject().activeInHierarchy()) picker->Hide();
}

#include "game/scene/ScreenOpens.h"

namespace {
// Connects the screen opener to the panel during static initialisation, so opening it needs no
// direct call to this class. Show comes before Expand, as in the tap gate.
const UpCallInstall showsExpanded(ScreenOpens::UITestGame, [] {
    if (UITestGame* panel = UITestGame::getInstance()) {
        panel->Show();
        panel->Expand();
    }
});
}  // namespace
