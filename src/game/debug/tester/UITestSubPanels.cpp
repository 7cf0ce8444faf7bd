// The tester panel's notification layout and login-day block.
#include "game/debug/tester/UITestSubPanels.h"

#include <iterator>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/debug/tester/UITestGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using Manager = MyLocalNotificationManager;

// The button comes back with no click handler. Each caller wires its own with
// PopupBuilder::OnClick, because the target component and method differ from block to block.
engine::ui::Button* smallButton(const std::string& name, const std::string& caption,
                                engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, position, size, Color::fromRgba8(80, 110, 170));
    engine::ui::Text* text = PopupBuilder::CaptionOf(button);
    text->setText(caption);
    text->setFontSize(18.0f);
    return button;
}

}  // namespace

// ---- notifications ----

UITestLocalNoti* UITestLocalNoti::Build(engine::GameObject* parent, engine::Vec2 size) {
    // The component sits on the root element itself, so Show, which switches the component's own
    // game object, turns the whole layout with all its buttons on or off.
    engine::GameObject* root =
        engine::ui::createElement("LayoutTestLocalNoti", parent, ElementOptions::at({0.5f, 0.5f}, {}, size));
    auto* layout = root->addComponent<UITestLocalNoti>();
    // One row per button: element name, visible caption and the handler called on the layout. A
    // new notification button needs a row here and a handler of this signature; the loop below
    // works out its position.
    struct Entry {
        const char* name;
        const char* caption;
        void (UITestLocalNoti::*click)();
    };
    const Entry entries[] = {
        {"BtnNotiWelcome", "Welcome", &UITestLocalNoti::OnClickTestNotiWelcome},
        {"BtnNotiPatrol", "Patrol", &UITestLocalNoti::OnClickTestNotiPatrol},
        {"BtnNotiGraveyard", "Graveyard", &UITestLocalNoti::OnClickTestNotiGraveyard},
        {"BtnNotiResearch", "Research", &UITestLocalNoti::OnClickTestNotiResearch},
        {"BtnNotiBossRaid", "Boss Raid", &UITestLocalNoti::OnClickTestNotiDungeonBossRaid},
        {"BtnNotiGoldRush", "Gold Rush", &UITestLocalNoti::OnClickTestNotiDungeonGoldRush},
        {"BtnNotiBalrog", "Balrog", &UITestLocalNoti::OnClickTestNotiDungeonChallengeBalrog},
        {"BtnNotiRescue", "Rescue operation", &UITestLocalNoti::OnClickTestNotiDungeonRescueOperation},
        {"BtnNotiTyrantDragon", "Tyrant Dragon", &UITestLocalNoti::OnClickTestNotiDungeonTyrantDragon},
        {"BtnNotiFallenWarrior", "Fallen Warrior", &UITestLocalNoti::OnClickTestNotiDungeonFallenWarrior},
    };
    // Positions are measured from the centre of the layout, so the first row lies 60 below the top
    // edge. With a height of 800 it is at y = 340, and the ten entries fill five rows, the last at
    // 340 - 4 * 78 = 28.
    float y = size.y * 0.5f - 60.0f;
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Even entries go left and odd ones right. At a width of 250 the left button covers -260
        // to -10 and the right one 10 to 260, which leaves a gap of 20 between them.
        const float x = i % 2 == 0 ? -135.0f : 135.0f;
        engine::ui::Button* button =
            smallButton(entries[i].name, entries[i].caption, root, {x, y}, {250.0f, 62.0f});
        PopupBuilder::OnClick(button, layout, entries[i].click);
        // The row moves down only after its right-hand button, so entries 0 and 1 share a y and
        // entry 2 starts the next row. The step of 78 leaves 16 between buttons 62 high.
        if (i % 2 == 1) y -= 78.0f;
    }
    root->setActive(false);
    return layout;
}

