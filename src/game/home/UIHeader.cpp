// The currency header: its template, labels, count targets and double speed.
#include "game/home/UIHeader.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/DateTime.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/NumberHelper.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperX2Speed.h"
#include "game/database/GameDataStore.h"
#include "game/home/PopupMainMenu.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Keeps one currency header alive across scenes, fills its labels from the player's saved game
// data and runs the timed double speed. A tap on the speed button leads to a free grant or to an
// ad, and both end in grant(), which sets the remaining time and starts the ticking. The tick loop
// runs in game time, spends the remaining seconds and sets the time scale; the button loop runs in
// real time and redraws the countdown. They meet in isX2Speed, which tick() writes and the button
// code reads. The installs at the end let other screens reach the header through ScreenCalls.
constexpr const char* kTickLoop = "UIHeader.x2_tick";
constexpr const char* kButtonLoop = "UIHeader.x2_button";
constexpr double kTickInterval = 2.0;    // game time: one real second at time scale 2
constexpr double kButtonInterval = 1.0;  // real time
constexpr double kLayoutDelay = 0.01;    // real time

using engine::ui::setText;

using engine::ui::setShown;

std::string goldText(double gold) {
    // Truncated before formatting, because the format alone would round: 9999.9 shows as "9999",
    // not "10000". From 10000 on the short notation takes over.
    if (gold < 10000) return fmt::format("{:.0f}", std::trunc(gold));
    return NumberHelper::ToStringScientific(gold, 0, false);
}

float gameSpeed() {
    const InGameManager* manager = InGameManager::Instance();
    // Without a manager the factor is neutral, so double speed comes out as a time scale of
    // exactly 2.
    return manager != nullptr ? manager->GAME_SPEED : 1.0f;
}

// "level-chapter" of the fight behind the home screen; the saved story chapter when no fight runs.
std::string chapterOfHomeBattle(const DBGameData& gameData) {
    // A running fight wins over the save, as the two may differ. Level 3, chapter 2 gives "3-2".
    if (const InGameBase* base = InGameBase::instance.get()) {
        if (const BattleController* battle = base->GetBattleController())
            return fmt::format("{}-{}", battle->m_Level, battle->m_Chapter);
    }
    if (gameData.data && gameData.data->current_story_mode_chapter) {
        const auto& chapter = *gameData.data->current_story_mode_chapter;
        return fmt::format("{}-{}", chapter.level, chapter.chapter);
    }
    return "1-1";
}

engine::ui::Text* label(const std::string& name, engine::GameObject* parent, ElementOptions options,
                        float size, engine::ui::Alignment alignment = engine::ui::Alignment::MiddleLeft) {
    engine::ui::Text* text = engine::ui::createText(name, parent, "", options);
    text->setFontSize(size);
    text->setBold(true);
    text->setColor(Color::white());
    text->setOutline(Color::fromRgba8(20, 16, 30), 2.0f);
    text->setAlignment(alignment);
    text->setWrap(false);
    // The label lets taps through to the button or pill it lies on.
    text->setRaycastTarget(false);
    return text;
}

// A currency counter: an icon (where flying icons land) and its label on a dark pill.
engine::ui::RectTransform* counter(const std::string& name, engine::GameObject* parent, float x,
                                   const std::string& icon, engine::Handle<engine::ui::Text>& text) {
    engine::ui::Image* pill =
        engine::ui::createImage(name, parent, ElementOptions::at({0.0f, 0.5f}, {x, 0.0f}, {165.0f, 56.0f}));
    pill->setColor(Color::fromRgba8(22, 20, 38, 210));
    engine::ui::Image* picture = engine::ui::createImage(
        "Icon", &pill->gameObject(), ElementOptions::at({0.0f, 0.5f}, {4.0f, 0.0f}, {44.0f, 44.0f}), icon);
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);
    // Room for the longest counts: "999.99 A" of gold, six digits of ruby.
    text = label("m_Lb" + name, &pill->gameObject(),
                 ElementOptions::at({0.0f, 0.5f}, {51.0f, 0.0f}, {112.0f, 50.0f}), 22.0f);
    // The icon's rectangle, not the pill's, is handed back, since UpdateCountFx makes it the
    // landing point.
    return engine::ui::rectOf(picture->gameObject());
}

}  // namespace

