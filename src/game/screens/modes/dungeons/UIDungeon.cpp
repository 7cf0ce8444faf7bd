// The dungeon hub and the layout of its rows.
#include "game/screens/modes/dungeons/UIDungeon.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsText.h"
#include "game/core/MyUtilsTime.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/DungeonScreenCalls.h"
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/ui/HomePageBuilder.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr float kRowWidth = 580.0f;
constexpr float kRowHeight = 150.0f;
// Measured down from the panel's top edge. The title sits at -40 and the countdown at -95, so the
// list begins below both; moving either label means checking this value.
constexpr float kListTop = -150.0f;
constexpr const char* kLockSprite = "Images/UI/World/icon_lock";
constexpr const char* kKeyIcon = "Images/Pyrewisp/Common/key_gold";

// An empty icon is a valid value: buildRow then leaves the reward picture out.
struct RowLook {
    GameMode mode;
    std::string colour;
    std::string icon;
};

// The order here is the order on screen. The rows share one colour, the same one that rowLooks
// uses for a row without its own.
std::vector<RowLook> builtInRows() {
    std::vector<RowLook> rows;
    for (const GameMode mode : {GameMode::BossRaid, GameMode::GoldRush, GameMode::FallenWarrior,
                                GameMode::TyrantDragon, GameMode::DungeonChallengeBalrog})
        rows.push_back({mode, "#8C3A2E", DungeonEntryLayout::RewardIcon(mode)});
    return rows;
}

// The rows of the template data; the built-in ones when the file or its list is missing or broken.
std::vector<RowLook> rowLooks() {
    // Having no current resource system is treated like a missing file, so the hub can still be
    // built from the built-in rows.
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(UIDungeon::kTemplateData) : std::nullopt;
    if (!text) {
        engine::log::warn("{}: not found, the built-in dungeon rows are used", UIDungeon::kTemplateData);
        return builtInRows();
    }
    // With exceptions turned off, broken JSON comes back as a discarded value. is_object() is
    // false for it, so it ends in the same fallback as a file of the wrong shape.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto list = data.is_object() ? data.find("rows") : data.end();
    // The order of the tests matters: `list` is dereferenced only after it is known to point at an
    // entry. An empty array counts as missing, so the hub is not left without rows.
    if (!data.is_object() || list == data.end() || !list->is_array() || list->empty()) {
        engine::log::warn("{}: no list of rows, the built-in dungeon rows are used",
                          UIDungeon::kTemplateData);
        return builtInRows();
    }
    std::vector<RowLook> rows;
    for (const nlohmann::json& row : *list) {
        const auto mode = row.is_object() && row.contains("game_mode") && row["game_mode"].is_string()
                              ? EnumFromName<GameMode>(row["game_mode"].get<std::string>())
                              : std::nullopt;
        // One bad row rejects the whole file, not just itself. If the third of five rows has an
        // unknown mode, the two already read are dropped and the built-in five are returned, so
        // the two sources are never mixed.
        if (!mode) {
            engine::log::warn("{}: a row names no game mode, the built-in dungeon rows are used",
                              UIDungeon::kTemplateData);
            return builtInRows();
        }
        // Falls back when the key is absent or is not a string. An empty string in the file is
        // kept as it is, which is how a row can ask for no icon.
        const auto textOf = [&row](const char* key, const std::string& otherwise) {
            const auto found = row.find(key);
            return found != row.end() && found->is_string() ? found->get<std::string>() : otherwise;
        };
        rows.push_back(
            {*mode, textOf("colour", "#8C3A2E"), textOf("icon", DungeonEntryLayout::RewardIcon(*mode))});
    }
    return rows;
}

// The size goes into both the rect and the LayoutElement, so that the layout group works with the
// size the button is drawn at. Change the two together.
engine::ui::Button* rowButton(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                              const std::string& caption) {
    engine::ui::Button* button =
        DungeonEntryLayout::SpriteButton(name, parent, {}, {250.0f, 76.0f}, sprite, caption, 26.0f);
    auto* size = button->gameObject().addComponent<engine::ui::LayoutElement>();
    size->setPreferredWidth(250.0f);
    size->setPreferredHeight(76.0f);
    return button;
}