void UITestLocalNoti::OnClickTestNotiWelcome() {
    Manager::SendNoti_WelcomeMsg();
}
void UITestLocalNoti::OnClickTestNotiPatrol() {
    Manager::SendNoti_Patrol(0);
}
void UITestLocalNoti::OnClickTestNotiGraveyard() {
    Manager::SendNoti_Graveyard(0);
}
void UITestLocalNoti::OnClickTestNotiResearch() {
    Manager::SendNoti_Research(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonBossRaid() {
    Manager::SendNoti_Dungeon_BossRaid(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonGoldRush() {
    Manager::SendNoti_Dungeon_GoldRush(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonChallengeBalrog() {
    Manager::SendNoti_Dungeon_Balrog(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonRescueOperation() {
    Manager::SendNoti_Dungeon_RescueOperation(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonTyrantDragon() {
    Manager::SendNoti_Dungeon_TyrantDragon(0);
}
void UITestLocalNoti::OnClickTestNotiDungeonFallenWarrior() {
    Manager::SendNoti_Dungeon_FallenWarrior(0);
}

// ---- login days ----

UITestLogin7Day* UITestLogin7Day::Build(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* root = engine::ui::createElement(
        "LayoutTestLogin7Day", parent, ElementOptions::at({0.5f, 0.5f}, position, {540.0f, 50.0f}));
    auto* block = root->addComponent<UITestLogin7Day>();
    engine::ui::Text* caption =
        PopupBuilder::Label("LbLoginDay", root, {-170.0f, 0.0f}, {200.0f, 40.0f}, 20.0f);
    caption->setAlignment(engine::ui::Alignment::MiddleLeft);
    caption->setColor(Color::fromRgba8(236, 236, 242));
    caption->setText("7-day login day");
    engine::GameObject* object = engine::ui::createElement(
        "m_EditSetLoginDay", root, ElementOptions::at({0.5f, 0.5f}, {40.0f, 0.0f}, {110.0f, 40.0f}));
    // The image gives the field its light background; the dark label colour below is chosen to be
    // readable on it.
    object->addComponent<engine::ui::Image>()->setColor(Color::fromRgba8(235, 235, 240));
    auto* field = object->addComponent<engine::ui::InputField>();
    // The label is a child stretched over the whole field element, so the typed text is centred in
    // the box whatever size the box is given.
    engine::ui::Text* label = engine::ui::createText("Text", object, "", ElementOptions::stretch());
    label->setColor(Color::fromRgba8(30, 30, 40));
    label->setFontSize(18.0f);
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    // The field shows its text through this label, so the label has to exist before it is handed
    // over.
    field->setTextComponent(label);
    // UpdateUI and SetLoginDay reach the field only through this handle, and both check it for
    // null before use.
    block->m_EditSetLoginDay = field;
    engine::ui::Button* set = smallButton("BtnSetLoginDay", "SET", root, {190.0f, 0.0f}, {90.0f, 44.0f});
    PopupBuilder::OnClick(set, block, &UITestLogin7Day::SetLoginDay);
    return block;
}

void UITestLogin7Day::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    // Without loaded game data the field keeps the text it had; no placeholder such as 0 is shown
    // that could be taken for a real count.
    if (!gameData || !gameData->data) return;
    // The text is set without notifying, so a refresh from the stored value does not count as the
    // user editing the field.
    if (engine::ui::InputField* field = m_EditSetLoginDay.get())
        field->setTextWithoutNotify(std::to_string(gameData->data->login_7_days_total_day));
}

void UITestLogin7Day::SetLoginDay() {
    // The unlock runs before the text is read, so pressing SET with an empty or unreadable field
    // still unlocks the feature and only the day count stays as it was. An already unlocked
    // feature skips both calls.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day)) {
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Login7Day);
        GameFeaturesUtils::OnFinishUnlockFeature(GameFeature::Login7Day);
    }
    const engine::ui::InputField* field = m_EditSetLoginDay.get();
    if (field == nullptr) return;
    const std::optional<int32_t> day = UITestGameData::ParseValue(field->text());
    // Text that is not a whole number ends here: nothing is stored and the typed text stays in the
    // field. By the rules of ParseValue " 3 " gives 3, while "3a" gives no value.
    if (!day) return;
    // The record is fetched after the unlock calls, not before them, so the save below works on
    // the game data as it stands once they have run.
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->login_7_days_total_day = *day;
    DBHelper::SaveGameData(gameData, false);
    // The field is written again from the record, which puts the text in plain form: a typed "+3"
    // comes back as "3".
    UpdateUI();
}
