// The test blocks and components.
#include "game/debug/tester/TestComponents.h"

#include <memory>

#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/StoryChapters.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/debug/tester/UITestGameData.h"
#include "game/hero/PerkModel.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/PopupBuilder.h"

// ---- enemy count ----

UITestEnemyCount* UITestEnemyCount::Build(engine::GameObject* parent) {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "UITestEnemyCount", parent, ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 50.0f}));
    auto* block = root->addComponent<UITestEnemyCount>();
    engine::ui::Image* box = engine::ui::createImage(
        "m_ToggleSetEnemyAmount", root, ElementOptions::at({0.5f, 0.5f}, {-125.0f, 0.0f}, {40, 40}),
        PopupBuilder::kBoxSprite);
    box->setColor(Color::fromRgba8(70, 80, 120));
    engine::ui::Image* check =
        engine::ui::createImage("Checkmark", &box->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {}, {28, 28}), PopupBuilder::kBoxSprite);
    check->setColor(Color::fromRgba8(120, 230, 110));
    check->setRaycastTarget(false);
    auto* toggle = box->gameObject().addComponent<engine::ui::Toggle>();
    toggle->setGraphic(check);
    // The switch starts at the current flag without notifying. No listener is attached yet, and
    // bind() sets the cover to match afterwards.
    toggle->setIsOnWithoutNotify(Constants::TEST_ENEMY_AMOUNT);
    block->m_ToggleSetEnemyAmount = toggle;
    engine::GameObject* field = engine::ui::createElement(
        "txtAmount", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 40.0f}));
    field->addComponent<engine::ui::Image>()->setColor(Color::fromRgba8(235, 235, 240));
    auto* input = field->addComponent<engine::ui::InputField>();
    engine::ui::Text* label = engine::ui::createText("Text", field, "", ElementOptions::stretch());
    label->setColor(Color::fromRgba8(30, 30, 40));
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    input->setTextComponent(label);
    block->txtAmount = input;
    // The cover shares the amount field's centre and is slightly larger, 120 by 46 against 110 by
    // 40, so it reaches 5 past each side and 3 past top and bottom. The SET button starts at x =
    // 70, clear of the cover's edge at 60.
    engine::ui::Image* lock = engine::ui::createImage(
        "panelLock", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 46.0f}),
        PopupBuilder::kBoxSprite);
    lock->setColor(Color::fromRgba8(40, 40, 50, 200));
    block->panelLock = &lock->gameObject();
    engine::ui::Button* set = PopupBuilder::CaptionButton("BtnSetEnemyAmount", root, {110.0f, 0.0f},
                                                          {80.0f, 44.0f}, Color::fromRgba8(60, 140, 90));
    PopupBuilder::CaptionOf(set)->setText("SET");
    PopupBuilder::OnClick(set, block, &UITestEnemyCount::SetEnemyAmount);
    // Binding here makes a block built from code work at once; start() calls bind() again and
    // finds bound_ set.
    block->bind();
    return block;
}

void UITestEnemyCount::bind() {
    // Build and start() both come through here. A second listener would run the switch's work
    // twice for one change.
    if (bound_) return;
    bound_ = true;
    engine::ui::Toggle* toggle = m_ToggleSetEnemyAmount.get();
    if (toggle == nullptr) return;
    const engine::Handle<UITestEnemyCount> self(this);
    toggle->onValueChanged().addListener([self](bool on) {
        // The flag is written before the block is looked up, so it follows the switch even when
        // the block is gone; only the cover needs a live block.
        Constants::TEST_ENEMY_AMOUNT = on;
        if (UITestEnemyCount* live = self.get()) live->UpdateUI();
    });
    UpdateUI();
}

void UITestEnemyCount::UpdateUI() {
    const engine::ui::Toggle* toggle = m_ToggleSetEnemyAmount.get();
    // The cover shows while the switch is off and also when there is no switch, so the amount is
    // uncovered only by a switch that is on.
    if (engine::GameObject* lock = panelLock.get()) lock->setActive(toggle == nullptr || !toggle->isOn());
}

void UITestEnemyCount::SetEnemyAmount() {
    const engine::ui::InputField* field = txtAmount.get();
    if (field == nullptr) return;
    const std::optional<int32_t> amount = UITestGameData::ParseValue(field->text());
    if (!amount) return;
    // The amount is stored whatever the switch says, since TEST_ENEMY_AMOUNT is a separate flag.
    // Text that does not parse returns above and keeps the last amount.
    Constants::EDIT_ENEMY_AMOUNT = *amount;
    UpdateUI();
}

// ---- chapter ----

