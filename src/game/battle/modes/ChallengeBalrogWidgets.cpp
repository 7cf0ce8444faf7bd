// The challenge dungeon's wave bar, glove badge and bonus list, and its template data.
#include "game/battle/modes/ChallengeBalrogWidgets.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/gear/GlovesUtils.h"
#include "game/player/GameUtils.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

constexpr const char* kLayoutData = "templates/ui/ChallengeBalrog.json";

// Reads one whole number from the layout template. Missing resources, a missing file, malformed
// JSON, an absent key and a value out of range all end in a warning and the fallback. The text is
// parsed again on each call, so callers should keep the result rather than ask every frame.
int32_t layoutValue(const char* key, int32_t fallback) {
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(kLayoutData) : std::nullopt;
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the is_object tests below.
    const nlohmann::json data =
        text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
    const auto found = data.is_object() ? data.find(key) : data.end();
    // The object test comes first, so the iterator is read only when it came from a real lookup.
    // The range is checked as int64_t, which makes the later cast to int32_t lossless. Values such
    // as 0, 1001, 2.5 and "10" in quotes are all refused.
    if (!data.is_object() || found == data.end() || !found->is_number_integer() ||
        found->get<int64_t>() < 1 || found->get<int64_t>() > 1000) {
        engine::log::warn("{}: no positive whole number \"{}\", {} is used", kLayoutData, key, fallback);
        return fallback;
    }
    return static_cast<int32_t>(found->get<int64_t>());
}

// Centred on its parent and deaf to raycasts, so it does not catch pointer input meant for
// something else.
engine::GameObject* sphere(const std::string& name, engine::GameObject* parent, float size, Color color) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}), PopupBuilder::kBoxSprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return &image->gameObject();
}

// An empty handle is skipped, so a marker with some of its shapes missing can still be updated.
void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->setActive(shown);
}

// Indexed by the rarity's number, 0 to 6, so the order here must follow ItemRarity.
const Color kRankColors[] = {Color::fromRgba8(230, 230, 230), Color::fromRgba8(110, 220, 90),
                             Color::fromRgba8(70, 190, 250),  Color::fromRgba8(205, 154, 244),
                             Color::fromRgba8(255, 220, 80),  Color::fromRgba8(66, 228, 170),
                             Color::fromRgba8(255, 70, 70)};

}  // namespace

namespace ChallengeBalrogLayout {

int32_t WaveMarkers() {
    return layoutValue("wave_markers", 10);
}
int32_t WheelGloveLevel() {
    return layoutValue("wheel_glove_level", 10);
}
int32_t WheelSlots() {
    return layoutValue("wheel_slots", 6);
}

}  // namespace ChallengeBalrogLayout

// ---- glove badge ----

size_t ChallengeBalrogGloveStatus::RankIndex() const {
    // Clamped before the cast: a negative rarity turned into size_t would become a huge index.
    return static_cast<size_t>(std::max(static_cast<int32_t>(rarity), 0));
}

void ChallengeBalrogGloveStatus::SetGloveRank(ItemRarity value) {
    rarity = value;
    // Each list is clamped to its own length, so a rank above the end takes the last entry: with
    // seven colours, rank 9 uses index 6. An empty list leaves the image as it is, and also keeps
    // size() - 1 from wrapping round.
    const size_t index = RankIndex();
    if (!listRankSprite.empty())
        if (engine::ui::Image* icon = iconRank.get())
            icon->setSprite(listRankSprite[std::min(index, listRankSprite.size() - 1)]);
    if (!rankColor.empty()) {
        const Color tint = rankColor[std::min(index, rankColor.size() - 1)];
        if (engine::ui::Image* glove = iconGlove.get()) glove->setColor(tint);
    }
    // The letter has its own upper limit of 6, independent of how long the two lists are.
    PopupBuilder::SetText(txtRank, GameUtils::GetCharTextQuality(static_cast<ItemRarity>(
                                       std::min<int32_t>(static_cast<int32_t>(value), 6))));
}

void ChallengeBalrogGloveStatus::ShowGloveStats() {
    // The callback is optional; without one a click does nothing.
    if (onShowGloveStat) onShowGloveStat();
}

