// A map section button: open or locked by the player's level, selectable, and a "notice" dot.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemMapSection : public engine::Component {
public:
    // A section under `parent`, named "ItemMapSection_" and its name code.
    static ItemMapSection* Build(engine::GameObject* parent, const std::string& nameCode);

    std::string name_code;
    engine::Handle<engine::GameObject> imgLock;
    std::function<void(const std::string&)> OnClickSection;
    bool isLock = false;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Image> imgMap;
    bool ignore_lock = false;

    // "campaign" is always open; any other section opens at the level of the configuration entry
    // "<name_code>_unlock_level" and stays locked without one.
    void UpdateUI();
    void SetSelected(const std::string& selected);
    // Locked: the section's lock text (with 8 for its placeholder) or the coming-soon toast; open: reports
    // the name code.
    void OnClick();
    void ShowNotice(bool isShow);

private:
    void tint(float alpha);
};
