// What the alchemy's pickers (a fragment class, a hero) share: the popup over the alchemy with its dimmer,
// panel, title, close button and select button, and the look of an entry with its selection glow and tick.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

namespace AlchemyPicker {

// The dimmer and the panel of `size` on `root`, the title of the alchemy text `titleKey` and the close
// button on the panel's top row at `topY`, the close button `closeX` from the centre. Answers the panel.
engine::GameObject* Panel(engine::GameObject* root, engine::Vec2 size, const std::string& titleKey,
                          float topY, float closeX, engine::ui::Button** close);

template <typename Popup>
struct Frame {
    engine::GameObject* root = nullptr;
    Popup* popup = nullptr;
    engine::GameObject* body = nullptr;
};

// A picker's root over the alchemy popup that opens it, carrying its `Popup`, with the panel above; the
// close button hides the picker.
template <typename Popup>
Frame<Popup> BuildFrame(const std::string& name, engine::Vec2 size, const std::string& titleKey, float topY,
                        float closeX) {
    Frame<Popup> frame;
    frame.root =
        PopupBuilder::Root(name, static_cast<PopupOrder>(static_cast<int32_t>(PopupOrder::Noti) + 10));
    frame.popup = frame.root->template addComponent<Popup>();
    engine::ui::Button* close = nullptr;
    frame.body = Panel(frame.root, size, titleKey, topY, closeX, &close);
    PopupBuilder::OnClick(close, static_cast<SingletonPopup<Popup>*>(frame.popup),
                          &SingletonPopup<Popup>::Hide);
    return frame;
}

// The picker's captioned select button, `y` from the panel's centre, its face kept in `face`.
engine::ui::Button* SelectButton(engine::GameObject* body, float y, engine::ui::Image** face);

// An entry's button of `size` with the entry face.
engine::ui::Button* Entry(const std::string& name, engine::GameObject* parent, engine::Vec2 size);
// The selection glow over the whole entry.
engine::GameObject* SelectGlow(engine::GameObject* entry);
// The selection's check mark.
engine::GameObject* SelectTick(const std::string& name, engine::GameObject* entry, engine::Vec2 position,
                               float fontSize);

}  // namespace AlchemyPicker