// The button itself is the badge's background. The glove and rank images ignore raycasts so that
// they do not block its clicks. All sizes scale with `size`: at 100 the glove is 70 wide and the
// rank plate 36, offset by 18 on each axis.
ChallengeBalrogGloveStatus* ChallengeBalrogGloveStatus::Build(engine::GameObject* parent,
                                                              engine::Vec2 position, float size) {
    engine::ui::Button* button = engine::ui::createButton(
        "GloveStatus", parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}));
    engine::GameObject* object = &button->gameObject();
    if (auto* face = object->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setColor(Color::fromRgba8(40, 30, 28, 230));
    }
    auto* status = object->addComponent<ChallengeBalrogGloveStatus>();
    // Both lists must be filled before SetGloveRank runs at the end, since it skips an empty list
    // and the glove would stay untinted.
    status->rankColor.assign(std::begin(kRankColors), std::end(kRankColors));
    status->listRankSprite.assign(7, PopupBuilder::kBoxSprite);  // one per rank, 0 to 6
    engine::ui::Image* glove = engine::ui::createImage(
        "iconGlove", object,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, size * 0.08f}, {size * 0.7f, size * 0.7f}),
        "Images/UI/EquipmentType/MiniIcon/icon_gloves");
    glove->setPreserveAspect(true);
    glove->setRaycastTarget(false);
    status->iconGlove = glove;
    engine::ui::Image* rank = engine::ui::createImage(
        "iconRank", object,
        ElementOptions::at({1.0f, 0.0f}, {-size * 0.18f, size * 0.18f}, {size * 0.36f, size * 0.36f}),
        PopupBuilder::kBoxSprite);
    rank->setColor(Color::fromRgba8(20, 16, 14));
    rank->setRaycastTarget(false);
    status->iconRank = rank;
    engine::ui::Text* letter =
        PopupBuilder::Label("txtRank", &rank->gameObject(), {}, {size * 0.36f, size * 0.36f}, size * 0.22f);
    letter->setColor(Color::white());
    status->txtRank = letter;
    PopupBuilder::OnClick(button, status, &ChallengeBalrogGloveStatus::ShowGloveStats);
    status->SetGloveRank(ItemRarity::Common);
    return status;
}

// ---- wave markers ----

void ChallengeBalrogProgressBarItem::UpdateSize() {
    // Waves count from 0, so the big markers are the first and every fifth one: indices 0, 4, 9,
    // 14 and so on.
    const bool big = wave == 0 || (wave + 1) % 5 == 0;
    show(bigSphere, big);
    show(smallSphere, !big);
    // UpdateUI picks its spheres by this value, so UpdateSize has to run before it.
    type = big ? 1 : 0;
}

void ChallengeBalrogProgressBarItem::UpdateUI(int32_t cur_wave) {
    // The bar is lit once its wave is passed. With cur_wave 3, markers 0 to 2 show as done, 3 as
    // current, and from 4 on neither highlight is shown.
    show(activeBar, wave < cur_wave);
    const bool big = type == 1;
    const auto& active = big ? activeBigSphere : activeSmallSphere;
    const auto& current = big ? curBigSphere : curSmallSphere;
    // Both are hidden first, so a marker can also go back, for example when the progress is reset
    // to 0. The highlights of the other size need no change: Build places them inside the sphere
    // that UpdateSize hides.
    show(active, false);
    show(current, false);
    if (wave == cur_wave)
        show(current, true);
    else if (wave < cur_wave)
        show(active, true);
}

void ChallengeBalrogProgress::SetUI(int32_t cur_wave, bool /*load_all*/) {
    current_wave = cur_wave;
    for (const auto& handle : listBarItem)
        if (ChallengeBalrogProgressBarItem* item = handle.get()) {
            // The size comes first because UpdateUI depends on the type it stores.
            item->UpdateSize();
            item->UpdateUI(cur_wave);
        }
}

ChallengeBalrogProgress* ChallengeBalrogProgress::Build(engine::GameObject* parent, engine::Vec2 position,
                                                        float width, int32_t markers) {
    engine::GameObject* root = engine::ui::createElement(
        "Progress", parent, ElementOptions::at({0.5f, 0.5f}, position, {width, 40.0f}));
    auto* progress = root->addComponent<ChallengeBalrogProgress>();
    engine::ui::Image* track = engine::ui::createImage(
        "Track", root, ElementOptions::at({0.5f, 0.5f}, {}, {width, 8.0f}), PopupBuilder::kBoxSprite);
    track->setColor(Color::fromRgba8(40, 30, 28));
    // The width is split into equal cells with a marker in the middle of each. At width 600 and 10
    // markers a step is 60 and the centres run from -270 to 270. The test also avoids dividing by
    // 0 when there are no markers.
    const float step = markers > 1 ? width / static_cast<float>(markers) : width;
    for (int32_t wave = 0; wave < markers; ++wave) {
        const float x = -width / 2.0f + step * (static_cast<float>(wave) + 0.5f);
        engine::GameObject* marker = engine::ui::createElement(
            "Wave" + std::to_string(wave), root, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {36.0f, 36.0f}));
        auto* item = marker->addComponent<ChallengeBalrogProgressBarItem>();
        item->wave = wave;
        // Shifted left by half a step, the bar reaches from the previous marker's centre to this
        // one: in the example above, marker 1 sits at -210 and its bar spans -270 to -210.
        engine::ui::Image* bar = engine::ui::createImage(
            "activeBar", marker, ElementOptions::at({0.5f, 0.5f}, {-step / 2.0f, 0.0f}, {step, 8.0f}),
            PopupBuilder::kBoxSprite);
        bar->setColor(Color::fromRgba8(250, 190, 60));
        item->activeBar = &bar->gameObject();
        item->bigSphere = sphere("bigSphere", marker, 34.0f, Color::fromRgba8(90, 70, 64));
        item->smallSphere = sphere("smallSphere", marker, 20.0f, Color::fromRgba8(90, 70, 64));
        // The highlights are children of the sphere of their size, so hiding that sphere hides
        // them too.
        item->activeBigSphere =
            sphere("activeBigSphere", item->bigSphere.get(), 26.0f, Color::fromRgba8(250, 190, 60));
        item->curBigSphere =
            sphere("curBigSphere", item->bigSphere.get(), 26.0f, Color::fromRgba8(255, 90, 60));
        item->activeSmallSphere =
            sphere("activeSmallSphere", item->smallSphere.get(), 14.0f, Color::fromRgba8(250, 190, 60));
        item->curSmallSphere =
            sphere("curSmallSphere", item->smallSphere.get(), 14.0f, Color::fromRgba8(255, 90, 60));
        progress->listBarItem.emplace_back(item);
    }
    // Puts the new markers in a valid state. Until this runs, every marker has its big and small
    // spheres and all highlights switched on together.
    progress->SetUI(0, true);
    return progress;
}

