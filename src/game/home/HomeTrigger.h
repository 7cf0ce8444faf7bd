// The home trigger component: which home popups were already shown in this home visit, and the home
// checks it holds available (daily login, skin tutorial, new-world popup).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/time/DateTime.h"

class HomeTrigger : public engine::Component {
public:
    // False for a key never set.
    bool HasShowPopup(const std::string& key) const;
    void SetPopupShow(const std::string& key, bool isShow);
    void Reset();

    // The home screen's notice refresh, when there is a home screen.
    void CheckGameFeaturesStatus();
    // Refreshes the notices unless the new-world popup is due, in which case it is marked shown; always
    // false. The arguments are not read.
    bool TriggerHomeScene(const void* offerMgr, const std::string& FROM_SCENE);
    // Once per local day: the "Login" achievement open again, the user property "Login" = "1", tomorrow
    // stored as the daily reset time. Always false.
    bool DailyLoginCheck();
    // Today's local date plus one day.
    static engine::DateTime GetNextDay();
    // Once the "Equipment" tutorial was opened and a skin reward was got: the skin button shown, the unlock
    // logged and the skin tutorial triggered (its result returned); else false.
    bool TriggerTutSkin(const std::string& from_scene);
    // The world-unlock popup of the chosen story world (its close clears the "unlock_new_world" mark and
    // refreshes the notices); "pref_unlock_new_world" back to 0 in any case.
    void CheckShowUnlockNewWorld();

    std::unordered_map<std::string, bool> checkPopup;
};
