// The tester panel's game-data layout.
#include "game/debug/tester/UITestGameData.h"

#include <charconv>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/home/UIHeader.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The position in this array is the id that SetDungeonKey takes, and UpdateUI walks it beside its
// own list of fields. Those two field lists and the ids 0 to 4 in Build's rows must keep this same
// order, or a number is shown for one mode and stored under another.
constexpr GameMode kKeyModes[] = {GameMode::BossRaid, GameMode::GoldRush, GameMode::FallenWarrior,
                                  GameMode::TyrantDragon, GameMode::DungeonChallengeBalrog};
// Indexed by the id given to SetMiniEventToken: 0 is Monopoly, 1 is WhackAMole. UpdateUI names the
// two types directly, so a reorder here changes what the SET buttons write but not what the fields
// show.
constexpr MiniEventType kTokenEvents[] = {MiniEventType::Monopoly, MiniEventType::WhackAMole};
// Fragment buttons 1 to 4, in the layout's order (not the order of HeroClass).
constexpr HeroClass kFragmentClasses[] = {HeroClass::Archer, HeroClass::Assassin, HeroClass::Magician,
                                          HeroClass::Warrior};

// Prints whole amounts without a decimal part: 1500.0 survives the round trip through int64_t and
// gives "1500", while 2.5 does not and goes to to_chars, which gives "2.5".
std::string plain(double value) {
    const auto whole = static_cast<int64_t>(value);
    if (static_cast<double>(whole) == value) return std::to_string(whole);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Filling a field from stored data is not a user edit, so its change listeners are not told. A
// field whose handle is no longer live is skipped.
void show(const UITestGameData::Field& field, const std::string& text) {
    if (engine::ui::InputField* live = field.get()) live->setTextWithoutNotify(text);
}

// A save without a key map and a map without this mode both read as 0.
int32_t keyOf(const DBUserProperty& data, const std::string& name) {
    if (!data.keys) return 0;
    const int32_t* value = data.keys->get(name);
    return value != nullptr ? *value : 0;
}

// The map holds pointers that may themselves be null, hence the double check. A 0 can therefore
// mean "no entry" as well as "no tokens"; SetMiniEventToken refuses to write in the first case.
int32_t tokenOf(const DBUserProperty& data, MiniEventType type) {
    if (!data.mini_event_data) return 0;
    const auto* entry = data.mini_event_data->get(MiniEventNameCode(type));
    return entry != nullptr && *entry ? (*entry)->mini_event_token : 0;
}

engine::ui::InputField* numberField(engine::GameObject* parent, const std::string& name,
                                    engine::Vec2 position) {
    engine::GameObject* object =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {88.0f, 34.0f}));
    object->addComponent<engine::ui::Image>()->setColor(Color::fromRgba8(235, 235, 240));
    auto* field = object->addComponent<engine::ui::InputField>();
    engine::ui::Text* label = engine::ui::createText("Text", object, "", ElementOptions::stretch());
    label->setColor(Color::fromRgba8(30, 30, 40));
    label->setFontSize(16.0f);
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    field->setTextComponent(label);
    return field;
}

}  // namespace

