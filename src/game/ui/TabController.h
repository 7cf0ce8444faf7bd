// A tab strip built at run time from a list of titles: one tab background and one name button per title,
// a highlight tile that slides under the selected tab, lockable tabs, and callbacks for a selection and
// for a tap on a locked tab. Used by the shop, the loadout screen and the alchemy popup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/ui/TabItem.h"

class TabController : public engine::Component {
public:
    std::vector<std::string> m_ListTitle;
    // Templates whose roots carry a TabItem and a TabNameItem.
    std::optional<engine::Template> m_TabItem_Pref;
    std::optional<engine::Template> m_TabNameItem_Pref;
    std::vector<engine::Handle<TabItem>> m_ListTabItem;  // index = tab id
    std::vector<engine::Handle<TabNameItem>> m_ListTabNameItem;
    engine::Handle<engine::GameObject> m_TabItemHolder;
    engine::Handle<engine::GameObject> m_TabNameItemHolder;
    engine::Handle<engine::GameObject> m_Bg;  // its width sets the tile's
    engine::Handle<engine::GameObject> m_SelectedTile;
    int32_t current_tab = -1;
    std::function<void(int32_t)> onClickTab;
    std::function<void(int32_t)> onClickTabLock;

    static constexpr float kSelectDelay = 0.1f;  // real seconds from a build to its first selection
    static constexpr float kSlideTime = 0.25f;

    // Rebuilds the strip and selects `first_tab_show` 0.1 s of real time later. The selection is forgotten,
    // so that first selection always shows (and reports) even when it names the tab selected before.
    void InitTab(int32_t first_tab_show);
    void ClearTab();
    // Selects a tab: ignored outside the built tabs and for the tab already selected; a locked tab only
    // reports the tap to onClickTabLock.
    void ShowTab(int32_t id);

private:
    void buildTab(size_t index);
};
