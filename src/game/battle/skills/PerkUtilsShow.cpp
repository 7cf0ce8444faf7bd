// The perk card row fillers.
#include "game/battle/skills/PerkUtilsShow.h"

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace PerkUtils {

namespace {

// Fills rows of perk cards, pairing cards and perks by position. ShowPerks works on cards that
// already exist and hides those left over, while ShowPerksTest first fits the number of cards in
// the panel to the perk list and then returns them. Both pass each pair to fillPerkRow, which
// shows the card again if an earlier, shorter list had hidden it.
void fillPerkRow(ItemPerk& card, const std::shared_ptr<PerkModel>& perk, size_t index, bool canClick,
                 const PerkCardAction& onClick, const PerkCardAction& onApply, bool showTitle) {
    card.gameObject().setActive(true);
    // The third argument grows by 0.05 per place and the last counts from 1: the card at index 2
    // gets 0.1 and 3.
    card.SetPerk(perk, showTitle, static_cast<float>(index) * 0.05f, static_cast<int32_t>(index) + 1);
    card.m_OnClickPerk = onClick;
    card.m_OnApplyPerk = onApply;
    card.m_CanClick = canClick;
}

}  // namespace

void ShowPerks(const std::vector<engine::Handle<ItemPerk>>& m_ListItemPerk,
               const std::vector<std::shared_ptr<PerkModel>>& m_ListPerks, bool canClickItemPerk,
               const PerkCardAction& OnClickItemPerk, const PerkCardAction& OnApplyItemPerk, bool showTitle,
               bool /*animSpin*/) {
    for (size_t b = 0; b < m_ListItemPerk.size(); ++b) {
        ItemPerk* card = m_ListItemPerk[b].get();
        // A card that is gone takes its place with it: its perk stays unshown and the later ones
        // do not move up.
        if (card == nullptr) continue;
        if (b >= m_ListPerks.size() || !m_ListPerks[b]) {
            card->gameObject().setActive(false);
            continue;
        }
        fillPerkRow(*card, m_ListPerks[b], b, canClickItemPerk, OnClickItemPerk, OnApplyItemPerk, showTitle);
    }
}

std::vector<ItemPerk*> ShowPerksTest(engine::GameObject* m_PanelPerks,
                                     const std::vector<std::shared_ptr<PerkModel>>& m_ListPerks,
                                     bool canClickItemPerk, const PerkCardAction& OnClickItemPerk,
                                     const PerkCardAction& OnApplyItemPerk, bool showTitle,
                                     bool /*animSpin*/) {
    std::vector<ItemPerk*> cards;
    if (m_PanelPerks == nullptr) return cards;
    // A destroyed card may still be among the children, so those pending are left out; counting
    // one would leave a perk on a card about to vanish.
    for (engine::Transform* child : m_PanelPerks->transform().children())
        if (auto* card = child->gameObject().getComponent<ItemPerk>();
            card != nullptr && !child->gameObject().isDestroyPending())
            cards.push_back(card);
    // Surplus cards go from the end, so the first ones keep their places and are used again.
    while (cards.size() > m_ListPerks.size()) {
        engine::destroy(&cards.back()->gameObject());
        cards.pop_back();
    }
    const engine::Resources* resources = engine::Resources::current();
    while (cards.size() < m_ListPerks.size() && resources != nullptr) {
        engine::GameObject* made =
            resources->instantiate(ItemPerk::kTemplatePath, &m_PanelPerks->transform());
        ItemPerk* card = made != nullptr ? made->getComponent<ItemPerk>() : nullptr;
        // Without a new card the count cannot grow, so the break is what keeps this loop from
        // running forever.
        if (card == nullptr) break;
        // The size is read before the card is added, so the first card stands at 0 and the third
        // two steps of kWidth + 10 along.
        if (auto* rect = made->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({(ItemPerk::kWidth + 10.0f) * static_cast<float>(cards.size()), 0.0f});
        cards.push_back(card);
    }
    // Both limits are needed because making cards can stop early and leave fewer cards than perks.
    for (size_t i = 0; i < cards.size() && i < m_ListPerks.size(); ++i)
        fillPerkRow(*cards[i], m_ListPerks[i], i, canClickItemPerk, OnClickItemPerk, OnApplyItemPerk,
                    showTitle);
    return cards;
}

}  // namespace PerkUtils
