// The hero list panel.
#include "game/screens/hero/PanelListHero.h"

#include "game/core/SimpleLog.h"
#include "game/ui/MyUtilsObjects.h"

// Fills a holder with one hero item per usable model and passes avatar taps on to the list's
// owner. A load clears the holder first, so a refill does not mix old and new items, then
// instantiates, fills and staggers the items in turn. Taps travel from the item through
// OnClickHero to the onClickHero callback. The installer at the end gives another screen's holder
// such a list, adding the component once and refilling it on later calls.
void PanelListHero::ClearHeroItems() {
    if (engine::GameObject* holder = heroHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
    listHeroItem.clear();
}

void PanelListHero::LoadAllHeroFromHeroModels(
    const std::vector<std::shared_ptr<HeroModel>>& list_hero_model) {
    ClearHeroItems();
    // Stored before the holder check, so listHeroModel holds the new list even when no item can be
    // built.
    listHeroModel = list_hero_model;
    engine::GameObject* holder = heroHolder.get();
    if (holder == nullptr) {
        SimpleLog::LogError("PanelListHero has no hero holder");
        return;
    }
    const engine::Template pref =
        itemHero_Pref.value_or(engine::Template(ItemHero::kTemplatePath, &ItemHero::BuildTemplate));
    // The item callbacks hold a handle, so a tap that arrives after the panel is gone finds null
    // and does nothing.
    engine::Handle<PanelListHero> self(this);
    for (size_t index = 0; index < listHeroModel.size(); ++index) {
        engine::GameObject* object = pref.instantiate(&holder->transform());
        ItemHero* item = object ? object->getComponent<ItemHero>() : nullptr;
        if (item == nullptr) {
            SimpleLog::LogError("PanelListHero: the item template has no ItemHero");
            if (object != nullptr) engine::destroy(object);
            continue;
        }
        item->SetHeroData(listHeroModel[index]);
        item->CheckNotice();
        // The delay follows the model's index, not the number of items made: index 3 waits 0.3 s
        // even if an earlier item was skipped.
        item->SetDelayAnim(kItemDelay * static_cast<float>(index));
        item->m_OnClickHeroAva = [self](std::shared_ptr<HeroModel> hero) {
            if (PanelListHero* live = self.get()) live->OnClickHero(hero);
        };
        listHeroItem.emplace_back(item);
    }
}

void PanelListHero::OnClickHero(const std::shared_ptr<HeroModel>& heroModel) {
    // Calling an empty std::function throws, so a tap is dropped while no owner has set a
    // callback.
    if (onClickHero) onClickHero(heroModel);
}

#include "game/scene/ScreenOpens.h"

namespace {
// Another screen's list row: the panel goes on its holder at the first fill.
const UpCallInstall fillsRow(ScreenOpens::PanelListHero,
                             [](engine::GameObject* holder,
                                const std::vector<std::shared_ptr<HeroModel>>& heroes,
                                std::function<void(std::shared_ptr<HeroModel>)> onClickHero) {
                                 if (holder == nullptr) return;
                                 PanelListHero* list = holder->getComponent<PanelListHero>();
                                 if (list == nullptr) {
                                     list = holder->addComponent<PanelListHero>();
                                     // Must be set before the load below, which without a holder
                                     // logs an error and builds nothing.
                                     list->heroHolder = holder;
                                 }
                                 list->onClickHero = std::move(onClickHero);
                                 list->LoadAllHeroFromHeroModels(heroes);
                             });
}  // namespace
