// The promotion row.
#include "game/ui/ItemPromoInfo.h"

#include <string>

// Fills a promotion row from one table record, skipping parts whose handle is empty; the
// all-heroes mark needs an all_hero above 0, and the lock follows isLock alone.
void ItemPromoInfo::SetPromo(const DBHeroPromo& promo, bool isLock) {
    if (engine::ui::Text* name = txtName.get()) name->setText("stat");
    if (engine::ui::Text* level = txtLevel.get()) level->setText("Level " + std::to_string(promo.level + 1));
    if (engine::GameObject* all = allHero.get()) all->setActive(promo.all_hero > 0);
    if (engine::ui::Image* lock = imgLock.get()) lock->gameObject().setActive(isLock);
}