// ---- life ----------------------------------------------------------------------------------------------

engine::Handle<UIHeader>& UIHeader::instance() {
    // A local static is built on first use, so the installs and other start-up code can ask for it
    // in any order. The handle reads as null once the header is destroyed.
    static engine::Handle<UIHeader> live;
    return live;
}

UIHeader* UIHeader::Instance() {
    return instance().get();
}

UIHeader* UIHeader::getInstance() {
    // Looks for a header in three stages: the registered one, one already in the world but not
    // registered yet, and last a new one from the template.
    if (UIHeader* live = instance().get()) return live;
    UIHeader* found = nullptr;
    if (engine::World* world = engine::World::current()) {
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<UIHeader>();
            // Going on while nothing is found ends the search at the first header met.
            return found == nullptr;
        });
    }
    if (found == nullptr) {
        engine::GameObject* object = nullptr;
        if (engine::Resources* resources = engine::Resources::current()) {
            // The template has to be registered before it can be instantiated by its path.
            GameUiTemplates::EnsureRegistered(*resources);
            object = resources->instantiate(kTemplatePath);
        }
        if (object == nullptr) {
            engine::log::error("UIHeader: no template {}; the header is a bare object", kTemplatePath);
            // A bare header has empty handles, so it shows nothing, yet callers still get an
            // object they can call.
            object = engine::GameObject::create("UIHeader");
            object->addComponent<UIHeader>();
        }
        object->setName("UIHeader");
        found = object->getComponent<UIHeader>();
        if (found == nullptr) return nullptr;
    }
    // awake() fills the same handle, so it is written here just when that has not happened yet.
    if (!instance()) instance() = found;
    return instance().get();
}

void UIHeader::awake() {
    // The first header to wake stays. A later one destroys its own object and returns before it
    // can take over the handle or be kept across scene loads.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void UIHeader::onEnable() {
    engine::Handle<UIHeader> self(this);
    updateMoney_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::UPDATE_MONEY),
                                                       [self](const engine::Notification&) {
                                                           // The observer holds a handle instead of this, so a
                                                           // notification that arrives after the header is gone
                                                           // does nothing.
                                                           if (UIHeader* live = self.get())
                                                               live->OnUpdateMoney();
                                                       });
    // Registered as the other screens are; the header has nothing of its own to do on a mail reload.
    reloadMail_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::MAIL_RELOAD),
                                                      [](const engine::Notification&) {});
}

void UIHeader::onDisable() {
    // Undoes the registrations of onEnable, so turning the header off and on again does not leave
    // two observers behind.
    updateMoney_.reset();
    reloadMail_.reset();
}

// ---- showing -------------------------------------------------------------------------------------------

void UIHeader::Show() {
    // Restores the height that Hide() flattened to 0.
    if (engine::GameObject* root = m_Root.get()) root->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    isShow = true;
    UpdateUI();
    UpdateCountFx();
    // Has to come before UpdateButtonX2Speed: the tick it may run decides isX2Speed, and the
    // button is drawn from that flag.
    UpdateTime();
    UpdateButtonX2Speed();
    UpdateButtonMenu();
    SimpleLog::Log("UIHeader: Show");
}

void UIHeader::Hide() {
    engine::GameObject* root = m_Root.get();
    engine::Transform& target = root != nullptr ? root->transform() : transform();
    // Hiding squashes the height to 0 and leaves the object active, so onDisable does not run and
    // money updates still reach the labels.
    target.setLocalScale({1.0f, 0.0f, 1.0f});
    isShow = false;
    SimpleLog::Log("UIHeader: Hide");
}

void UIHeader::ForceHide() {
    // Reads the handle directly, so hiding does not create a header just to hide it.
    if (UIHeader* live = instance().get()) live->Hide();
}

void UIHeader::ShowOnTopLayer() {
    // An exception from showing the header is logged here and does not reach the screen that asked
    // for it.
    try {
        Show();
    } catch (const std::exception& error) {
        SimpleLog::LogError("UIHeader: ShowOnTopLayer", error.what());
    }
}

void UIHeader::ShowOnLayer(int32_t /*layer*/) {
    Show();
}

void UIHeader::ShowMoney() {
    setShown(m_panelCurrency, true);
}

void UIHeader::ShowOnlyMoney() {
    setShown(m_panelCurrency, true);
}