// ---- bonus lines ----

void DungeonGloveBonusItem::SetBonus(const GloveBonusModel& bonus) {
    model = bonus;
    PopupBuilder::SetText(txtDesc, GlovesUtils::GetGloveBonusDesc(bonus));
}

void PanelDungeonGloveBonus::LoadGloveBonus(const std::vector<GloveBonusModel>& list) {
    HideAllItem();
    listModel = list;
    LoadListItem();
}

void PanelDungeonGloveBonus::HideAllItem() {
    for (const auto& handle : listBonusItem)
        if (DungeonGloveBonusItem* item = handle.get()) item->gameObject().setActive(false);
}

void PanelDungeonGloveBonus::LoadListItem() {
    engine::GameObject* holder = bonusItemHolder.get();
    for (size_t i = 0; i < listModel.size(); ++i) {
        // Line i always uses slot i. Null means that the slot does not exist yet or that its
        // object is gone, and both cases build a new line.
        DungeonGloveBonusItem* item = i < listBonusItem.size() ? listBonusItem[i].get() : nullptr;
        if (item == nullptr) {
            // Without a holder no line can be built, so loading stops here; existing lines before
            // this one are already filled in.
            if (holder == nullptr) return;
            // Measured down from the holder's top edge to the middle of the line: a lineHeight of
            // 40 gives -20, -60, -100.
            const float y = -lineHeight * (static_cast<float>(i) + 0.5f);
            engine::GameObject* line = engine::ui::createElement(
                "BonusLine" + std::to_string(i), holder,
                ElementOptions::at({0.5f, 1.0f}, {0.0f, y},
                                   {engine::ui::ensureRect(*holder).sizeDelta().x, lineHeight}));
            item = line->addComponent<DungeonGloveBonusItem>();
            engine::ui::Text* text = PopupBuilder::Label(
                "txtDesc", line, {}, {engine::ui::ensureRect(*holder).sizeDelta().x, lineHeight},
                lineHeight * 0.65f);
            text->setColor(Color::white());
            text->setRichText(true);
            item->txtDesc = text;
            // A lost line is replaced in its own slot, which keeps slot and position matched.
            // Appending happens only when i equals the list's size, so no gaps arise.
            if (i < listBonusItem.size())
                listBonusItem[i] = item;
            else
                listBonusItem.emplace_back(item);
        }
        // Needed for reused lines, which HideAllItem has just switched off.
        item->gameObject().setActive(true);
        item->SetBonus(listModel[i]);
    }
}

std::vector<std::string> PanelDungeonGloveBonus::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& handle : listBonusItem) {
        const DungeonGloveBonusItem* item = handle.get();
        // Tests the line's own switch, not its parents', so the texts are listed even while the
        // whole panel is hidden.
        if (item == nullptr || !item->gameObject().activeSelf()) continue;
        const engine::ui::Text* text = item->txtDesc.get();
        // A shown line without a text widget adds an empty string, so the result still has one
        // entry per shown line.
        texts.push_back(text != nullptr ? text->text() : std::string());
    }
    return texts;
}

PanelDungeonGloveBonus* PanelDungeonGloveBonus::Build(engine::GameObject* parent, engine::Vec2 position,
                                                      engine::Vec2 size) {
    engine::GameObject* root = engine::ui::createElement("PanelGloveBonus", parent,
                                                         ElementOptions::at({0.5f, 0.5f}, position, size));
    auto* panel = root->addComponent<PanelDungeonGloveBonus>();
    // The root doubles as the holder, so size.x sets the width of the lines. The height does not
    // limit how many are built.
    panel->bonusItemHolder = root;
    return panel;
}