// Builds one row under the list and returns its item. The row is switched off before DungeonItem
// is added and on again only at the end, so the item's mode, gate and handles are all in place by
// the time it wakes. The row object owns the item; the hub keeps just a handle.
DungeonItem* buildRow(engine::GameObject* list, const RowLook& look) {
    engine::ui::Image* face = engine::ui::createImage(
        "DungeonItem_" + EnumToString(look.mode), list,
        ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, kRowHeight}), PopupBuilder::kBoxSprite);
    face->setType(engine::ui::Image::Type::Sliced);
    face->setColor(MyUtils::ParseColor(look.colour));
    engine::GameObject* row = &face->gameObject();
    auto* size = row->addComponent<engine::ui::LayoutElement>();
    size->setPreferredHeight(kRowHeight);
    size->setPreferredWidth(kRowWidth);
    row->setActive(false);  // the mode is set before the row wakes
    auto* item = row->addComponent<DungeonItem>();
    item->m_GameMode = look.mode;
    item->gameFeature = DungeonItem::GateOf(look.mode);

    DungeonEntryLayout::WhiteLabel("TxtName", row, {-100.0f, 40.0f}, {340.0f, 50.0f}, 34.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(look.mode), LanguageCategory::Dungeon));
    if (!look.icon.empty())
        engine::ui::createImage(
            "ImgReward", row, ElementOptions::at({0.5f, 0.5f}, {-226.0f, -22.0f}, {76.0f, 76.0f}), look.icon)
            ->setRaycastTarget(false);
    engine::ui::createImage("ImgKey", row,
                            ElementOptions::at({0.5f, 0.5f}, {-140.0f, -22.0f}, {44.0f, 44.0f}), kKeyIcon)
        ->setRaycastTarget(false);
    item->m_txtKey =
        DungeonEntryLayout::WhiteLabel("m_txtKey", row, {-70.0f, -22.0f}, {100.0f, 50.0f}, 32.0f);

    // Centred at 140 and 270 wide, the group covers 5 to 275 in a row that reaches from -290 to
    // 290, which keeps it right of the key count. A button is 250 wide, so the group has room for
    // one of the two.
    engine::GameObject* group = engine::ui::createElement(
        "adPlayGroup", row, ElementOptions::at({0.5f, 0.5f}, {140.0f, -22.0f}, {270.0f, 84.0f}));
    auto* layout = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    item->adPlayGroup = group;
    engine::ui::Button* enter =
        rowButton("btnEnter", group, "Images/UI/btn_green",
                  LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Default));
    // Built with an empty caption; the text is reached later through m_txtAds, which is taken from
    // this button below.
    engine::ui::Button* ads = rowButton("btnAds", group, "Images/UI/btn_orange", "");
    item->btnEnter = enter->gameObject().getComponent<engine::ui::Image>();
    item->btnAds = ads->gameObject().getComponent<engine::ui::Image>();
    item->m_txtAds = PopupBuilder::CaptionOf(ads);
    PopupBuilder::OnClick(enter, item, &DungeonItem::OnClickEnter);
    PopupBuilder::OnClick(ads, item, &DungeonItem::OnClickWatchAd);

    // The cover stretches over the whole row and is created after the other widgets, so that while
    // active it lies above them and a tap goes to OnClickLock instead of the enter or ad button.
    // It starts hidden.
    engine::ui::Button* lock = engine::ui::createButton("lockPanel", row, ElementOptions::stretch());
    if (auto* cover = lock->gameObject().getComponent<engine::ui::Image>()) {
        cover->setSprite(PopupBuilder::kBoxSprite);
        cover->setType(engine::ui::Image::Type::Sliced);
        cover->setColor(Color::fromRgba8(16, 14, 24, 200));
    }
    // In the row's top right corner, clear of the name and the buttons.
    engine::ui::createImage("ImgLock", &lock->gameObject(),
                            ElementOptions::at({1.0f, 1.0f}, {-18.0f, -6.0f}, {52.0f, 52.0f}), kLockSprite)
        ->setRaycastTarget(false);
    PopupBuilder::OnClick(lock, item, &DungeonItem::OnClickLock);
    item->lockPanel = &lock->gameObject();
    lock->gameObject().setActive(false);
    // This has to stay last: anything the item reads on waking must be set above.
    row->setActive(true);
    return item;
}

// What the fight and the tutorial ask of the hub.
const UpCallInstall hubRefreshes(FightCalls::DungeonHubRefreshes, [] {
    // The hub is looked up at each call instead of being remembered, so a call made while there is
    // none does nothing. The scroll calls below work the same way.
    if (UIDungeon* hub = UIDungeon::Live()) hub->UpdateUI();
});
const UpCallInstall hubScrollsToStart(TutorialScreenCalls::DungeonScrollToStart, [] {
    if (UIDungeon* hub = UIDungeon::Live()) hub->ScrollToStart();
});
const UpCallInstall hubScrollsToEnd(TutorialScreenCalls::DungeonScrollToEnd, [] {
    if (UIDungeon* hub = UIDungeon::Live()) hub->ScrollToEnd();
});
// Sets the position at once, without the delay that ScrollToStart and ScrollToEnd use. 0 is the
// bottom of the list and 1 the top.
const UpCallInstall hubScrolls(TutorialScreenCalls::DungeonScrollVertical, [](float position) {
    if (UIDungeon* hub = UIDungeon::Live())
        if (engine::ui::ScrollRect* scroll = hub->scrollRect.get())
            scroll->setVerticalNormalizedPosition(position);
});

}  // namespace

