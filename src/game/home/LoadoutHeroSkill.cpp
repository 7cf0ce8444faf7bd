// The hero tab's owned effects and unique skill.
#include "game/home/LoadoutHeroSkill.h"

#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/PrefixedText.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Shows the owned effects and the unique skill of the hero in heroModel. Create builds a fixed set
// of hidden effect rows and one skill box; the two update methods then only fill and switch these,
// without creating objects. Both find the configuration here by the hero's name code and return
// without a change when the model or configuration is missing. heroModel therefore has to be set
// before either is called, but the two do not depend on each other.
std::shared_ptr<DBHeroConfig> configOf(const HeroModel& hero) {
    return DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), hero.m_NameCode);
}

engine::ui::Text* text(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, float fontSize) {
    engine::ui::Text* label =
        engine::ui::createText(name, parent, "", ElementOptions::at({0.5f, 0.5f}, position, size));
    label->setFontSize(fontSize);
    label->setColor(Color::white());
    label->setAlignment(engine::ui::Alignment::MiddleLeft);
    label->setRaycastTarget(false);
    return label;
}

}  // namespace

LoadoutHeroSkill* LoadoutHeroSkill::Create(engine::GameObject* parent) {
    engine::GameObject* root =
        engine::ui::createElement("LoadoutHeroSkill", parent, ElementOptions::stretch());
    auto* view = root->addComponent<LoadoutHeroSkill>();

    engine::GameObject* effects = engine::ui::createElement(
        "ListOwnedEffect", root,
        ElementOptions::at({0.5f, 1.0f}, {0.0f, -30.0f}, {600, HeroOwnedEffectItem::kSize}));
    auto* row = effects->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(16.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // The rows are made once and start hidden. Their index in heroOwnedEffectItems is their place
    // in the row, which UpdateOwnedEffect relies on. Six rows hold up to five effects plus the
    // promotion row.
    for (size_t i = 0; i < kOwnedEffectRows; ++i) {
        engine::GameObject* item = HeroOwnedEffectItem::BuildTemplate();
        item->setName(PrefixedText("HeroOwnedEffectItem_", std::to_string(i)));
        item->transform().setParent(&effects->transform(), false);
        item->setActive(false);
        view->heroOwnedEffectItems.emplace_back(item->getComponent<HeroOwnedEffectItem>());
    }

    engine::ui::Image* box = engine::ui::createImage(
        "UniqueSkill", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -150.0f}, {600, 120}),
        PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(28, 32, 52, 230));
    box->setRaycastTarget(false);
    engine::GameObject* skill = &box->gameObject();
    // The box itself is the holder, so hiding it takes the icon, the lock and both texts with it.
    view->uniqueSkillHolder = skill;
    view->skillIcon = engine::ui::createImage("ImgUniqueSkill", skill,
                                              ElementOptions::at({0.0f, 0.5f}, {60.0f, 0.0f}, {92, 92}));
    view->skillIcon->setPreserveAspect(true);
    view->skillIcon->setRaycastTarget(false);
    // The shade is a child of the icon and stretches over it, and the padlock is a child of the
    // shade. Switching this one object therefore shows or hides the whole lock.
    engine::ui::Image* lock = engine::ui::createImage("SkillLock", &view->skillIcon->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    lock->setType(engine::ui::Image::Type::Sliced);
    lock->setColor(Color::fromRgba8(0, 0, 0, 160));
    lock->setRaycastTarget(false);
    engine::ui::Image* padlock =
        engine::ui::createImage("IconLock", &lock->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {}, {44, 44}), "Images/UI/World/icon_lock");
    padlock->setRaycastTarget(false);
    lock->gameObject().setActive(false);
    view->skillLock = &lock->gameObject();
    view->txtSkillName = text("TxtSkillName", skill, {60.0f, 28.0f}, {440.0f, 36.0f}, 26.0f);
    view->txtSkillName->setColor(Color::fromRgba8(255, 220, 120));
    view->txtSkillDesc = text("TxtSkillDesc", skill, {60.0f, -20.0f}, {440.0f, 60.0f}, 18.0f);
    view->txtSkillDesc->setWrap(true);
    return view;
}

