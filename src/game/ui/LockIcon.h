// Small button helpers: lock overlays and named buttons shown by name (the effect over an in-battle
// button is ButtonFXController.h).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LockIcon : public engine::Component {
public:
    engine::Handle<engine::ui::Image> lockImage;
    std::string spriteLock;    // empty: absent
    std::string spriteUnlock;  // empty: absent

    // The lock sprite, or a fully transparent image when there is none.
    void Lock();
    void Unlock();

private:
    void showSprite(const std::string& sprite);
};

namespace UI::Common {

class LockButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> lockImg;

    void ShowLock(bool isLock) {
        if (engine::GameObject* overlay = lockImg.get()) overlay->setActive(isLock);
    }
};

struct NamedButton {
    std::string name;
    engine::Handle<engine::ui::Button> button;

    // Shows each listed button whose name is in `buttonNames` (exact match) and hides the others.
    static void Show(const std::vector<std::string>& buttonNames,
                     const std::vector<NamedButton>& listButtons);
};

}  // namespace UI::Common
