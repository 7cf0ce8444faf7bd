// The bottom bar's tabs and the battle panel's refresh.
#include "game/home/UIBottomHome.h"

#include "engine/ui/HandleWrites.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBattle.h"

namespace {

using engine::ui::setShown;

}  // namespace

// Connects the bar's buttons to the home screen. LoadUI numbers the buttons and gives them
// callbacks; a tap then travels from the button through the bar to the SceneHome method for that
// tab, and SetLayout redraws the selection. Closing a tab returns to the battle view and runs the
// home screen's unlock and popup checks.
void ButtonBottomHome::SetUnlock(bool isUnlock) {
    IS_UNLOCK = isUnlock;
    UpdateUI();
}

void ButtonBottomHome::UpdateUI() {
    setShown(m_ImgLock, !IS_UNLOCK);
}

void ButtonBottomHome::OnClick() {
    if (onClick) onClick(id);
}

void ButtonBottomHome::OnClickLock() {
    if (!IS_UNLOCK) FeatureUnlockRequire::ShowGameFeatureUnlockRequire(gameFeature);
}

void ButtonBottomHome::OnClickClose() {
    if (onClickClose) onClickClose(id);
}

void ButtonBottomHome::OnSelected(bool isSelected) {
    setShown(btnBG, !isSelected);
    setShown(btnX, isSelected);
}

void UIBottomHome::LoadUI() {
    const engine::Handle<UIBottomHome> self(this);
    for (size_t i = 0; i < listBtn.size(); ++i) {
        ButtonBottomHome* button = listBtn[i].get();
        if (button == nullptr) continue;
        // The id is the position in the list, so an empty slot is skipped without shifting the ids
        // after it.
        button->id = static_cast<int32_t>(i);
        button->onClick = [self](int32_t id) {
            if (UIBottomHome* bar = self.get()) bar->OnClickTab(id);
        };
        button->onClickClose = [self](int32_t id) {
            if (UIBottomHome* bar = self.get()) bar->OnClickCloseTab(id);
        };
    }
}

SceneHome* UIBottomHome::home() const {
    // Null when the handle is empty or holds some other component; both callers test for it.
    return dynamic_cast<SceneHome*>(sceneHome.get());
}

void UIBottomHome::OnClickTab(int32_t id) {
    if (SceneHome* home = this->home()) {
        switch (static_cast<HomeSubScreen>(id)) {
            case HomeSubScreen::Loadout:
                home->OnClickLoadOut();
                break;
            case HomeSubScreen::Pet:
                home->OnClickPet();
                break;
            case HomeSubScreen::Dungeon:
                home->OnClickDungeon();
                break;
            case HomeSubScreen::Castle:
                home->OnClickCastle();
                break;
            case HomeSubScreen::Shop:
                home->OnClickShop();
                break;
            case HomeSubScreen::None:
                break;
        }
    }
    // Runs for an id that opened nothing too, so the selection follows the tap.
    SetLayout(id);
}

void UIBottomHome::SetLayout(int32_t index) {
    for (size_t i = 0; i < listBtn.size(); ++i)
        if (ButtonBottomHome* button = listBtn[i].get()) button->OnSelected(static_cast<int32_t>(i) == index);
}

void UIBottomHome::OnClickCloseTab(int32_t /*id*/) {
    ForceCloseTab();
}

void UIBottomHome::ForceCloseTab() {
    SceneHome* home = this->home();
    // The sub-screen closes and the selection clears before the checks, so a tutorial or popup
    // they start meets the battle view.
    if (home != nullptr) home->OnChangeHomeTab(HomeSubScreen::None);
    SetLayout(-1);
    if (home != nullptr) {
        home->CheckNewFeaturesUnlock();
        home->CheckForceShowPopup();
    }
}

void UIBattle::onEnable() {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr || home->_FirstLoad) {
        SceneHome::getInstance()->CheckGameFeaturesStatus();
    } else {
        home->LoadUI();
    }
}