// Accepts one whole decimal number with an optional sign and blanks around it; anything else gives
// nullopt, which set treats as "change nothing". " -42 " is trimmed to "-42", the sign is taken
// off, 42 is read and -42 returned.
std::optional<int32_t> UITestGameData::ParseValue(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The sign is taken off by hand because from_chars does not accept a leading '+'.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars does accept a '-', so without this check "--5" would be read as -5, negated again
    // and returned as 5.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    // Read in 64 bits so that 2147483648 still fits before its sign is applied; with a minus it is
    // the lowest int32_t.
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The number must reach the end of the text: "12a", "1,000" and "2.5" all stop early and are
    // refused, as is a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Creates one caption, input field and SET button per table row, stores each field in its member
// and returns the layout hidden; Show makes it visible and fills it.
UITestGameData* UITestGameData::Build(engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* root =
        engine::ui::createElement("LayoutTestGameData", parent, ElementOptions::at({0.5f, 0.5f}, {}, size));
    auto* layout = root->addComponent<UITestGameData>();
    // A row ties a field member to the setter that reads that same member. Both must name the same
    // value, or SET would take its number from another row's field. The setters capture nothing,
    // so they convert to plain function pointers.
    struct Row {
        const char* caption;
        Field UITestGameData::*field;
        void (*set)(UITestGameData&);
    };
    // Table order is screen order. The 25 rows fill the first column with 13, Gold to Key Boss
    // Raid, and the second with 12.
    const Row rows[] = {
        {"Gold", &UITestGameData::m_EdtGold, [](UITestGameData& p) { p.SetGold(); }},
        {"Ruby", &UITestGameData::m_EdtRuby, [](UITestGameData& p) { p.SetRuby(); }},
        {"Event token", &UITestGameData::m_EdtEventToken, [](UITestGameData& p) { p.SetEventToken(); }},
        {"Level", &UITestGameData::m_EdtLevel, [](UITestGameData& p) { p.SetLevel(); }},
        {"Hero material", &UITestGameData::m_EdtHeroMaterial, [](UITestGameData& p) { p.SetHeroMaterial(); }},
        {"Souls", &UITestGameData::m_EditResearchMaterial,
         [](UITestGameData& p) { p.SetResearchMaterial(); }},
        {"Relic material", &UITestGameData::m_EditRelicMaterial,
         [](UITestGameData& p) { p.SetRelicMaterial(); }},
        {"Shovel", &UITestGameData::m_EditGraveyardShovel, [](UITestGameData& p) { p.SetGraveyardShovel(); }},
        {"Sword", &UITestGameData::m_EditGraveyardSword, [](UITestGameData& p) { p.SetGraveyardSword(); }},
        {"TNT", &UITestGameData::m_EditGraveyardTNT, [](UITestGameData& p) { p.SetGraveyardTNT(); }},
        {"Trait material", &UITestGameData::m_EditTraitMaterial,
         [](UITestGameData& p) { p.SetTraitMaterial(); }},
        {"Gloves material", &UITestGameData::m_EditGlovesMaterial,
         [](UITestGameData& p) { p.SetGlovesMaterial(); }},
        {"Key Boss Raid", &UITestGameData::m_EditKeyBossRaid, [](UITestGameData& p) { p.SetDungeonKey(0); }},
        {"Key Gold Rush", &UITestGameData::m_EditKeyGoldRush, [](UITestGameData& p) { p.SetDungeonKey(1); }},
        {"Key Fallen W.", &UITestGameData::m_EditKeyFallenWarrior,
         [](UITestGameData& p) { p.SetDungeonKey(2); }},
        {"Key Tyrant D.", &UITestGameData::m_EditKeyTyrantDragon,
         [](UITestGameData& p) { p.SetDungeonKey(3); }},
        {"Key Balrog", &UITestGameData::m_EditKeyChallengeBalrog,
         [](UITestGameData& p) { p.SetDungeonKey(4); }},
        {"Dice token", &UITestGameData::m_EditMonopolyToken,
         [](UITestGameData& p) { p.SetMiniEventToken(0); }},
        {"Mole token", &UITestGameData::m_EditWhackAMoleToken,
         [](UITestGameData& p) { p.SetMiniEventToken(1); }},
        {"Luminous", &UITestGameData::m_EditLuminous, [](UITestGameData& p) { p.SetLuminous(); }},
        {"Hero stone", &UITestGameData::m_EditHeroStone, [](UITestGameData& p) { p.SetHeroStone(); }},
        {"Frag. Archer", &UITestGameData::m_EditFragmentArcher, [](UITestGameData& p) { p.SetFragment(1); }},
        {"Frag. Assassin", &UITestGameData::m_EditFragmentAssassin,
         [](UITestGameData& p) { p.SetFragment(2); }},
        {"Frag. Magician", &UITestGameData::m_EditFragmentMagician,
         [](UITestGameData& p) { p.SetFragment(3); }},
        {"Frag. Warrior", &UITestGameData::m_EditFragmentWarrior,
         [](UITestGameData& p) { p.SetFragment(4); }},
    };
    // Only two columns exist, so they hold 26 rows; a 27th, at index 26, would wrap to the top of
    // the second column and cover the row already there.
    constexpr int kPerColumn = 13;
    constexpr float kRowHeight = 52.0f;
    const float top = size.y * 0.5f - 40.0f;
    // The buttons capture this handle rather than the raw pointer, so a click that arrives after
    // the layout is gone finds null and does nothing.
    const engine::Handle<UITestGameData> self(layout);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& row = rows[i];
        const float left = i < kPerColumn ? -size.x * 0.25f : size.x * 0.25f;
        // Rows run downwards from the top. Index 14 is in the second column, one step down, at top
        // - 52; the last row of a full column is at top - 624.
        const float y = top - static_cast<float>(i % kPerColumn) * kRowHeight;
        // Keeps object names free of blanks and dots: "Key Fallen W." becomes "KeyFallenW", giving
        // "LbKeyFallenW", "EdtKeyFallenW" and "BtnSetKeyFallenW".
        std::string name;  // the caption without blanks and dots
        for (const char* c = row.caption; *c != '\0'; ++c)
            if (*c != ' ' && *c != '.') name += *c;
        engine::ui::Text* caption =
            PopupBuilder::Label("Lb" + name, root, {left - 82.0f, y}, {112.0f, 34.0f}, 16.0f);
        caption->setAlignment(engine::ui::Alignment::MiddleLeft);
        caption->setColor(Color::fromRgba8(236, 236, 242));
        caption->setText(row.caption);
        layout->*row.field = numberField(root, "Edt" + name, {left + 24.0f, y});
        engine::ui::Button* button = PopupBuilder::CaptionButton(
            "BtnSet" + name, root, {left + 98.0f, y}, {56.0f, 34.0f}, Color::fromRgba8(60, 140, 90));
        engine::ui::Text* label = PopupBuilder::CaptionOf(button);
        label->setText("SET");
        label->setFontSize(16.0f);
        // The setter is copied into the listener because the row table is local to Build and is
        // gone by the time a button is clicked.
        button->onClick().addListener([self, set = row.set] {
            if (UITestGameData* live = self.get()) set(*live);
        });
    }
    root->setActive(false);
    return layout;
}