void UIHeader::ShowAPopup() {
    setShown(m_panelCurrency, true);
}

void UIHeader::HideAPopup() {}

// ---- labels and effects --------------------------------------------------------------------------------

void UIHeader::UpdateUI() {
    // If the data cannot be read, the labels not yet written keep their old text. The update
    // notification after the block goes out either way.
    try {
        (void)DBHelper::GetPlayer();
        const auto gameData = DBHelper::GetGameData();
        if (gameData) {
            setText(m_LbGold, goldText(gameData->gold));
            setText(m_LbRuby, engine::formatGeneral(gameData->ruby));
            setText(m_LbLevel, std::to_string(gameData->level));
        }
    } catch (const std::exception& error) {
        engine::log::warn("GetData UIHeader error: {}", error.what());
    }
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE);
}

void UIHeader::UpdateCountFx() {
    CountFXManager* counts = CountFXManager::getInstance();
    // Without a count manager there is nowhere to register the targets. An empty gold or ruby
    // handle skips that one currency.
    if (counts == nullptr) return;
    if (engine::ui::RectTransform* gold = m_TransformGold.get())
        counts->SetTargetTransform(gold, CountFXManager::CountType::Gold);
    if (engine::ui::RectTransform* ruby = m_TransformRuby.get())
        counts->SetTargetTransform(ruby, CountFXManager::CountType::Ruby);
}

void UIHeader::UpdateButtonMenu() {
    // Both features are required; with just one of them unlocked the settings button stays hidden.
    const bool shown = GameFeaturesUtils::IsUnlockedFeature(GameFeature::StoryMode) &&
                       GameFeaturesUtils::IsUnlockedFeature(GameFeature::MainUpgrade);
    PopupBuilder::SetShown(btnSetting, shown);
}

engine::Vec3 UIHeader::GetGoldPosition() {
    engine::ui::RectTransform* gold = m_TransformGold.get();
    // With no gold icon the result is the zero vector, which callers cannot tell from a real
    // position at the origin.
    if (gold == nullptr) return {};
    const engine::ui::Rect rect = MyUtils::RectTransformToScreenSpace(*gold);
    const engine::Vec3 position{rect.x, rect.y, 0.0f};
    engine::log::info("Gold:({}, {}, {})", position.x, position.y, position.z);
    return position;
}

void UIHeader::ClickSettings() {
    if (PopupMainMenu* menu = PopupMainMenu::getInstance()) menu->Show();
}

// ---- double speed --------------------------------------------------------------------------------------

void UIHeader::grant() {
    const auto gameData = DBHelper::GetGameData();
    // Without loaded data nothing is granted, and no loop or time scale is touched.
    if (!gameData || !gameData->data) return;
    const float duration = DBHelper::GetX2SpeedDuration();
    const float minutes = std::trunc(duration);
    // The duration is in minutes with a fraction: 2.5 gives 2 minutes and 0.5 * 60 = 30 seconds.
    // The result replaces the remaining time and is not added to it.
    const auto seconds = static_cast<int32_t>(std::trunc((duration - minutes) * 60.0f));
    gameData->data->remain_x2_speed = engine::TimeSpan(0, static_cast<int32_t>(minutes), seconds);
    // A fresh grant starts its own loop: a loop left over from the last grant would tick late.
    stopTickLoop();
    // With the loop flag cleared this ticks at once, so the speed changes immediately and the
    // first second is spent right here. The button refresh after it then sees the new state.
    UpdateTime();
    UpdateButtonX2Speed();
}

void UIHeader::ClickSpeedX2() {
    // False while granted time is still running, so a tap during double speed does nothing.
    if (!DBHelper::CanGetX2Speed()) return;
    // While the ad shows no time is granted yet, so a second tap would show a second ad.
    if (adPending_) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const int32_t freeCount = DBHelper::GetX2SpeedFreeCount();
    (void)DBHelper::GetX2SpeedDuration();
    // With 3 free uses and 2 used, this tap is free and raises the count to 3; the next one goes
    // to the ad.
    if (gameData->data->x2_speed_used_time >= freeCount) {
        GetX2SpeedAds();
        return;
    }
    grant();
    const AnalyticsParams params{{"chapter", chapterOfHomeBattle(*gameData)}};
    TkGameLog::LogEvent("tutorial_x2", params);
    gameData->data->x2_speed_used_time += 1;
    // Saved after the grant and the count have both changed, so one write holds the new time and
    // the use it cost.
    DBHelper::SaveGameData(gameData, false);
}

