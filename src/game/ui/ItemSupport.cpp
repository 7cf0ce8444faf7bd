// The stat comparison row.
#include "game/ui/ItemSupport.h"

#include "engine/text/NumberFormat.h"
#include "game/core/SimpleLog.h"
#include "game/core/ValueRound.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/NamePart.h"
#include "game/ui/ItemUtils.h"
#include "game/ui/UiText.h"

// Draws a stat row in two layers: this overload writes the title and the number, and the record
// overload calls it first, then adds the bar and the colours. Parts with an empty handle are
// skipped.
void ItemSupport::SetValue(const std::string& title, float value, const std::string& gearType) {
    const std::string lower = ToLowerAscii(title);
    if (engine::ui::Text* name = txtTitle.get())
        name->setText(UiText::ToUpper(LanguageUtils::GetLocalizeShort(lower, LanguageCategory::Default)));
    const double rounded = FloatValueRound::roundValue(value, 2);
    // Compared in lower case, so "Attack" and "attack" both stay plain numbers, and a "weapon"
    // stat is not shown as a percentage.
    const bool percent = gearType == "gear" && lower != "attack" && lower != "dmg" && lower != "hp";
    if (engine::ui::Text* shown = txtValue.get())
        shown->setText(percent ? DoubleValueRound::percentValue(rounded)
                               : engine::formatGeneral(rounded, 15));
}

void ItemSupport::SetValue(const ItemSupportData& data, engine::Color color) {
    SetValue(data.key, data.value, data.type);
    // The bar gets the unrounded value; only the text is rounded.
    if (FillBar* bar = fillBar.get())
        bar->SetValue(data.value, ItemUtils::GetMaxStat(data.type, data.hero_class, data.key), std::string());
    if (engine::ui::Image* image = imgBar.get()) image->setColor(color);
    SimpleLog::Log("Display type", data.displayType);
    engine::ui::Text* shown = txtValue.get();
    if (shown == nullptr) return;
    // The comparison is made by whoever fills the record; here displayType only selects the
    // colour.
    switch (data.displayType) {
        case SupportDataDisplayType::Normal:
            shown->setColor(colorNormal);
            break;
        case SupportDataDisplayType::Better:
            shown->setColor(colorBetter);
            break;
        case SupportDataDisplayType::Worse:
            shown->setColor(colorWorse);
            break;
    }
}
