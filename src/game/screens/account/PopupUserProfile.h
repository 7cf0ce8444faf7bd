// The player profile: name, level, experience bar and picture, with the rename, the Facebook link, medal
// details and (in test builds) the log-out. Nothing in the game opens it; its controls call these.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/account/PlayerMedalModel.h"
#include "game/screens/account/Avatar.h"
#include "game/screens/account/MedalItem.h"
#include "game/ui/FillBar.h"
#include "game/ui/SingletonPopup.h"

class PopupUserProfile : public SingletonPopup<PopupUserProfile> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupUserProfile";
    static constexpr const char* kPrefClickLogout = "pref_click_logout";
    static constexpr double kUpdateMedalDelay = 1.0;

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupUserProfile* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_GridList;  // meant for medal cells; not filled
    engine::Handle<Avatar> avatar;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtProfileName;
    engine::Handle<FillBar> fillBar;
    engine::Handle<engine::ui::Button> btnLinkFB;
    engine::Handle<engine::GameObject> btnLogout;
    engine::Handle<MedalItem> medalItemTemplate;  // a cell template nothing uses
    int32_t _updateMedal = 0;
    MedalChange changeMedal;

    // Fills the popup from the player and game-data records and activates it; the log-out button shows in
    // test builds only.
    void Show() override;
    // Opens the rename popup; a rename puts the player's current name here.
    void OnClickUpdate();
    // Wipes this device's player (tables, token, bundle cache, preferences) and restarts the game.
    void OnClickLogOut();
    // Restarts through the splash scene, which loads the server's save.
    void GoToFlashScreen();
    // A locked medal opens its detail; an unlocked one is selected, and UpdateMedal runs one second after
    // the last of a burst of selections.
    void SelectMedal(const PlayerMedalModel& model);
    void UpdateMedal();
    void LinkWithFacebook();

    // The experience the level needs (the level-up formula with 1 below level 2, rounded down) and its
    // bar label: the whole percent followed by "%", "100%" when nothing is needed.
    static int64_t ExpRequire(int32_t level);
    static std::string ExpPercentText(int64_t exp, int64_t required);

    int32_t UpdateMedalRuns() const { return updateMedalRuns_; }

private:
    int32_t updateMedalRuns_ = 0;
};
