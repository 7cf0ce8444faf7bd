// The held-perk row.
#include "game/battle/skills/PerkLevelInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/core/MyUtilsLayout.h"

namespace {

using engine::ui::ElementOptions;

// Builds and fills a small panel with a perk's icon and its level stars. BuildTemplate puts three
// star rows at the same place: five inactive stars, five active ones and one super star.
// SetPerkInfo hides everything, then shows either the super star alone or both five-star rows with
// as many active stars as the perk has stacks. The active stars are kept singly in m_ActiveStars
// because they are switched one by one; the other rows are switched as a whole.
engine::GameObject* stars(const char* name, engine::GameObject* parent, const char* sprite, int32_t count,
                          std::vector<engine::Handle<engine::ui::Image>>* kept) {
    engine::GameObject* row = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 0.0f}, {0.0f, 10.0f}, {80.0f, 16.0f}));
    for (int32_t i = 0; i < count; ++i) {
        std::string starName = "Star";
        starName += std::to_string(i + 1);
        // The stars stand 16 apart: five of them get the offsets -32, -16, 0, 16 and 32, which
        // centres the row.
        engine::ui::Image* star = engine::ui::createImage(
            starName, row,
            ElementOptions::at({0.5f, 0.5f}, {-32.0f + 16.0f * static_cast<float>(i), 0.0f}, {14.0f, 14.0f}),
            sprite);
        if (kept != nullptr) kept->emplace_back(star);
    }
    row->setActive(false);
    return row;
}

}  // namespace

engine::GameObject* PerkLevelInfo::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "PerkLevelInfo", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {84.0f, 100.0f}));
    auto* info = root->addComponent<PerkLevelInfo>();
    engine::GameObject* image = engine::ui::createElement(
        "PerkImage", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -36.0f}, {64.0f, 64.0f}));
    image->setActive(false);
    info->m_PerkImage = image;
    info->m_InactiveStarContainer = stars("InactiveStarContainer", root, ItemPerk::kStarInactive, 5, nullptr);
    info->m_ActiveStarContainer =
        stars("ActiveStarContainer", root, ItemPerk::kStarActive, 5, &info->m_ActiveStars);
    info->m_SuperStarContainer = stars("SuperStarContainer", root, ItemPerk::kStarActive, 1, nullptr);
    return root;
}

void PerkLevelInfo::DeactiveActiveStars() {
    for (const auto& star : m_ActiveStars)
        if (engine::ui::Image* live = star.get()) live->gameObject().setActive(false);
}

void PerkLevelInfo::DeactivePerkInfo() {
    for (const auto* part :
         {&m_PerkImage, &m_InactiveStarContainer, &m_ActiveStarContainer, &m_SuperStarContainer})
        if (engine::GameObject* live = part->get()) live->setActive(false);
    // Hiding a row leaves the stars' own flags as they were. Without this step, going from four
    // stacks to two would still show four stars.
    DeactiveActiveStars();
}

void PerkLevelInfo::SetPerkInfo(const PerkModel& perk) {
    DeactivePerkInfo();
    engine::GameObject* holder = m_PerkImage.get();
    if (holder != nullptr) {
        holder->setActive(true);
        // The old icon goes before the new one is made, so the loop cannot catch the new copy.
        for (engine::Transform* child : std::vector<engine::Transform*>(holder->transform().children()))
            engine::destroy(&child->gameObject());
        // A perk without an icon leaves the holder shown but empty, and the stars are still set
        // below.
        if (const auto icon = GameDataManager::GetPerkImg(perk.m_PerkName))
            if (engine::GameObject* copy = icon->instantiate(&holder->transform()))
                if (auto* rect = copy->getComponent<engine::ui::RectTransform>()) MyUtils::Stretch(*rect);
    }
    // Both conditions are needed: an evolved perk that is not active gets the ordinary stars.
    if (perk.IsActive() && perk.IsEvolved()) {
        if (engine::GameObject* group = m_SuperStarContainer.get()) group->setActive(true);
        return;
    }
    for (const auto* group : {&m_ActiveStarContainer, &m_InactiveStarContainer})
        if (engine::GameObject* live = group->get()) live->setActive(true);
    // The stack count is held between 0 and the number of stars, so 7 stacks light five stars and
    // a negative value lights none, and the index below stays in range.
    const int32_t shown =
        std::min(std::max(perk.currentStacking, 0), static_cast<int32_t>(m_ActiveStars.size()));
    for (int32_t i = 0; i < shown; ++i)
        if (engine::ui::Image* star = m_ActiveStars[static_cast<size_t>(i)].get())
            star->gameObject().setActive(true);
}
