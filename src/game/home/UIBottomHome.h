// The bottom bar of the home screen: five buttons that open the loadout, pet, dungeon, castle and shop
// sub-screens, each with its close mark while its sub-screen is open and its lock while its feature is
// locked. A locked button's lock lies over it and takes the tap, so a locked tab never opens.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/core/GameFeature.h"

class SceneHome;

class ButtonBottomHome : public engine::Component {
public:
    // The feature whose requirement a tap on the lock shows.
    GameFeature gameFeature = GameFeature::Loadout;
    // The tab id, set by the bar.
    int32_t id = 0;
    bool IS_UNLOCK = true;
    engine::Handle<engine::ui::Image> icon;
    // The background while not selected, the close mark while selected.
    engine::Handle<engine::ui::Image> btnBG;
    engine::Handle<engine::ui::Image> btnX;
    engine::Handle<engine::ui::Image> m_ImgLock;
    std::function<void(int32_t)> onClick;
    std::function<void(int32_t)> onClickClose;

    // Stores the state and redraws the lock.
    void SetUnlock(bool isUnlock);
    // The lock shows exactly while the feature is locked.
    void UpdateUI();
    void OnClick();
    // Shows the feature's unlock requirement while locked; nothing otherwise.
    void OnClickLock();
    void OnClickClose();
    void OnSelected(bool isSelected);
};

class UIBottomHome : public engine::Component {
public:
    // The buttons in tab order: the position is the tab id (HomeSubScreen).
    std::vector<engine::Handle<ButtonBottomHome>> listBtn;
    // The home screen controller (a SceneHome).
    engine::Handle<engine::Component> sceneHome;

    // Gives every button its id and the bar's two tap actions.
    void LoadUI();
    // Opens the tab's sub-screen through the home screen (other ids open nothing), then SetLayout(id).
    void OnClickTab(int32_t id);
    // Selects the button at `index`; -1 deselects all.
    void SetLayout(int32_t index);
    // The close mark of any button (the id is not read).
    void OnClickCloseTab(int32_t id);
    // Back to the battle view: no sub-screen, no button selected, then the unlock check and the forced-popup
    // check of the home screen.
    void ForceCloseTab();

protected:
    void start() override { LoadUI(); }

private:
    SceneHome* home() const;
};