// With three configured effects, rows 0 to 2 show them, row 3 shows the promotion and rows 4 and 5
// are hidden.
void LoadoutHeroSkill::UpdateOwnedEffect() {
    if (!heroModel) return;
    const HeroModel& hero = *heroModel;
    const std::shared_ptr<DBHeroConfig> config = configOf(hero);
    if (!config) return;
    // A named empty list for the reference below when the configuration has no owned effects. Then
    // n is 0 and the promotion takes row 0.
    const std::vector<HeroOwnedEffect> none;
    const std::vector<HeroOwnedEffect>& effects =
        config->owned_effect ? config->owned_effect->list_owned_effect : none;
    const size_t n = effects.size();
    // Bounded by both counts: effects beyond the last row are not shown.
    for (size_t i = 0; i < n && i < heroOwnedEffectItems.size(); ++i) {
        HeroOwnedEffectItem* item = heroOwnedEffectItems[i].get();
        if (item == nullptr) continue;
        const HeroOwnedEffect& effect = effects[i];
        // A missing or unknown stat name falls back to ATK, so the row is still filled.
        const HeroMainStat stat =
            EnumFromName<HeroMainStat>(effect.stat.value_or("")).value_or(HeroMainStat::ATK);
        item->gameObject().setActive(true);
        // Reaching the level is enough: an effect of level 20 is active for a hero at level 20.
        item->SetOwnedEffect(effect, stat, hero.m_Level >= effect.level);
    }
    // When the effects already fill every row, there is no place for the promotion and it is left
    // out.
    if (n < heroOwnedEffectItems.size())
        if (HeroOwnedEffectItem* promotion = heroOwnedEffectItems[n].get()) {
            promotion->gameObject().setActive(true);
            // The promotion becomes active with the last configured effect. The n > 0 test has to
            // come first: at 0 the unsigned n - 1 would wrap to a huge index. A hero without
            // effects therefore gets an inactive promotion row.
            promotion->SetOwnedEffectPromotion(n > 0 && hero.m_Level >= effects[n - 1].level,
                                               hero.m_Promotion, hero.m_Rarity);
        }
    // Rows past the promotion row would still show another hero's effects.
    for (size_t i = n + 1; i < heroOwnedEffectItems.size(); ++i)
        if (HeroOwnedEffectItem* item = heroOwnedEffectItems[i].get()) item->gameObject().setActive(false);
}

// The holder is switched before the early return, so a hero without a skill also hides what the
// previous hero left there.
void LoadoutHeroSkill::UpdateUniqueSkill() {
    if (!heroModel) return;
    const std::shared_ptr<DBHeroConfig> config = configOf(*heroModel);
    if (!config) return;
    // A missing skill becomes a default one, so a missing skill and a missing skill name both
    // reach the same empty-name test.
    const HeroUniqueSkillData skill = config->unique_skill.value_or(HeroUniqueSkillData{});
    const std::string name = skill.skill_name.value_or(std::string());
    // A hero without a unique skill shows none, rather than the fallback icon and the empty keys.
    if (engine::GameObject* holder = uniqueSkillHolder.get()) holder->setActive(!name.empty());
    if (name.empty()) return;
    if (engine::ui::Image* icon = skillIcon.get())
        icon->setSprite(GameUtils::LoadHeroUniqueSkillIcon(name).value_or(std::string()));
    PopupBuilder::SetText(txtSkillName, LanguageUtils::GetLocalizeShort(name, LanguageCategory::Hero));
    // The description key is built from the skill name: a skill named "fireball" would look up
    // "fireball_desc".
    PopupBuilder::SetText(txtSkillDesc,
                          LanguageUtils::GetLocalizeShort(name + "_desc", LanguageCategory::Hero));
    // Strictly below: a skill with unlock level 10 is locked at level 9 and open at level 10.
    if (engine::GameObject* lock = skillLock.get()) lock->setActive(heroModel->m_Level < skill.level_unlock);
}