// The fields are refilled on each showing, since the stored values may have changed while the
// layout was hidden.
void UITestGameData::Show(bool isShow) {
    gameObject().setActive(isShow);
    if (isShow) UpdateUI();
}

// Copies the stored values into the fields, replacing whatever was typed there. Without loaded
// game data it returns early and leaves both the fields and the header as they were.
void UITestGameData::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const DBUserProperty& data = *gameData->data;
    show(m_EdtGold, plain(gameData->gold));
    show(m_EdtRuby, plain(gameData->ruby));
    // The event token is read through DBHelper because it is kept with the season event data,
    // where SetEventToken writes it, not in the two records used around it.
    show(m_EdtEventToken, std::to_string(DBHelper::GetUserEventToken()));
    show(m_EdtLevel, std::to_string(gameData->level));
    show(m_EdtHeroMaterial, std::to_string(data.hero_material));
    show(m_EditResearchMaterial, std::to_string(data.research_material));
    show(m_EditRelicMaterial, plain(data.relic_material));
    show(m_EditGraveyardShovel, std::to_string(data.graveyard_shovel));
    show(m_EditGraveyardSword, std::to_string(data.graveyard_sword));
    show(m_EditGraveyardTNT, std::to_string(data.graveyard_TNT));
    show(m_EditTraitMaterial, std::to_string(data.trait_material));
    show(m_EditGlovesMaterial, std::to_string(data.gloves_material));
    const Field* keyFields[] = {&m_EditKeyBossRaid, &m_EditKeyGoldRush, &m_EditKeyFallenWarrior,
                                &m_EditKeyTyrantDragon, &m_EditKeyChallengeBalrog};
    // Pairs keyFields[i] with kKeyModes[i]; the enum's name is the key in the save's map, the same
    // one SetDungeonKey writes.
    for (size_t i = 0; i < std::size(kKeyModes); ++i)
        show(*keyFields[i], std::to_string(keyOf(data, EnumToString(kKeyModes[i]))));
    show(m_EditMonopolyToken, std::to_string(tokenOf(data, MiniEventType::Monopoly)));
    show(m_EditWhackAMoleToken, std::to_string(tokenOf(data, MiniEventType::WhackAMole)));
    show(m_EditLuminous, std::to_string(data.luminous));
    show(m_EditHeroStone, std::to_string(data.hero_stone));
    const Field* fragmentFields[] = {&m_EditFragmentArcher, &m_EditFragmentAssassin, &m_EditFragmentMagician,
                                     &m_EditFragmentWarrior};
    for (size_t i = 0; i < std::size(kFragmentClasses); ++i)
        show(*fragmentFields[i], std::to_string(data.GetAlchemyFragment(EnumToString(kFragmentClasses[i]))));
    // Done last, so that after a SET the header, if there is one, follows the values just stored.
    if (UIHeader* header = UIHeader::Instance()) header->UpdateUI();
}

