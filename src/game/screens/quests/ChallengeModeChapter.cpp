// A world's block of challenge missions.
#include "game/screens/quests/ChallengeModeChapter.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperLookups.h"
#include "game/player/DBHelperWorlds.h"
#include "game/quests/DBHelperChallengeMode.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/ui/PopupBuilder.h"

// Builds one world's block of challenge missions and fills it for a given world. Create lays out
// the background, the world map, the title and a fixed row of hidden mission cards; SetChallenge
// then shows as many cards as the world has challenges. The cards are reused from world to world,
// so SetChallenge can be called repeatedly on the same block.
ChallengeModeChapter* ChallengeModeChapter::Create(engine::GameObject* parent) {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "ChallengeModeChapter", parent, ElementOptions::at({0.5f, 1.0f}, {}, {kWidth, kHeight}));
    auto* chapter = root->addComponent<ChallengeModeChapter>();
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, engine::Color::fromRgba8(34, 38, 60))
        ->setRaycastTarget(false);
    engine::GameObject* map = engine::ui::createElement(
        "WorldMap", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -50.0f}, {kWidth - 20.0f, 80.0f}));
    // The map item comes from a registered hook. With none registered the handle is null, and the
    // block works without a map picture.
    chapter->itemWorld = ScreenOpens::ItemWorld.callOr(nullptr, map);
    if (engine::Component* world = chapter->itemWorld.get()) {
        world->gameObject().transform().setLocalScale({0.25f, 0.25f, 1.0f});
        engine::ui::ensureRect(world->gameObject()).setAnchoredPosition({-220.0f, 0.0f});
    }
    engine::ui::Text* name =
        PopupBuilder::Label("ChapterName", root, {40.0f, 140.0f}, {440.0f, 44.0f}, 30.0f);
    name->setBold(true);
    name->setColor(engine::Color::fromRgba8(236, 238, 246));
    name->setAlignment(engine::ui::Alignment::MiddleLeft);
    chapter->chapterName = name;
    for (int32_t k = 0; k < kMissions; ++k) {
        ChallengePlayItem* item = ChallengePlayItem::Create(root);
        // Offsets count from the middle card: index 1 sits at the centre, 0 and 2 one card width
        // plus a gap of 14 to the left and right.
        engine::ui::ensureRect(item->gameObject())
            .setAnchoredPosition(
                {(static_cast<float>(k) - 1.0f) * (ChallengePlayItem::kWidth + 14.0f), -50.0f});
        item->gameObject().setActive(false);
        chapter->listPlay.emplace_back(item);
    }
    return chapter;
}

void ChallengeModeChapter::SetChallenge(int32_t world) {
    worldId = world;
    // All cards are hidden first; otherwise a world with fewer challenges would keep showing cards
    // of the one before.
    for (const auto& play : listPlay)
        if (ChallengePlayItem* item = play.get()) item->gameObject().setActive(false);
    const std::shared_ptr<DBWorldConfig> config = DBHelper::GetWorldByIndex(worldId);
    // Without a config the map item is left as it was, while the title and the missions are still
    // set.
    if (config) ScreenOpens::ItemWorldShowsMap.callIfAny(itemWorld, config);
    // World 3 reads "3. " followed by the text for WORLD_3.
    PopupBuilder::SetText(chapterName, std::to_string(worldId) + ". " +
                                           LanguageUtils::GetLocalizeShort("WORLD_" + std::to_string(worldId),
                                                                           LanguageCategory::Home));
    listDataChallenge = DBHelper::GetlistChallengeByChapter(worldId);
    // Challenges beyond the number of cards are logged and not shown.
    if (listDataChallenge.size() > listPlay.size())
        engine::log::warn("World {} has {} challenges; {} are shown", worldId, listDataChallenge.size(),
                          listPlay.size());
    // Bounded by both lists, since either one can be the shorter.
    for (size_t k = 0; k < listDataChallenge.size() && k < listPlay.size(); ++k) {
        ChallengePlayItem* item = listPlay[k].get();
        // A card that is gone leaves its challenge out; the later ones keep their own places.
        if (item == nullptr) continue;
        item->gameObject().setActive(true);
        item->SetChallengeMode(listDataChallenge[k]);
    }
}
