// The preference row.
#include "game/ui/ItemSetting.h"

#include "engine/ui/HandleWrites.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using engine::ui::setShown;

}  // namespace

void ItemSetting::start() {
    if (prefKey.empty()) return;
    // A stored value above 0 means on, so a row whose key was never saved starts on with the
    // default of 1.
    is_enable = GamePlayerPrefs::GetInt(prefKey, defaultValue) > 0;
    SetStatus(is_enable);
    if (onTouch) onTouch(is_enable);
}

void ItemSetting::SetStatus(bool on) {
    setShown(iconOn, on);
    setShown(layoutOn, on);
    setShown(iconOff, !on);
    setShown(LayoutOff, !on);
    if (onTouch) onTouch(on);
}

void ItemSetting::OnClickSwitch() {
    is_enable = !is_enable;
    // Saved before SetStatus, so an onTouch handler that reads the preference already finds the
    // new state.
    if (!prefKey.empty()) GamePlayerPrefs::SetInt(prefKey, is_enable ? 1 : 0);
    SetStatus(is_enable);
}
