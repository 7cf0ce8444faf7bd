// The star quest row's state and text.
#include "game/battle/skills/StarInGame.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Builds a quest row out of UI elements and shows a quest's state and requirement text in it.
// Create assembles the star toggle, the two marks and the label, then attaches the row component
// and gives it the pieces. After that SetQuestState drives the toggle and marks, while
// SetQuestData stores the quest and refreshes the label through UpdateUI; neither touches the
// other's part.
engine::ui::Image* mark(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.0f, 0.5f}, {20.0f, 0.0f}, {32.0f, 32.0f}));
    image->setColor(color);
    image->setRaycastTarget(false);
    image->gameObject().setActive(false);
    return image;
}

}  // namespace

StarInGame* StarInGame::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "StarInGame", parent, ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 40.0f}));
    engine::ui::Image* star = engine::ui::createImage(
        "ToggleStar", root, ElementOptions::at({0.0f, 0.5f}, {20.0f, 0.0f}, {32.0f, 32.0f}));
    star->setColor({0.25f, 0.25f, 0.3f, 1.0f});
    auto* toggle = star->gameObject().addComponent<engine::ui::Toggle>();
    engine::ui::Image* on = engine::ui::createImage("On", &star->gameObject(), ElementOptions::stretch());
    on->setColor({1.0f, 0.85f, 0.2f, 1.0f});
    on->setRaycastTarget(false);
    toggle->setGraphic(on);
    // Both marks have the star's anchor, offset and size, so they lie over it, and they start
    // hidden.
    engine::ui::Image* check = mark("StarCheck", root, {0.3f, 0.9f, 0.3f, 1.0f});
    engine::ui::Image* cross = mark("StarUnCheck", root, {0.9f, 0.25f, 0.2f, 1.0f});
    engine::ui::Text* label = engine::ui::createText(
        "LbQuest", root, "", ElementOptions::at({0.5f, 0.5f}, {25.0f, 0.0f}, {240.0f, 36.0f}));
    label->setFontSize(18.0f);
    label->setAlignment(engine::ui::Alignment::MiddleLeft);
    auto* row = root->addComponent<StarInGame>();
    // The component exists before these are set, so an awake that runs inside addComponent finds
    // them empty; SetQuestState checks for that, and the marks are already hidden.
    row->m_ToggleStar = toggle;
    row->m_LbQuest = label;
    row->m_StarCheck = &check->gameObject();
    row->m_StarUnCheck = &cross->gameObject();
    return row;
}

void StarInGame::awake() {
    SetQuestState(QuestState::Able);
}

void StarInGame::SetQuestState(QuestState state) {
    m_State = state;
    if (engine::ui::Toggle* toggle = m_ToggleStar.get()) toggle->setIsOn(state == QuestState::Finish);
    engine::GameObject* check = m_StarCheck.get();
    engine::GameObject* cross = m_StarUnCheck.get();
    // Able is the state that hides the marks; Finish and Fail each show their own and leave the
    // other as it is.
    switch (state) {
        case QuestState::Finish:
            if (check != nullptr) check->setActive(true);
            break;
        case QuestState::Fail:
            if (cross != nullptr) cross->setActive(true);
            break;
        case QuestState::Able:
            if (check != nullptr) check->setActive(false);
            if (cross != nullptr) cross->setActive(false);
            break;
    }
}

void StarInGame::SetQuestData(const ItemRewardModel& questData) {
    m_QuestData = questData.Clone();
    UpdateUI();
}

void StarInGame::UpdateUI() {
    // Without quest data the label is emptied, so it does not keep the last text.
    if (engine::ui::Text* label = m_LbQuest.get())
        label->setText(m_QuestData ? m_QuestData->m_RequirementDesc : std::string());
}
