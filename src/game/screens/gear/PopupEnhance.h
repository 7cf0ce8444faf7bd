// The reveal of an enhance-all: one row per item with its level before and after, popping in one after the
// other once the popup has been up for a moment. It keeps its last result until the next reveal.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/screens/gear/EnhanceResult.h"
#include "game/screens/gear/ItemEnhanceResult.h"
#include "game/ui/SingletonPopup.h"

namespace engine {
class Resources;
}

class PopupEnhance : public SingletonPopup<PopupEnhance> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupEnhanceFuse/PopupEnhance";
    // The wait after the show before the rows appear, and the step between two rows' pop-ins (real time).
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kRowStep = 0.05f;
    static engine::GameObject* BuildTemplate();
    static PopupEnhance* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupEnhance", &BuildTemplate);
    }
    static void RegisterTemplates(engine::Resources& resources);

    engine::Handle<engine::GameObject> listItems;
    std::optional<engine::Template> itemReward_Pref;
    EnhanceResult data;

    // `title` is not shown.
    void ShowAnimReveal(const std::string& title, EnhanceResult result);

private:
    void layOut();
};

// A component of the enhance templates that does nothing.
class PopupEnhanceEquipment : public engine::Component {};

namespace ResultRows {
// The pop-in of a reveal row: from nothing to 1.3 and back to 1 after `delay`, in real time.
void PopIn(engine::GameObject& row, float delay);
// A row container: a centred grid of reveal rows, four a line.
engine::GameObject* RowGrid(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size, float cellHeight);
}  // namespace ResultRows
