// The world card and the world-name helpers the world widgets share.
#include "game/home/ItemWorld.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsTime.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

// Fills a card with a world's map picture, name, story and cleared line, and offers the lookups
// behind them as static helpers. Build makes the card with an empty worldAnim holder; SetWorld or
// SetWorldAnimOnly then stores the config and has replaceAnim swap the picture, and SetWorld also
// writes the texts. Name and story keys come from the world's index, the map template from its
// name code. The card keeps its current map instance in anim, which replaceAnim destroys before
// loading another.
std::string ItemWorld::WorldName(const DBWorldConfig& worldConfig) {
    const std::string index = std::to_string(worldConfig.index);
    return index + ". " + LanguageUtils::GetLocalizeShort("WORLD_" + index, LanguageCategory::Home);
}

std::string ItemWorld::WorldStory(const DBWorldConfig& worldConfig) {
    return LanguageUtils::GetLocalizeString(fmt::format("story_chap_{}", worldConfig.index), "",
                                            LanguageCategory::ChapStory);
}

engine::GameObject* ItemWorld::LoadWorldMap(const DBWorldConfig& worldConfig, engine::GameObject* holder) {
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    // A missing name code leaves the bare prefix as the path; when no instance comes back, the
    // caller gets null.
    const std::string path = kMapPathPrefix + worldConfig.name_code.value_or("");
    engine::GameObject* map =
        resources->instantiate(path, holder != nullptr ? &holder->transform() : nullptr);
    if (map == nullptr) return nullptr;
    // A template with a UI rectangle is placed by its anchored position, any other by its local
    // position.
    if (engine::ui::RectTransform* rect = engine::ui::rectOf(*map))
        rect->setAnchoredPosition({0.0f, 0.0f});
    else
        map->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    return map;
}

ItemWorld* ItemWorld::Build(engine::GameObject* parent) {
    engine::ui::Image* card =
        engine::ui::createImage("ItemWorld", parent, ElementOptions::at({0.5f, 0.5f}, {}, {440.0f, 420.0f}),
                                "Images/UI/World/world_card");
    card->setType(engine::ui::Image::Type::Sliced);
    auto* item = card->gameObject().addComponent<ItemWorld>();
    item->img = card;
    item->worldAnim = engine::ui::createElement(
        "worldAnim", &card->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0.0f, 70.0f}, {360.0f, 220.0f}));
    auto text = [&](const char* name, float y, float size) {
        engine::ui::Text* label =
            PopupBuilder::Label(name, &card->gameObject(), {0.0f, y}, {400.0f, 40.0f}, size);
        label->setColor(Color::white());
        label->setOutline(Color::fromRgba8(20, 16, 30), 2.0f);
        // The labels ignore raycasts, so a tap on the text reaches the card's button.
        label->setRaycastTarget(false);
        return label;
    };
    item->txtName = text("txtName", -80.0f, 32.0f);
    item->txtName->setBold(true);
    item->txtCleared = text("txtCleared", -120.0f, 24.0f);
    item->txtStory = text("txtStory", -168.0f, 20.0f);
    item->txtStory->setWrap(true);
    auto* button = card->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(button, item, &ItemWorld::OnClick);
    return item;
}

void ItemWorld::replaceAnim() {
    // The old map goes first and the handle is cleared even when nothing follows: a null config or
    // a failed load leaves the card without a map.
    if (engine::GameObject* old = anim.get()) engine::destroy(old);
    anim.reset();
    if (!m_WorldConfig) return;
    if (engine::GameObject* map = LoadWorldMap(*m_WorldConfig, worldAnim.get())) anim = map;
}

void ItemWorld::SetWorld(std::shared_ptr<DBWorldConfig> worldConfig) {
    m_WorldConfig = std::move(worldConfig);
    // Runs before the null check, so a null config still removes the old map; the texts then keep
    // what they said.
    replaceAnim();
    if (!m_WorldConfig) return;
    PopupBuilder::SetText(txtName, WorldName(*m_WorldConfig));
    PopupBuilder::SetText(txtStory, WorldStory(*m_WorldConfig));
    engine::ui::Text* cleared = txtCleared.get();
    // Without a type the cleared line stays as it was, and so it does for a type other than the
    // two below.
    if (cleared == nullptr || !m_WorldConfig->type) return;
    if (*m_WorldConfig->type == "story") {
        // Needed when the card is used again, since an endless world and SetWorldAnimOnly both
        // hide this line.
        cleared->gameObject().setActive(true);
        if (UserData::IsWorldComplete(m_WorldConfig->index)) {
            cleared->setText(
                LanguageUtils::GetLocalizeString("cleared", "Cleared", LanguageCategory::Default));
            cleared->setColor(Color{0.0f, 1.0f, 0.0f, 1.0f});
        } else {
            cleared->setText(LanguageUtils::GetLocalizeString("longest_survived", "Longest survived",
                                                              LanguageCategory::Default) +
                             ": " + MyUtils::FormatTimeSecondsSimple(UserData::GetBestTimeCurrentWorld()));
            cleared->setColor(Color::white());
        }
    } else if (*m_WorldConfig->type == "endless") {
        cleared->gameObject().setActive(false);
    }
}

void ItemWorld::SetWorldAnimOnly(std::shared_ptr<DBWorldConfig> worldConfig) {
    m_WorldConfig = std::move(worldConfig);
    replaceAnim();
    // The labels are hidden but not emptied, so ShowStory(true) brings back the story text written
    // last.
    for (const auto* label : {&txtName, &txtCleared, &txtStory})
        if (engine::ui::Text* live = label->get()) live->gameObject().setActive(false);
}

void ItemWorld::ShowStory(bool isShow) {
    if (engine::ui::Text* live = txtStory.get()) live->gameObject().setActive(isShow);
}

void ItemWorld::OnClick() {
    // Without an action set, a tap does nothing.
    if (OnClickAction) OnClickAction();
}