void UIHeader::GetX2SpeedAds() {
    if (adPending_) return;
    // Set before the flow is spawned, so a second tap is refused from this moment. The flow's
    // PendingMark clears it.
    adPending_ = true;
    engine::spawn(x2SpeedAdFlow(), aliveCheck());
}

engine::Task<void> UIHeader::x2SpeedAdFlow() {
    // Clears the pending mark however the flow ends, unless the header has gone.
    struct PendingMark {
        engine::Handle<UIHeader> header;
        ~PendingMark() {
            if (UIHeader* live = header.get()) live->adPending_ = false;
        }
    };
    // Lives in the coroutine frame, so its destructor runs at each co_return, on an exception and
    // when the flow is dropped. It holds a handle because the header may be destroyed first.
    const PendingMark mark{engine::Handle<UIHeader>(this)};
    // A named local stays in the coroutine frame until the ad is over, however the ad call takes
    // the string.
    const std::string placement = "x2_speed_claim";
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    const bool earned = co_await std::move(ad);
    // An ad that earned nothing grants no time and does not raise the use count.
    if (!earned) co_return;
    // Read after the ad: the cached record may have been replaced while it showed.
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) co_return;
    grant();
    GameTracking::TrackRewardAds(gameData.get(), "x2_speed_ad");
    // Ad uses raise the same counter as free ones, so once the free uses are gone further claims
    // keep going to the ad.
    gameData->data->x2_speed_used_time += 1;
    DBHelper::SaveGameData(gameData, false);
}

void UIHeader::UpdateTime() {
    // A tick spends a second, so repeated calls to Show() must not tick while the loop runs or
    // they would use up the time faster.
    if (tickLoop_) return;
    tick();
}

void UIHeader::tick() {
    const auto gameData = DBHelper::GetGameData();
    // With no data or the feature locked there is no time to spend, so the loop ends until a later
    // UpdateTime() starts it again.
    if (!gameData || !gameData->data || !GameFeaturesUtils::IsUnlockedFeature(GameFeature::X2Speed)) {
        stopTickLoop();
        return;
    }
    if (!DBHelper::CanGetX2Speed()) {
        // The look changes just on the step from off to on; later ticks skip the sprite and the
        // layout work.
        if (!isX2Speed) {
            if (engine::ui::Image* bg = m_Speedx2BG.get()) bg->setSprite(m_Speedx2OnButton);
            setShown(m_AdvertiseIcon, false);
            setShown(m_SpeedingIcon, true);
            rebuildSpeedGroupSoon();
        }
        isX2Speed = true;
        // Each pass takes one second off the granted time, which is why the loop's interval and
        // the time scale set below belong together: changing one alters how fast the time runs
        // down.
        DBHelper::DecreaseX2SpeedForSeconds(1);
        engine::Time::setTimeScale(2.0f * gameSpeed());
        // The countdown follows the tick, so it never lags a second behind the button's refresh.
        if (buttonLoop_) setText(m_LbX2, DBHelper::GetX2SpeedTime());
        // The first pass is called directly and starts the loop, so the next one follows a full
        // interval later. Later passes find the flag set and do not add a second loop.
        if (!tickLoop_) {
            tickLoop_ = true;
            callRepeating(
                kTickInterval, kTickInterval, engine::TimeKind::Game, [this] { tick(); }, kTickLoop);
        }
        return;
    }
    // The granted time is used up. The button loop notices this flag on its next pass, draws the
    // off look and ends itself.
    isX2Speed = false;
    // A fight with its own double speed set keeps time scale 2; otherwise it returns to the game
    // speed.
    if (const InGameBase* base = InGameBase::instance.get())
        engine::Time::setTimeScale(base->IS_X2_SPEED ? 2.0f : gameSpeed());
    stopTickLoop();
}

void UIHeader::stopTickLoop() {
    if (!tickLoop_) return;
    tickLoop_ = false;
    // The loop is cancelled by name, so this must be the name given to callRepeating in tick().
    cancelDelayed(kTickLoop);
}

