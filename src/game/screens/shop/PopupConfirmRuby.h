// The confirmation before rubies are spent on an item: the item (a copy of what the screen shows, its chest
// kept as shown) or a message, the quantity, and the price in rubies, red when the player holds less.
// Continue answers true and close false; the first answer wins.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupConfirmItem.h"
#include "game/ui/SingletonPopup.h"

// The item shown in the confirmation. Interface objects are built by their templates and are not copied
// whole, so the screen gives the object it shows and the way to build another one like it.
struct ConfirmRubyItem {
    engine::Handle<engine::GameObject> item;
    std::function<engine::GameObject*(engine::GameObject* parent)> makeCopy;
};

class PopupConfirmRuby : public SingletonPopup<PopupConfirmRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupConfirmRuby";
    static PopupConfirmRuby* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupConfirmRuby");
    }
    static engine::GameObject* BuildTemplate();

    // Shows the confirmation and completes with the player's answer (false when no popup can be made or it
    // is removed without one).
    static engine::Task<bool> ShowAsync(std::optional<ConfirmRubyItem> item,
                                        UI::Common::ConfirmItemData data);
    void Show(const std::optional<ConfirmRubyItem>& item, const UI::Common::ConfirmItemData& data,
              std::function<void(bool)> OnContinueAction);
    // Removes the popup, then answers true.
    void ClickContinue();
    // Removes the popup, then answers false.
    void Close();

    engine::Handle<engine::GameObject> objectHolder;
    engine::Handle<engine::ui::Text> txtTitle, txtQuantity, txtMsg, txtRuby;
    engine::Handle<engine::ui::Image> bg;
    std::function<void(bool)> ContinueAction;

protected:
    void onDestroy() override;

private:
    using SingletonPopup::Show;
    void answer(bool result);
};
