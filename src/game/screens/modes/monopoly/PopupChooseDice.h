// A picker of a die face: six faces, the chosen one outlined, and a confirm that hands the face on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/SingletonPopup.h"

class PopupChooseDice : public SingletonPopup<PopupChooseDice> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MiniEvent/Monopoly/PopupChooseDice";
    static constexpr const char* kObjectName = "PopupChooseDice";

    static PopupChooseDice* getInstance();
    static engine::GameObject* BuildTemplate();

    std::vector<engine::Handle<engine::GameObject>> choosingOutline;  // face 1 first
    int32_t currentNumber = -1;                                       // -1: none chosen
    std::function<void(int32_t)> onClickChooseDice;

    // Every outline hidden but the chosen face's.
    void UpdateUI();
    // Faces 1 to 6 become the choice; any other number is ignored.
    void OnClickDice(int32_t number);
    // Nothing without a choice; otherwise the face to the callback, and the popup hides.
    void OnClickChoose();

protected:
    void onEnable() override;
};