// The common path of the setters: parse the field, load the data, let write change it, save,
// refresh. Write returns false when it has nowhere to put the value; then nothing is saved and the
// typed text stays, just as after unreadable input.
template <class Write>
void UITestGameData::set(const Field& field, Write write) {
    const engine::ui::InputField* live = field.get();
    if (live == nullptr) return;
    const std::optional<int32_t> value = ParseValue(live->text());
    if (!value) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    if (!write(*gameData, *gameData->data, *value)) return;
    DBHelper::SaveGameData(gameData, false);
    // This refreshes the whole layout, so numbers typed into other fields but not yet SET are
    // replaced by their stored values.
    UpdateUI();
}

// For values that are a plain member of one of the two records. The member pointer fixes both the
// record and the type at compile time, and the parsed number is stored as it is, negatives
// included.
template <class Record, class T>
void UITestGameData::setValue(const Field& field, T Record::*member) {
    set(field, [member]([[maybe_unused]] DBGameData& gameData, [[maybe_unused]] DBUserProperty& data,
                        int32_t value) {
        // The branch must be constexpr: a member pointer of one record cannot be applied to the
        // other, so the branch not taken would fail to compile. Each instantiation thus leaves one
        // parameter unused.
        if constexpr (std::is_same_v<Record, DBGameData>)
            gameData.*member = static_cast<T>(value);
        else
            data.*member = static_cast<T>(value);
        return true;
    });
}

void UITestGameData::SetGold() {
    setValue(m_EdtGold, &DBGameData::gold);
}
void UITestGameData::SetRuby() {
    setValue(m_EdtRuby, &DBGameData::ruby);
}
// The token is in neither of the records that setValue can reach, so this setter brings its own
// write step; parsing, saving and refreshing still come from set.
void UITestGameData::SetEventToken() {
    set(m_EdtEventToken, [](DBGameData&, DBUserProperty&, int32_t v) {
        DBHelper::GetSeasonEventData(false)->season_event_token = v;
        return true;
    });
}
void UITestGameData::SetLevel() {
    setValue(m_EdtLevel, &DBGameData::level);
}
void UITestGameData::SetHeroMaterial() {
    setValue(m_EdtHeroMaterial, &DBUserProperty::hero_material);
}
void UITestGameData::SetResearchMaterial() {
    setValue(m_EditResearchMaterial, &DBUserProperty::research_material);
}
void UITestGameData::SetRelicMaterial() {
    setValue(m_EditRelicMaterial, &DBUserProperty::relic_material);
}
void UITestGameData::SetGraveyardShovel() {
    setValue(m_EditGraveyardShovel, &DBUserProperty::graveyard_shovel);
}
void UITestGameData::SetGraveyardSword() {
    setValue(m_EditGraveyardSword, &DBUserProperty::graveyard_sword);
}
void UITestGameData::SetGraveyardTNT() {
    setValue(m_EditGraveyardTNT, &DBUserProperty::graveyard_TNT);
}
void UITestGameData::SetTraitMaterial() {
    setValue(m_EditTraitMaterial, &DBUserProperty::trait_material);
}
void UITestGameData::SetGlovesMaterial() {
    setValue(m_EditGlovesMaterial, &DBUserProperty::gloves_material);
}
void UITestGameData::SetLuminous() {
    setValue(m_EditLuminous, &DBUserProperty::luminous);
}
void UITestGameData::SetHeroStone() {
    setValue(m_EditHeroStone, &DBUserProperty::hero_stone);
}