UITestChapter* UITestChapter::Build(engine::GameObject* parent) {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "UITestChapter", parent, ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 50.0f}));
    auto* block = root->addComponent<UITestChapter>();
    engine::ui::Image* box = engine::ui::createImage(
        "dropdown", root, ElementOptions::at({0.5f, 0.5f}, {-50.0f, 0.0f}, {180.0f, 44.0f}),
        PopupBuilder::kBoxSprite);
    box->setColor(Color::fromRgba8(235, 235, 240));
    auto* list = box->gameObject().addComponent<engine::ui::Dropdown>();
    engine::ui::Text* caption =
        engine::ui::createText("Label", &box->gameObject(), "", ElementOptions::stretch());
    caption->setColor(Color::fromRgba8(30, 30, 40));
    caption->setAlignment(engine::ui::Alignment::MiddleCenter);
    list->setCaptionText(caption);
    block->dropdown = list;
    engine::ui::Button* start = PopupBuilder::CaptionButton("BtnStartChapter", root, {100.0f, 0.0f},
                                                            {90.0f, 44.0f}, Color::fromRgba8(60, 140, 90));
    PopupBuilder::CaptionOf(start)->setText("START");
    PopupBuilder::OnClick(start, block, &UITestChapter::OnClickStart);
    // The list is filled last because LoadChapters writes to the dropdown set above and returns
    // early without one.
    block->LoadChapters();
    return block;
}

void UITestChapter::LoadChapters() {
    // The rows are replaced before the check for an empty read. After such a read the dropdown
    // keeps its old entries, but OnClickStart finds no row for them and starts nothing.
    listDBChapter = DBHelper::GetList<DBChapter>();
    engine::ui::Dropdown* list = dropdown.get();
    if (list == nullptr || listDBChapter.empty()) return;
    list->clearOptions();
    std::vector<std::string> names;
    // A null row still gives an empty entry, so entry numbers stay in step with listDBChapter.
    for (const auto& row : listDBChapter)
        names.push_back(row ? row->name_code.value_or("") : std::string());
    list->addOptions(names);
}

void UITestChapter::OnClickStart() {
    const engine::ui::Dropdown* list = dropdown.get();
    if (list == nullptr || list->options().empty()) return;
    const int32_t chosen = list->value();
    // The chosen number is checked against the options before it is used as an index, so a
    // dropdown with no valid choice starts nothing.
    if (chosen < 0 || chosen >= static_cast<int32_t>(list->options().size())) return;
    const std::string& name = list->options()[static_cast<size_t>(chosen)].text;
    // The choice is matched by name and not by position. Null rows are skipped, and when two rows
    // share a name code the first one is started.
    for (const auto& row : listDBChapter) {
        if (!row || row->name_code.value_or("") != name) continue;
        // The row is turned into the world, level and chapter numbers that SpawnBattle takes.
        const auto [world, level, chapter] = DBHelper::GetChapterIndexByDB(row);
        StartChapter(world, level, chapter);
        return;
    }
}

void UITestChapter::StartChapter(int32_t world, int32_t level, int32_t chapter) {
    // Both steps may come back null, for example when no battle screen is live, and the request is
    // then dropped.
    InGameBase* game = InGameBase::instance.get();
    BattleController* battle = game != nullptr ? game->GetBattleController() : nullptr;
    if (battle != nullptr) battle->SpawnBattle(world, level, chapter);
}

// ---- perk names ----

void TestPerk::onEnable() {
    // Cleared first, so enabling the object again does not list the names twice and an object
    // without a hero ends with an empty list.
    m_ListPerk.clear();
    // A hero set beforehand is kept; otherwise it is looked for on the same object. The hero only
    // decides whether the list is filled, as the names come from all local configurations.
    if (!m_Hero) m_Hero = gameObject().getComponent<HeroController>();
    if (!m_Hero) return;
    for (const auto& perk : DBHelper::GetAllConfigLocalPerks())
        if (perk) m_ListPerk.push_back(EnumToString(perk->m_PerkName));
}

// ---- test-build container, time scale ----

void UITest::awake() {
    // Decided once, when the object awakes; a later change of TEST_MODE does not show or hide it.
    gameObject().setActive(Constants::TEST_MODE);
}

void TestTimeScale::awake() {
    // Takes over the scale in force at awake, replacing any value set on the component before.
    // SetupTimeScale called without a change in between therefore puts that scale back.
    m_TimeScale = engine::Time::timeScale();
}

void TestTimeScale::SetupTimeScale() {
    engine::Time::setTimeScale(m_TimeScale);
}

// ---- grant and read tests ----

void TestReadDataRandom::Test() {
    // The static list keeps the rows until the next call replaces them. Null rows stay in it and
    // are only left out of the log.
    listGachaBox = DBHelper::GetList<DBEquipment>();
    for (const auto& row : listGachaBox)
        if (row) SimpleLog::LogWarning(row->name_code.value_or(""));
}

void TestAddGold::AddGold(double gold) {
    OfferData offer;
    offer.ruby = 100;
    offer.gold = gold;
    // Each pass makes its own item, so the offer holds two separate objects with equal contents
    // and not one object twice.
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<EquipmentItem>();
        item->e_name_code = "Gloves_archer_1";
        item->level = 20;
        item->rarity = ItemRarity::Legendary;
        item->key = "test";
        item->flevel = "test";
        offer.equipments.push_back(item);
    }
    const OrderedMap<std::string, std::string> noCustomData;
    (void)OfflineLogic::GetReward(offer, DBHelper::GetGameData(), "test_button", &noCustomData);
    TestReadDataRandom::Test();
}
