// The owned-effect icon and its template.
#include "game/screens/hero/HeroOwnedEffectItem.h"

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/ui/PopupTooltip.h"

// Builds and drives a tappable icon that stands for either a stat effect or a promotion bonus.
// SetOwnedEffect and SetOwnedEffectPromotion record what the tooltip will need and then hand the
// drawing to SetStat, which picks the background, grey-out and star. ShowTooltip later reads the
// recorded fields, so one of the two setters should run before the icon can be tapped.
engine::GameObject* HeroOwnedEffectItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Button* root = engine::ui::createButton("HeroOwnedEffectItem", nullptr,
                                                        ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<HeroOwnedEffectItem>();
    // The visible background is the button's own image, so changing the look never replaces the
    // object that takes the tap.
    item->bg = object->getComponent<engine::ui::Image>();
    // The three looks are kept hidden; the shown background copies one of them.
    const struct {
        const char* name;
        Color color;
        engine::Handle<engine::ui::Image>* target;
    } looks[] = {{"BgActive", Color::fromRgba8(70, 130, 200), &item->bgActive},
                 {"BgUnactive", Color::fromRgba8(90, 90, 100), &item->bgUnactive},
                 {"BgElite", Color::fromRgba8(230, 170, 40), &item->bgElite}};
    // Each target points at a handle of the new item, so the loop fills bgActive, bgUnactive and
    // bgElite in turn. The images stay inactive because only their sprite and colour are read, by
    // showBackground.
    for (const auto& look : looks) {
        engine::ui::Image* image = engine::ui::createImage(look.name, object, ElementOptions::stretch());
        image->setColor(look.color);
        image->gameObject().setActive(false);
        *look.target = image;
    }
    // The icon is 24 smaller than the tile on both axes, 80 - 24 = 56, which leaves a rim of
    // background visible around it.
    engine::ui::Image* statIcon = engine::ui::createImage(
        "Icon", object, ElementOptions::at({0.5f, 0.5f}, {}, {kSize - 24, kSize - 24}));
    statIcon->setRaycastTarget(false);
    statIcon->setPreserveAspect(true);
    item->icon = statIcon;
    engine::ui::Image* star = engine::ui::createImage("PromotionStar", object,
                                                      ElementOptions::at({1.0f, 1.0f}, {-14, -14}, {24, 24}),
                                                      "Images/UI/star_active");
    star->setRaycastTarget(false);
    star->gameObject().setActive(false);
    item->promotionStar = &star->gameObject();
    // The count stands beside its star, not on it; it shows and hides with the star.
    engine::ui::Text* count = engine::ui::createText(
        "TxtPromotion", &star->gameObject(), "",
        ElementOptions{{0.0f, 0.5f}, {0.0f, 0.5f}, {1.0f, 0.5f}, {-2.0f, 0.0f}, {28.0f, 24.0f}});
    count->setFontSize(20.0f);
    count->setBold(true);
    count->setColor(Color::white());
    count->setOutline(Color::black(), 2.0f);
    count->setAlignment(engine::ui::Alignment::MiddleRight);
    count->setWrap(false);
    count->setRaycastTarget(false);
    item->txtPromotion = count;
    auto* grey = object->addComponent<UIEffect>();
    grey->setEnabled(false);
    item->uiEffect = grey;
    // The listener holds a handle instead of a raw pointer, so a click that comes after the item
    // is gone finds null and does nothing.
    engine::Handle<HeroOwnedEffectItem> self(item);
    root->onClick().addListener([self] {
        if (HeroOwnedEffectItem* live = self.get()) live->ShowTooltip();
    });
    return object;
}

void HeroOwnedEffectItem::SetOwnedEffect(const HeroOwnedEffect& data, HeroMainStat stat_type,
                                         bool is_active) {
    // The item keeps its own clone, because the tooltip may be opened long after the caller's
    // reference has ended.
    data_owned_effect = data.Clone();
    // ShowTooltip chooses its text by this flag, and SetStat does not set it. Calling SetStat
    // directly changes the drawing but leaves the tooltip on the former kind.
    IS_PROMOTION = false;
    SetStat(stat_type, is_active, false, 0);
}

void HeroOwnedEffectItem::SetOwnedEffectPromotion(bool is_active, int32_t level, ItemRarity hero_rarity) {
    IS_PROMOTION = true;
    IS_ACTIVE = is_active;
    promotionLevel = level;
    promotionRarity = hero_rarity;
    // The promotion bonus is drawn with the attack icon whatever the hero; level and rarity were
    // stored above for the tooltip.
    SetStat(HeroMainStat::ATK, is_active, true, level);
}

// Copies sprite and colour from a hidden look onto the visible background. If either image is gone
// the former look stays.
void HeroOwnedEffectItem::showBackground(const engine::Handle<engine::ui::Image>& look) {
    engine::ui::Image* shown = bg.get();
    const engine::ui::Image* from = look.get();
    if (shown == nullptr || from == nullptr) return;
    shown->setSprite(from->sprite());
    shown->setColor(from->color());
}

// Resets star and grey-out first and then turns on what applies, so an icon can be reused for
// another effect without keeping marks of the last one.
void HeroOwnedEffectItem::SetStat(HeroMainStat stat_type, bool is_active, bool is_promotion,
                                  int32_t promotion_level) {
    IS_ACTIVE = is_active;
    engine::GameObject* star = promotionStar.get();
    if (star != nullptr) star->setActive(false);
    if (engine::ui::Image* statIcon = icon.get())
        statIcon->setSprite(GameUtils::LoadHeroMainStatIcon(stat_type).value_or(std::string()));
    UIEffect* grey = uiEffect.get();
    if (grey != nullptr) grey->setEnabled(true);
    if (is_active) {
        if (grey != nullptr) grey->setEnabled(false);
        // The elite look needs both an active effect and a promotion; an inactive promotion gets
        // the same background as an inactive stat effect.
        showBackground(is_promotion ? bgElite : bgActive);
    } else {
        showBackground(bgUnactive);
    }
    // The star does not depend on the active state. An inactive promotion of level 3 is greyed out
    // on the inactive background and still shows its star with "3".
    if (!is_promotion) return;
    if (star != nullptr) star->setActive(true);
    if (engine::ui::Text* count = txtPromotion.get()) count->setText(std::to_string(promotion_level));
}

void HeroOwnedEffectItem::ShowTooltip() {
    UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance();
    if (tooltip == nullptr) return;
    if (IS_PROMOTION)
        tooltip->ShowHeroOwnedEffectPromotion(&gameObject(), IS_ACTIVE, promotionRarity, promotionLevel);
    else
        tooltip->ShowHeroOwnedEffect(&gameObject(), data_owned_effect, IS_ACTIVE, promotionLevel);
}
