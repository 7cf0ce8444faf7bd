// The shard badges.
#include "game/screens/widgets/HeroShard.h"

#include "engine/core/GameObject.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameUtils.h"

namespace {

void showCount(const engine::Handle<engine::ui::Text>& text, int32_t count, bool hide) {
    // A handle without a live object ends the call here, so a badge built without this text is
    // simply left alone.
    engine::ui::Text* live = text.get();
    if (live == nullptr) return;
    live->setText(std::to_string(count));
    // The text is written even when hidden, and the active state is set both ways, so a badge
    // hidden for one hero shows its count again for the next.
    live->gameObject().setActive(!hide);
}

void showSprite(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    // A path without a value does not skip the call; it goes on as empty text.
    if (engine::ui::Image* live = image.get()) live->setSprite(sprite.value_or(std::string()));
}

}  // namespace

void HeroShard::SetHero(const std::string& heroNameCode, int32_t count, bool hide_count) {
    const std::shared_ptr<HeroModel> hero = DBHelper::GetHeroByNameCode(heroNameCode);
    showSprite(imgElement, GameUtils::LoadHeroAva(heroNameCode));
    // The tint needs the hero's record, while the avatar above is looked up from the name code
    // alone.
    if (engine::ui::Image* rarity = imgRarity.get(); rarity != nullptr && hero != nullptr)
        rarity->setColor(GameUtils::GetColorOfRarity(hero->m_Rarity));
    showCount(txtCount, count, hide_count);
}

void IconShard::showAvatar(const std::shared_ptr<HeroModel>& heroModel) {
    // A null model keeps the avatar already shown; the SetHero overloads still update the count
    // after it.
    if (heroModel != nullptr) showSprite(imgHero, GameUtils::LoadHeroAva(heroModel->m_NameCode));
}

void IconShard::SetHero(const std::shared_ptr<HeroModel>& heroModel) {
    showAvatar(heroModel);
    if (engine::ui::Text* count = txtCount.get()) count->gameObject().setActive(false);
}

void IconShard::SetHero(const std::shared_ptr<HeroModel>& heroModel, int32_t count) {
    showAvatar(heroModel);
    // Passing false also switches the text back on after the overload without a count has hidden
    // it.
    showCount(txtCount, count, false);
}

void ShardInfo::SetShard(const std::string&, int32_t shardNum, int32_t required) {
    if (FillBar* bar = fillBar.get()) bar->SetValue(shardNum, required);
}
