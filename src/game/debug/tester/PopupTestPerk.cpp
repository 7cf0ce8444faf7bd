// The test perk popup and its template.
#include "game/debug/tester/PopupTestPerk.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/PerkUtilsShow.h"
#include "game/ui/PopupBuilder.h"

// Offers the hero's possible perks as cards in a popup built from code. getInstance registers the
// template before the shared instance helper makes a popup from it, and awake loads the prefabs
// only for the popup that gets registered. LoadPerks fills the list and then calls UpdateUI, which
// turns it into cards.
engine::GameObject* PopupTestPerk::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupTestPerk>();
    BuildBody(popup, root, "TEST PERK");
    root->setActive(false);
    return root;
}

PopupTestPerk* PopupTestPerk::getInstance() {
    if (PopupTestPerk* live = Instance()) return live;
    if (engine::Resources* resources = engine::Resources::current())
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    return PerkPopupInstance::getInstance();
}

void PopupTestPerk::awake() {
    if (Register(this)) LoadPrefabs();
}

void PopupTestPerk::Show(std::function<void()> onShow, std::function<void()> onHide,
                         SelectAction onSelectPerk) {
    m_PopupName = kObjectName;
    // The base showing pauses the battle, and its Hide resumes it.
    PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk));
}

void PopupTestPerk::LoadPerks() {
    // No list from the battle data counts as an empty one, so the popup then shows no cards.
    m_ListPerks = GameDataManager::GetAllPossiblePerk().value_or(PerkList{});
    m_NumberPerk = static_cast<int32_t>(m_ListPerks.size());
    UpdateUI(true);
}

void PopupTestPerk::UpdateUI(bool canClickItemPerk) {
    canClickPerk = canClickItemPerk;
    // The card callbacks go through a handle, so a card tapped after the popup is gone does
    // nothing.
    const engine::Handle<PopupPerk> self(this);
    const std::vector<ItemPerk*> cards = PerkUtils::ShowPerksTest(
        m_PanelPerks.get(), m_ListPerks, canClickItemPerk,
        [self](ItemPerk* item) {
            if (PopupPerk* live = self.get()) live->OnClickItemPerk(item);
        },
        [self](ItemPerk* item) {
            if (PopupPerk* live = self.get()) live->OnApplyItemPerk(item);
        },
        true, animSpin);
    // The list is rebuilt from the cards just returned, so it holds no handle to a card removed by
    // this pass.
    m_ListItemPerks.clear();
    for (ItemPerk* card : cards)
        m_ListItemPerks.emplace_back(card);
    PopulateActivePerkImages();
    PopulatePassivePerkImages();
}
