// The small information popup and its template.
#include "game/ui/PopupSmallInfo.h"

#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

// Builds a faint, large background that is itself the close button, with a panel and one label on
// top; Show later fills that label. The listener holds a handle, so a tap after the popup is gone
// does nothing.
engine::GameObject* PopupSmallInfo::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSmallInfo", PopupOrder::TransparentInfo);
    auto* popup = root->addComponent<PopupSmallInfo>();
    engine::ui::Button* close = PopupBuilder::CaptionButton("BG", root, {0.0f, 0.0f}, {640.0f, 1280.0f},
                                                            engine::Color{0.0f, 0.0f, 0.0f, 0.3f});
    close->gameObject().addComponent<Utils::BackButton>();
    // A short text in the middle and no title: no header band.
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {480.0f, 200.0f}, false)->gameObject();
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, 0.0f}, {440.0f, 170.0f}, 24.0f);
    engine::Handle<PopupSmallInfo> self(popup);
    close->onClick().addListener([self] {
        if (PopupSmallInfo* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// The text is set before the object is activated, so the previous text does not appear first.
// Without a live label the popup still opens.
void PopupSmallInfo::Show(const std::string& text) {
    if (engine::ui::Text* label = txtDesc.get()) label->setText(text);
    gameObject().setActive(true);
}