// Builds the page, the two labels, the scroll view and the rows, and returns the hub component
// that sits on the page's root. The hub stays inactive while this runs, which lets the row list be
// filled after the component is added.
UIDungeon* UIDungeon::Create(int32_t sortingOrder, float bottomInset, float topInset) {
    const HomePageBuilder::Page page = HomePageBuilder::Build("UIDungeon", sortingOrder, bottomInset,
                                                              topInset, Color::fromRgba8(36, 40, 64));
    engine::GameObject* root = page.root;
    engine::GameObject* panel = page.panel;
    auto* hub = root->addComponent<UIDungeon>();

    engine::ui::Text* title = DungeonEntryLayout::WhiteLabel("TxtTitle", panel, {}, {400.0f, 50.0f}, 36.0f);
    // With both anchors at the top centre, the position counts from the panel's top edge, so the
    // title keeps its distance from it whatever the screen height or insets. The countdown is
    // placed the same way.
    engine::ui::ensureRect(title->gameObject()).setAnchorMin({0.5f, 1.0f});
    engine::ui::ensureRect(title->gameObject()).setAnchorMax({0.5f, 1.0f});
    engine::ui::ensureRect(title->gameObject()).setAnchoredPosition({0.0f, -40.0f});
    title->setText(LanguageUtils::GetLocalizeString("dungeon", "Dungeon", LanguageCategory::Dungeon));
    engine::ui::Text* time =
        DungeonEntryLayout::WhiteLabel("txtTimeRemain", panel, {}, {500.0f, 40.0f}, 26.0f);
    engine::ui::ensureRect(time->gameObject()).setAnchorMin({0.5f, 1.0f});
    engine::ui::ensureRect(time->gameObject()).setAnchorMax({0.5f, 1.0f});
    engine::ui::ensureRect(time->gameObject()).setAnchoredPosition({0.0f, -95.0f});
    time->setColor(Color::fromRgba8(255, 226, 120));
    hub->txtTimeRemain = time;

    engine::GameObject* area = engine::ui::createElement("ListArea", panel);
    engine::ui::RectTransform& areaRect = engine::ui::ensureRect(*area);
    // The area follows the panel's size, less 20 on each side, 8 at the bottom and the title strip
    // at the top.
    areaRect.setAnchorMin({0.0f, 0.0f});
    areaRect.setAnchorMax({1.0f, 1.0f});
    areaRect.setOffsetMin({20.0f, 8.0f});
    areaRect.setOffsetMax({-20.0f, kListTop});
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "scrollRect", area, ElementOptions::stretch(), engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 200));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* column = content->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(14.0f);
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    column->setPadding({0, 0, 12, 12});
    // The content's height follows its rows, which is what gives the scroll view its range. Five
    // rows of 150 with four gaps of 14 need 806, before the padding.
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    hub->scrollRect = scroll;
    // The rows have to be in this list before the hub wakes, because awake attaches the click
    // callbacks only to the rows it finds here.
    for (const RowLook& look : rowLooks())
        hub->m_ListDungeonItem.emplace_back(buildRow(content, look));
    return hub;
}

// Asks the home screen for its dungeon panel. The result is null when nobody answers the call,
// when there is no panel, or when the panel carries no hub, so callers have to test it.
UIDungeon* UIDungeon::Live() {
    engine::GameObject* panel = ScreenOpens::HomeDungeonPanel.callOr(nullptr);
    return panel != nullptr ? panel->getComponent<UIDungeon>() : nullptr;
}

// Joins the rows to the hub: a row reports its mode, and the hub opens the matching popup. The
// callbacks hold a handle to the hub, so a row that outlives it calls nothing.
void UIDungeon::awake() {
    const engine::Handle<UIDungeon> self(this);
    for (const auto& row : m_ListDungeonItem) {
        DungeonItem* item = row.get();
        if (item == nullptr) continue;
        item->onClickEnter = [self](GameMode mode) {
            if (UIDungeon* live = self.get()) live->OnClickEnter(mode);
        };
        item->onClickAds = [self](GameMode mode) {
            if (UIDungeon* live = self.get()) live->OnClickAd(mode);
        };
    }
}