void UIHeader::UpdateButtonX2Speed() {
    refreshButton();
    // Starts one loop at most, and just while double speed is on. In real time the label refreshes
    // once a second whatever the time scale.
    if (isX2Speed && !buttonLoop_) {
        buttonLoop_ = true;
        callRepeating(
            kButtonInterval, kButtonInterval, engine::TimeKind::Real,
            [this] {
                refreshButton();
                // Checked after the refresh, so the last pass has already put the off look back
                // before the loop ends.
                if (!isX2Speed) stopButtonLoop();
            },
            kButtonLoop);
    }
}

void UIHeader::refreshButton() {
    // While double speed is on just the countdown changes here; tick() has already set the sprite
    // and icons for that state.
    if (isX2Speed) {
        setText(m_LbX2, DBHelper::GetX2SpeedTime());
        return;
    }
    if (engine::ui::Image* bg = m_Speedx2BG.get()) bg->setSprite(m_Speedx2OffButton);
    setShown(m_AdvertiseIcon, true);
    setShown(m_SpeedingIcon, false);
    setText(m_LbX2, "x2");
    // The icon and the text have changed, so the row needs to be laid out again to stay centred.
    rebuildSpeedGroupSoon();
}

void UIHeader::stopButtonLoop() {
    if (!buttonLoop_) return;
    buttonLoop_ = false;
    cancelDelayed(kButtonLoop);
}

void UIHeader::rebuildSpeedGroupSoon() {
    // Waits a moment so the rebuild sees the new icon and text, and uses real time so a slowed or
    // stopped game does not hold it back. The group is looked up when the delay ends, as it may be
    // gone.
    callDelayed(kLayoutDelay, engine::TimeKind::Real, [this] {
        if (engine::ui::RectTransform* group = m_Speedx2Group.get()) engine::ui::rebuildLayoutNow(*group);
    });
}

// ---- template ------------------------------------------------------------------------------------------

