// The quest panels' list steps: one row widget per configuration row bound to its panel, the rows redrawn
// in place, the list emptied, and the sort that sinks claimed rows and raises complete ones.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/QuestRowParts.h"
#include "game/ui/MyUtilsObjects.h"

namespace QuestRowList {

// Binds the row's claim and go-to actions to the panel's `claim` and `goTo`; a panel gone does nothing.
template <class Panel, class Item, class Variable>
void Bind(Panel& panel, Item& item, void (Panel::*claim)(const std::string&), void (Panel::*goTo)(Variable)) {
    const engine::Handle<Panel> self(&panel);
    item.onClickClaim = [self, claim](const std::string& questId) {
        if (Panel* live = self.get()) (live->*claim)(questId);
    };
    item.onClickGoto = [self, goTo](Variable variable) {
        if (Panel* live = self.get()) (live->*goTo)(variable);
    };
}

// Every child of `holder` destroyed and `items` emptied.
template <class Item>
void Clear(const engine::Handle<engine::GameObject>& holder, std::vector<engine::Handle<Item>>& items) {
    if (engine::GameObject* live = holder.get()) MyUtils::RemoveAllChildrenObject(live);
    items.clear();
}

// The list afresh: for each of `rows`, in order, a row widget under `holder`, shown with its row and bound
// to the panel's OnClaimQuest and OnClickGoto. Unsorted.
template <class Item, class Panel, class Rows>
void Build(Panel& panel, const engine::Handle<engine::GameObject>& holder,
           std::vector<engine::Handle<Item>>& items, const Rows& rows) {
    Clear(holder, items);
    engine::GameObject* parent = holder.get();
    if (parent == nullptr) return;
    for (const auto& row : rows) {
        Item* item = Item::Create(parent);
        item->UpdateUI(row);
        Bind(panel, *item, &Panel::OnClaimQuest, &Panel::OnClickGoto);
        items.emplace_back(item);
    }
}

// Each row widget shown again with its own row.
template <class Item>
void Redraw(const std::vector<engine::Handle<Item>>& items) {
    for (const auto& handle : items)
        if (Item* item = handle.get()) item->UpdateUI(item->quest);
}

// Walks the rows, from the first to the last or from the last when `fromLast`: a claimed row moves to the
// end of its parent's children, else a complete one to the front; the others stay.
template <class Item>
void Sort(const std::vector<engine::Handle<Item>>& items, bool fromLast) {
    const auto place = [](const engine::Handle<Item>& handle) {
        Item* item = handle.get();
        if (item == nullptr) return;
        if (item->is_claimed)
            QuestRowParts::MoveToEnd(item->gameObject());
        else if (item->is_complete)
            QuestRowParts::MoveToFront(item->gameObject());
    };
    if (fromLast)
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            place(*it);
    else
        for (const auto& handle : items)
            place(handle);
}

}  // namespace QuestRowList