void UIDungeon::onEnable() {
    // The new-day check comes before UpdateUI, so the rows are drawn with the refilled keys and
    // not with yesterday's.
    DBHelper::CheckNewDayDungeon();
    UpdateTimeRemain();
    UpdateUI();
    const engine::Handle<UIDungeon> self(this);
    // The observer lives only while the hub is enabled. The token is kept because onDisable needs
    // it to remove this same observer; without that, each showing would add another one.
    observer_ = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UPDATE_UI_DUNGEON, [self](const IngameNotificationCenter::Values*) {
            if (UIDungeon* live = self.get()) live->UpdateUI();
        });
    // The first tick comes after one second, which is why onEnable also writes the countdown
    // directly. It runs on real time, so a paused or sped-up game does not affect it. The name is
    // what onDisable cancels it by.
    callRepeating(
        1.0, 1.0, engine::TimeKind::Real,
        [self] {
            if (UIDungeon* live = self.get()) live->UpdateTimeRemain();
        },
        "time_remain");
}

// Undoes what onEnable set up, the observer and the ticker, so a hidden hub does no work and the
// next showing starts from a clean state.
void UIDungeon::onDisable() {
    IngameNotificationCenter::DefaultCenter().RemoveObserver(
        GameConstants::GameEvent::EVENT_UPDATE_UI_DUNGEON, observer_);
    observer_ = {};
    cancelDelayed("time_remain");
}

void UIDungeon::UpdateTimeRemain() {
    // Clamped so that a moment just past midnight shows zero and not a negative time. The cast
    // drops the fraction: 59.9 seconds are shown as 59.
    const double seconds = std::max(GameUtils::GetTimeRemainToNextDay(), 0.0);
    PopupBuilder::SetText(txtTimeRemain,
                          "Time remain: " + MyUtils::FormatTimeSecondsSimple(static_cast<int>(seconds)));
}

void UIDungeon::UpdateUI() {
    // Rows are held by handle, so one that has been destroyed is skipped.
    for (const auto& row : m_ListDungeonItem)
        if (DungeonItem* item = row.get()) item->UpdateUI();
}

// Sends each mode to its own popup. Boss raid and gold rush are opened with the best level
// reached, while the fallen warrior and the tyrant dragon read what they need in their own Show. A
// popup that cannot be obtained makes the tap do nothing, and a mode without a case is ignored. A
// new row in the template data therefore needs a case here as well.
void UIDungeon::OnClickEnter(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            if (PopupBossRaid* popup = PopupBossRaid::getInstance())
                popup->Show(DBHelper::GetBossRaidBestLevel());
            break;
        case GameMode::GoldRush:
            if (PopupGoldRush* popup = PopupGoldRush::getInstance())
                popup->Show(DBHelper::GetGoldRushBestLevel());
            break;
        case GameMode::FallenWarrior:
            if (PopupFallenWarrior* popup = PopupFallenWarrior::getInstance()) popup->Show();
            break;
        case GameMode::TyrantDragon:
            if (PopupTyrantDragon* popup = PopupTyrantDragon::getInstance()) popup->Show();
            break;
        case GameMode::DungeonChallengeBalrog:
            // This popup is reached through a call that answers whether it opened. With nobody to
            // answer, the result is false and only the warning is logged.
            if (!DungeonScreenCalls::ChallengeBalrogPopupShows.callOr(false))
                engine::log::warn("UIDungeon: no challenge popup; the challenge entry is not opened");
            break;
        default:
            break;
    }
}

// No ad starts from the hub: the tap opens the same popup as enter, and the popup offers its own
// ad button.
void UIDungeon::OnClickAd(GameMode mode) {
    OnClickEnter(mode);
}

void UIDungeon::ScrollToEnd() {
    const engine::Handle<engine::ui::ScrollRect> scroll = scrollRect;
    // The delayed call holds the scroll view's own handle, so it is harmless if the view is gone
    // when the time is up. Position 0 is the end of the list.
    callDelayed(kScrollToEndDelay, engine::TimeKind::Real, [scroll] {
        if (engine::ui::ScrollRect* live = scroll.get()) live->setVerticalNormalizedPosition(0.0f);
    });
}

void UIDungeon::ScrollToStart() {
    const engine::Handle<engine::ui::ScrollRect> scroll = scrollRect;
    // As in ScrollToEnd, but after a shorter wait and to position 1, the top.
    callDelayed(kScrollToStartDelay, engine::TimeKind::Real, [scroll] {
        if (engine::ui::ScrollRect* live = scroll.get()) live->setVerticalNormalizedPosition(1.0f);
    });
}