engine::GameObject* UIHeader::BuildTemplate() {
    engine::GameObject* canvas = PopupBuilder::Root("UIHeader", PopupOrder::UIHeader);
    auto* header = canvas->addComponent<UIHeader>();

    // The parts share the 640 width from left to right: level button 10 to 74, currency panel 82
    // to 420, speed button 426 to 558, settings 564 to 628. Widening one means moving its
    // neighbours.
    engine::GameObject* root = engine::ui::createElement(
        "Root", canvas, ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {640.0f, 96.0f}));
    header->m_Root = root;
    engine::ui::Image* bar =
        engine::ui::createImage("Bar", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {640.0f, 96.0f}));
    bar->setColor(Color::fromRgba8(34, 30, 56, 235));
    // The backdrop does not take taps; the buttons above it do.
    bar->setRaycastTarget(false);

    engine::ui::Button* level = engine::ui::createButton(
        "BtnLevel", root, ElementOptions::at({0.0f, 1.0f}, {10.0f, -16.0f}, {64.0f, 64.0f}));
    if (auto* badge = level->gameObject().getComponent<engine::ui::Image>())
        badge->setSprite("Images/UI/Header/level_badge");
    header->m_LbLevel = label("m_LbLevel", &level->gameObject(), ElementOptions::stretch(), 28.0f,
                              engine::ui::Alignment::MiddleCenter);
    PopupBuilder::OnClick(level, header, &UIHeader::ClickLevel);

    engine::GameObject* currency = engine::ui::createElement(
        "m_panelCurrency", root, ElementOptions::at({0.0f, 1.0f}, {82.0f, -20.0f}, {338.0f, 56.0f}));
    header->m_panelCurrency = currency;
    header->m_TransformGold = counter("Gold", currency, 0.0f, "Images/UI/gold", header->m_LbGold);
    // The second pill starts at 173, which leaves a gap of 8 after the first one's 165 and ends at
    // 173 + 165 = 338, the panel's width.
    header->m_TransformRuby = counter("Ruby", currency, 173.0f, "Images/UI/icon_ruby", header->m_LbRuby);
    // Found by the name passed to counter() above, so renaming a counter there would leave it
    // without its tap action.
    if (auto* gold = currency->transform().find("Gold"))
        if (auto* button = gold->gameObject().addComponent<engine::ui::Button>())
            PopupBuilder::OnClick(button, header, &UIHeader::goToShopGold);
    if (auto* ruby = currency->transform().find("Ruby"))
        if (auto* button = ruby->gameObject().addComponent<engine::ui::Button>())
            PopupBuilder::OnClick(button, header, &UIHeader::goToShopGem);

    engine::ui::Button* setting = engine::ui::createButton(
        "btnSetting", root, ElementOptions::at({1.0f, 1.0f}, {-12.0f, -16.0f}, {64.0f, 64.0f}));
    if (auto* icon = setting->gameObject().getComponent<engine::ui::Image>())
        icon->setSprite("Images/UI/Header/icon_setting");
    header->btnSetting = setting;
    PopupBuilder::OnClick(setting, header, &UIHeader::ClickSettings);

    engine::ui::Button* x2 = engine::ui::createButton(
        "btnX2", root, ElementOptions::at({0.0f, 1.0f}, {426.0f, -16.0f}, {132.0f, 64.0f}));
    header->btnX2 = x2;
    header->m_Speedx2BG = x2->gameObject().getComponent<engine::ui::Image>();
    // The template starts in the off look, matching refreshButton(): off sprite, advert icon
    // shown, speeding icon hidden and "x2" as the text.
    if (engine::ui::Image* bg = header->m_Speedx2BG.get()) bg->setSprite(header->m_Speedx2OffButton);
    PopupBuilder::OnClick(x2, header, &UIHeader::ClickSpeedX2);
    engine::GameObject* group =
        engine::ui::createElement("m_Speedx2Group", &x2->gameObject(), ElementOptions::stretch());
    auto* row = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(6.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // Without forced expansion the icon and the text stay side by side in the middle instead of
    // being spread over the whole button.
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    header->m_Speedx2Group = engine::ui::rectOf(*group);
    engine::ui::Image* advert = engine::ui::createImage("m_AdvertiseIcon", group,
                                                        ElementOptions::at({0.5f, 0.5f}, {}, {32.0f, 32.0f}),
                                                        "Images/UI/Icon/advertise");
    // The icon lies on the button and must not take its taps.
    advert->setRaycastTarget(false);
    header->m_AdvertiseIcon = &advert->gameObject();
    engine::ui::Image* speeding =
        engine::ui::createImage("m_SpeedingIcon", group, ElementOptions::at({0.5f, 0.5f}, {}, {32.0f, 32.0f}),
                                "Images/UI/Header/icon_speeding");
    speeding->setRaycastTarget(false);
    speeding->gameObject().setActive(false);
    header->m_SpeedingIcon = &speeding->gameObject();
    header->m_LbX2 = label("m_LbX2", group, ElementOptions::at({0.5f, 0.5f}, {}, {72.0f, 48.0f}), 24.0f,
                           engine::ui::Alignment::MiddleCenter);
    header->m_LbX2->setText("x2");
    return canvas;
}

namespace {

// These objects install their calls while the program starts, before any header exists. The ones
// using getInstance() create a header if needed; those using Instance() do nothing without one.
const UpCallInstall updates(ScreenCalls::HeaderUpdates, [] {
    if (UIHeader* header = UIHeader::getInstance()) header->UpdateUI();
});
const UpCallInstall hides(ScreenCalls::HeaderHides, &UIHeader::ForceHide);
const UpCallInstall updatesIfAny(ScreenCalls::HeaderUpdatesIfAny, [] {
    if (UIHeader* header = UIHeader::Instance()) header->UpdateUI();
});
const UpCallInstall showsAPopup(ScreenCalls::HeaderShowsAPopup, [] {
    if (UIHeader* header = UIHeader::Instance()) header->ShowAPopup();
});
const UpCallInstall hidesAPopup(ScreenCalls::HeaderHidesAPopup, [] {
    if (UIHeader* header = UIHeader::Instance()) header->HideAPopup();
});
const UpCallInstall shows(ScreenCalls::HeaderShows, [] {
    if (UIHeader* header = UIHeader::getInstance()) header->Show();
});
const UpCallInstall showsOnlyMoney(ScreenCalls::HeaderShowsOnlyMoney, [] {
    if (UIHeader* header = UIHeader::getInstance()) {
        // Show() comes first because it restores the scale and refreshes the labels; the second
        // call just makes sure the currency panel is visible.
        header->Show();
        header->ShowOnlyMoney();
    }
});

}  // namespace
