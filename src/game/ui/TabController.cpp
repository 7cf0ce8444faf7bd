// The run-time tab strip.
#include "game/ui/TabController.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/SimpleLog.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

// The tile sits inside its tab's share of the strip by this much, so that it neither passes the strip's
// ends nor covers the names of the tabs beside it.
constexpr float kTileInset = 8.0f;

// Builds one tab and one name button per title and moves a tile to the selected tab. InitTab
// clears the old strip, creates the items through instantiate, sizes the tile and schedules the
// first ShowTab; later taps on name items reach ShowTab with the same ids. instantiate gives null
// when the template, holder or component is absent, and destroys a root that lacks the component.
// The lists can therefore hold empty handles, which is why each one is tested before use.
template <class T>
T* instantiate(const std::optional<engine::Template>& prefab,
               const engine::Handle<engine::GameObject>& holder) {
    engine::GameObject* parent = holder.get();
    if (!prefab || parent == nullptr) return nullptr;
    engine::GameObject* root = prefab->instantiate(&parent->transform());
    if (root == nullptr) return nullptr;
    if (T* found = root->getComponent<T>()) return found;
    SimpleLog::LogError("Tab template " + prefab->path() + " carries no tab component");
    engine::destroy(root);
    return nullptr;
}

}  // namespace

void TabController::InitTab(int32_t first_tab_show) {
    ClearTab();
    // No tab has id -1, so the delayed ShowTab gets past its check for the tab already selected.
    current_tab = -1;
    if (m_ListTitle.empty()) {
        gameObject().setActive(false);
        return;
    }
    for (size_t i = 0; i < m_ListTitle.size(); ++i)
        buildTab(i);
    engine::GameObject* tile = m_SelectedTile.get();
    const engine::GameObject* bgObject = m_Bg.get();
    const engine::ui::RectTransform* bg = bgObject != nullptr ? engine::ui::rectOf(*bgObject) : nullptr;
    if (tile != nullptr && bg != nullptr) {
        // A 400-wide background with 4 titles gives 400 / 4 - 8 = 92. The early return for an
        // empty list keeps the divisor above zero.
        const float width = bg->rect().width / static_cast<float>(m_ListTitle.size()) - kTileInset;
        engine::ui::ensureRect(*tile).setSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
    }
    engine::Handle<TabController> self(this);
    CallFuncDelay::CallFunc(
        kSelectDelay, true,
        [self, first_tab_show] {
            if (TabController* live = self.get()) live->ShowTab(first_tab_show);
        },
        aliveCheck());
}

void TabController::buildTab(size_t index) {
    const std::string& title = m_ListTitle[index];
    const auto id = static_cast<int32_t>(index);
    TabItem* tab = instantiate<TabItem>(m_TabItem_Pref, m_TabItemHolder);
    TabNameItem* name = instantiate<TabNameItem>(m_TabNameItem_Pref, m_TabNameItemHolder);
    if (tab != nullptr) {
        // Only the final title counts as last: index 2 of three. Tabs are built unlocked, so a
        // lock has to be set again after each InitTab.
        tab->SetTab(title, index + 1 == m_ListTitle.size(), false);
        tab->gameObject().setName("TabItem_" + title);
    }
    if (name != nullptr) {
        name->SetTab(id, title);
        engine::Handle<TabController> self(this);
        name->onClickTab = [self](int32_t tapped) {
            if (TabController* live = self.get()) live->ShowTab(tapped);
        };
        name->gameObject().setName("TabNameItem_" + title);
    }
    // Kept even when a template failed, so list indices stay tab ids.
    m_ListTabItem.emplace_back(tab);
    m_ListTabNameItem.emplace_back(name);
}

// Leaves current_tab as it was. With both lists empty, ShowTab ignores every id until the strip is
// built again.
void TabController::ClearTab() {
    MyUtils::RemoveAllChildrenObject(m_TabItemHolder.get());
    MyUtils::RemoveAllChildrenObject(m_TabNameItemHolder.get());
    m_ListTabItem.clear();
    m_ListTabNameItem.clear();
}

void TabController::ShowTab(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= m_ListTabItem.size()) return;
    TabItem* tab = m_ListTabItem[static_cast<size_t>(id)].get();
    // Tested before the same-tab check, so a selected tab that was locked later still reports its
    // taps. Returning here leaves current_tab, the tile and the names untouched.
    if (tab != nullptr && tab->is_lock) {
        if (onClickTabLock) onClickTabLock(id);
        return;
    }
    if (id == current_tab) return;
    // Stored before onClickTab runs, so a callback that asks for the same tab again returns early
    // instead of recursing.
    current_tab = id;
    if (engine::GameObject* tile = m_SelectedTile.get(); tile != nullptr && tab != nullptr) {
        // A strip built or shown this frame is not laid out yet: the tile heads for the tab's laid-out place.
        if (engine::GameObject* holder = m_TabItemHolder.get())
            if (engine::ui::RectTransform* row = engine::ui::rectOf(*holder))
                engine::ui::rebuildLayoutNow(*row);
        // Ends a slide still running, so that two moves do not pull the tile towards different
        // tabs.
        engine::DOKill(*tile);
        engine::DOLocalMove(*tile, tab->transform().localPosition(), kSlideTime)
            .setEase(engine::Ease::OutBack)
            .setIgnoreTimeScale();
    }
    for (const engine::Handle<TabNameItem>& entry : m_ListTabNameItem)
        if (TabNameItem* name = entry.get()) name->SetShow(name->id == id);
    if (onClickTab) onClickTab(id);
}
