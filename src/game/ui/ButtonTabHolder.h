// Tab buttons that only mark the selected one and report it; it starts on its saved tab.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/ButtonTab.h"

class ButtonTabHolder : public engine::Component {
public:
    std::vector<engine::Handle<ButtonTab>> listButtonTabs;
    int32_t selectedTab = 0;
    bool clickOnStart = true;
    std::function<void(int32_t)> OnTabSelected;
    bool changeTabOnClick = true;  // false: a tap is only reported, the owner moves the mark

    void AddClick();
    void OnClickTab(int32_t id);
    void SetTab(int32_t id);
    // Hides every button but those of `tabShow`.
    void HideOtherTab(int32_t tabShow);

protected:
    void start() override { AddClick(); }
};
