// The avatar badge.
#include "game/screens/hero/ItemHeroAva.h"

#include <string>

#include "game/hero/HeroModel.h"
#include "game/player/GameUtils.h"

// Shows a hero as an avatar picture over a rarity colour; start() passes a model already in the
// field through LoadAva, the same path that callers use.
void ItemHeroAva::start() {
    if (m_HeroModel != nullptr) LoadAva(m_HeroModel);
}

void ItemHeroAva::LoadAva(const std::shared_ptr<HeroModel>& heroModel) {
    // Stored even when null, though the old pictures then stay.
    m_HeroModel = heroModel;
    if (heroModel == nullptr) return;
    if (engine::ui::Image* avatar = m_HeroAva.get())
        avatar->setSprite(GameUtils::LoadHeroAva(heroModel->m_NameCode).value_or(std::string()));
    if (engine::ui::Image* background = m_AvaBg.get())
        background->setColor(GameUtils::GetColorOfRarity(heroModel->m_Rarity));
}