// The id counts from 0 and is checked before it indexes either array; an id outside 0 to 4 is
// ignored.
void UITestGameData::SetDungeonKey(int32_t id) {
    const Field* fields[] = {&m_EditKeyBossRaid, &m_EditKeyGoldRush, &m_EditKeyFallenWarrior,
                             &m_EditKeyTyrantDragon, &m_EditKeyChallengeBalrog};
    if (id < 0 || id >= static_cast<int32_t>(std::size(fields))) return;
    // Capturing this local by reference in the lambda below is fine because set calls write before
    // it returns and does not keep it.
    const std::string mode = EnumToString(kKeyModes[id]);
    set(*fields[id], [&mode](DBGameData&, DBUserProperty& d, int32_t v) {
        // A save that has no key map yet gets one here, so the first key can be set.
        if (!d.keys) d.keys.emplace();
        d.keys->set(mode, v);
        return true;
    });
}

// Changes the token of an event entry that already exists. Unlike SetDungeonKey it creates
// nothing: without the map or the entry, write returns false and the save is left untouched.
void UITestGameData::SetMiniEventToken(int32_t id) {
    const Field* fields[] = {&m_EditMonopolyToken, &m_EditWhackAMoleToken};
    if (id < 0 || id >= static_cast<int32_t>(std::size(fields))) return;
    const std::string code = MiniEventNameCode(kTokenEvents[id]);
    set(*fields[id], [&code](DBGameData&, DBUserProperty& d, int32_t v) {
        if (!d.mini_event_data) return false;
        // The result points to a stored pointer, so both the lookup and the entry itself have to
        // be non-null.
        auto* entry = d.mini_event_data->get(code);
        if (entry == nullptr || !*entry) return false;
        (*entry)->mini_event_token = v;
        return true;
    });
}

// Ids count from 1 here, unlike the other two setters that take one, hence the id - 1 below: 3
// picks index 2, the Magician field and class. 0 and 5 are ignored.
void UITestGameData::SetFragment(int32_t id) {
    const Field* fields[] = {&m_EditFragmentArcher, &m_EditFragmentAssassin, &m_EditFragmentMagician,
                             &m_EditFragmentWarrior};
    if (id < 1 || id > static_cast<int32_t>(std::size(fields))) return;
    const std::string heroClass = EnumToString(kFragmentClasses[id - 1]);
    set(*fields[id - 1], [&heroClass](DBGameData&, DBUserProperty& d, int32_t v) {
        d.SetAlchemyFragment(heroClass, v);
        return true;
    });
}

// Shows the held shards of one hero in a field supplied by the caller; it only reads. An empty
// name or null field does nothing, while missing game data, a missing shard map or a hero not in
// it shows "0".
void UITestGameData::UpdateShardNum(const std::string& heroNameCode, engine::ui::InputField* inputField) {
    if (heroNameCode.empty() || inputField == nullptr) return;
    const auto gameData = DBHelper::GetGameData();
    int32_t shards = 0;
    if (gameData && gameData->data && gameData->data->hero_shards)
        if (const int32_t* held = gameData->data->hero_shards->get(heroNameCode)) shards = *held;
    inputField->setTextWithoutNotify(std::to_string(shards));
}
