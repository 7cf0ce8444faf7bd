// The two pieces a tab strip builds per title: the tab background (name, separator, lock look) and the
// name button that reports a tap and shows the name of the selected tab.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TabItem : public engine::Component {
public:
    int32_t id = 0;  // not set by the strip
    bool is_lock = false;
    bool is_last = false;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Image> imgLine;  // the separator to the next tab
    engine::Handle<engine::GameObject> panelLock;
    engine::Handle<engine::GameObject> bgLockNor;   // lock background of a middle tab
    engine::Handle<engine::GameObject> bgLockLast;  // lock background of the last tab

    void SetTab(const std::string& name, bool isLast, bool isLock);
    void SetLock(bool isLock);
};

class TabNameItem : public engine::Component {
public:
    int32_t id = 0;
    engine::Handle<engine::ui::Text> txtName;
    std::function<void(int32_t)> onClickTab;

    void SetTab(int32_t tabId, const std::string& name);
    void SetShow(bool is_show);
    void OnClickTab();

protected:
    // The tap of the button on this object reaches OnClickTab, as the template binds it.
    void awake() override;
};
