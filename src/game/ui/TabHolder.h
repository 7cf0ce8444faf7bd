// Tab buttons that switch which of several content views is visible; it always starts on tab 0.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/ButtonTab.h"

// A content view shown while its tab is selected.
class TabView : public engine::Component {
public:
    int32_t tabId = 0;
};

class TabHolder : public engine::Component {
public:
    std::vector<engine::Handle<ButtonTab>> listButtonTabs;
    std::vector<engine::Handle<TabView>> listTabs;
    int32_t selectedTab = 0;

    void OnClickTab(int32_t id);
    // Each view is active exactly while its id is the selected one; each button shows whether it is.
    void UpdateUI();
    // Hides the buttons of `id`; the view can still be selected from code.
    void DisableTab(int32_t id);
    void EnableAllTab();

protected:
    void start() override;
};
