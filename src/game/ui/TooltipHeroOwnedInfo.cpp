// Filling the owned-effect tooltip.
#include "game/ui/TooltipHeroOwnedInfo.h"

#include <string>

#include "engine/text/NumberFormat.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/FeatureCalls.h"

namespace {

void setTooltipPartActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

// Every "{0}" of the localised format takes the bonus.
std::string FillFormat(std::string format, const std::string& value) {
    static constexpr std::string_view kSlot = "{0}";
    // The search resumes behind the inserted value, so a value that itself held "{0}" would not be
    // expanded again and the loop always ends.
    for (size_t at = format.find(kSlot); at != std::string::npos; at = format.find(kSlot, at + value.size()))
        format.replace(at, kSlot.size(), value);
    return format;
}

}  // namespace

// With is_promotion set, `data` plays no part: the bonus comes from rarity and promotion level,
// and the level line is fixed.
void TooltipHeroOwnedInfo::SetEffectData(const std::optional<HeroOwnedEffect>& data, bool is_active,
                                         bool is_promotion, int32_t promotion_level, ItemRarity rarity) {
    // Both labels start hidden because the same tooltip can be filled repeatedly; the branches
    // below only ever switch them on.
    setTooltipPartActive(labelLock, false);
    setTooltipPartActive(labelSpecialUnlock, false);
    double fraction = 0.0;
    std::string key = "owned_effect_ATK";
    std::string fallback = "ATK + {0}";
    if (is_promotion) {
        // The call falls back to 0 when nothing answers it, and the line then reads 0.0%. The key
        // and fallback keep their ATK defaults from above.
        fraction = FeatureCalls::HeroPromotionBonus.callOr(0.0f, rarity, promotion_level);
        setTooltipPartActive(labelSpecialUnlock, true);
    } else {
        // The effect and its stat can each be absent. Either way the stat is empty, and the
        // fallback text becomes " + {0}".
        const std::string stat = data && data->stat ? *data->stat : std::string();
        fraction = data ? static_cast<double>(data->value) : 0.0;
        key = "owned_effect_" + stat;
        fallback = stat + " + {0}";
    }
    // The value is a fraction: 0.125 turns into 12.5%, with one decimal, inside a colour tag of
    // the label's rich text.
    const std::string bonus = "<color=lime>" + engine::formatFixed(fraction * 100.0, 1) + "%</color>";
    const std::string line =
        FillFormat(LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Hero), bonus);
    engine::ui::Text* apply = txtApply.get();
    // The caption and the lock label say opposite things: only the one that holds shows.
    if (apply != nullptr) apply->gameObject().setActive(is_active);
    // The level line belongs to the effect shown, active or not, never to the one shown before.
    const std::string level = is_promotion ? "LV 100" : "LV " + std::to_string(data ? data->level : 0);
    if (engine::ui::Text* unlock = txtLevelUnlock.get()) unlock->setText(level);
    // Both branches set the caption's colour, so none is left over from an earlier call. The
    // colour is set even though the caption's object is inactive in the locked case.
    if (!is_active) {
        setTooltipPartActive(labelLock, true);
        if (apply != nullptr) apply->setColor(colorApplyLock);
    } else if (apply != nullptr) {
        apply->setColor(colorApplyUnlock);
    }
    if (engine::ui::Text* stat = txtStat.get()) stat->setText(line);
}
