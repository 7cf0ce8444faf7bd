// A drop-down whose options come from a list on its template, their texts translated by each entry's
// category; a choice is handed to the callback its owner sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"
#include "game/core/LanguageCategory.h"

struct MyDropListData {
    std::string text;
    std::string sprite;  // resource path; empty for none
    LanguageCategory translationCategory = LanguageCategory::Default;
};

class DroplistSetting : public engine::Component {
public:
    engine::Handle<engine::ui::Dropdown> m_ControlDropdown;
    std::function<void(int32_t)> onValueChanged;
    std::vector<MyDropListData> m_MyOptionDataList;

    // One option per list entry, in list order, then translated.
    void InitializeDroplist();
    // Each option that has a list entry shows the text of the key "its text" in the entry's category,
    // the text itself when there is no translation.
    void GetOptionsTranslation();
    // Selects the option without calling the callback.
    void SetValue(int32_t option);
    // The player chose `option`: the callback, when set.
    void OnValueChanged(int32_t option);

protected:
    void start() override;

private:
    bool bound_ = false;
    void bind();
};
