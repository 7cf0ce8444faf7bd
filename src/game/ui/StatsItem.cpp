// The stat row.
#include "game/ui/StatsItem.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/HandleWrites.h"
#include "game/core/AbbrevationUtils.h"
#include "game/resources/LanguageUtils.h"

namespace {

using engine::ui::setText;

// Writes a stat's name and value into two labels, choosing the number format by stat.
// SkillCooldown goes through cooldownText, where 0.125 becomes "12.50%"; other stats go through
// AbbreviateNumber.
std::string cooldownText(double value) {
    return engine::formatFixed(value * 100, 2) + "%";
}

}  // namespace

void StatsItem::SetStat(HeroMainStat heroMainStat, double value, bool is_percent) {
    setText(txtName, LanguageUtils::GetLocalizeShort(EnumToString(heroMainStat), LanguageCategory::Stats));
    setText(txtValue, AbbrevationUtils::AbbreviateNumber(is_percent ? value * 100 : value, 1, 4, 3));
    // Replaces the text written just above, so is_percent makes no difference for SkillCooldown.
    if (heroMainStat == HeroMainStat::SkillCooldown) setText(txtValue, cooldownText(value));
}

// There is no percent flag here: apart from SkillCooldown, 0.25 is formatted as 0.25, not as 25.
void StatsItem::UpdateStat(HeroMainStat heroMainStat, double value) {
    setText(txtValue, heroMainStat == HeroMainStat::SkillCooldown
                          ? cooldownText(value)
                          : AbbrevationUtils::AbbreviateNumber(value, 1, 4, 3));
}

void StatsItem::SetStat(const std::string& stat, const std::string& value) {
    setText(txtName, stat);
    setText(txtValue, value);
}
