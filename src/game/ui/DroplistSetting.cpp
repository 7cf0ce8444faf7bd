// The translated drop-down.
#include "game/ui/DroplistSetting.h"

#include "game/resources/LanguageUtils.h"

// Fills a drop-down from m_MyOptionDataList, swaps the texts for translations and forwards choices
// to onValueChanged. Both start and InitializeDroplist go through bind, so the listener is in
// place whichever runs first. Options and list entries are matched by index, so their order must
// stay the same.
void DroplistSetting::start() {
    bind();
}

void DroplistSetting::bind() {
    engine::ui::Dropdown* dropdown = m_ControlDropdown.get();
    // The flag keeps a second call from adding a second listener, which would report each choice
    // twice. Without a drop-down it stays unset, so a later call can still bind.
    if (bound_ || dropdown == nullptr) return;
    bound_ = true;
    // The listener holds a handle instead of a bare pointer, so a choice made after this component
    // is gone does nothing.
    const engine::Handle<DroplistSetting> self(this);
    dropdown->onValueChanged().addListener([self](int32_t option) {
        if (DroplistSetting* setting = self.get()) setting->OnValueChanged(option);
    });
}

void DroplistSetting::InitializeDroplist() {
    engine::ui::Dropdown* dropdown = m_ControlDropdown.get();
    if (dropdown == nullptr) return;
    bind();
    dropdown->clearOptions();
    std::vector<engine::ui::Dropdown::Option> options;
    options.reserve(m_MyOptionDataList.size());
    for (const MyDropListData& entry : m_MyOptionDataList)
        options.push_back({entry.text, entry.sprite});
    dropdown->addOptions(options);
    GetOptionsTranslation();
}

void DroplistSetting::GetOptionsTranslation() {
    engine::ui::Dropdown* dropdown = m_ControlDropdown.get();
    if (dropdown == nullptr) return;
    std::vector<engine::ui::Dropdown::Option> options = dropdown->options();
    for (size_t i = 0; i < options.size() && i < m_MyOptionDataList.size(); ++i)
        options[i].text = LanguageUtils::GetLocalizeString(options[i].text, options[i].text,
                                                           m_MyOptionDataList[i].translationCategory);
    // The choice is read before the list is rebuilt and put back without notifying, so translating
    // does not look like a new choice to the owner.
    const int32_t chosen = dropdown->value();
    dropdown->clearOptions();
    dropdown->addOptions(options);
    dropdown->setValueWithoutNotify(chosen);
    dropdown->refreshShownValue();
}

void DroplistSetting::SetValue(int32_t option) {
    if (engine::ui::Dropdown* dropdown = m_ControlDropdown.get()) {
        dropdown->setValueWithoutNotify(option);
        dropdown->refreshShownValue();
    }
}

void DroplistSetting::OnValueChanged(int32_t option) {
    if (onValueChanged) onValueChanged(option);
}
