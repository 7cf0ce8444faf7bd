// The tooltips: a panel placed beside the control that was tapped and kept inside the screen. PopupTooltip
// shows a text or a hero's owned effect and closes at the next touch. Tooltips belong to the scene they open
// in: a scene load removes them and the next getInstance builds them again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/TooltipHeroOwnedInfo.h"

namespace TooltipPlacement {

// Nearest the left screen edge a panel may reach.
inline constexpr float kLeftMargin = 5.0f;
// Nearest the bottom and top screen edges a panel may reach, in points.
inline constexpr float kEdgeMargin = 5.0f;

// The x a panel centred at `x`, `width` wide in its own units at horizontal world scale `scale`, moves to
// so it stays on a screen `screenWidth` pixels wide with `rightMargin` kept free on the right.
float KeepInside(float x, float width, float scale, float screenWidth, float rightMargin);
// Puts `objectCenter` on `anchor` (at z 1) and `panel` above it horizontally, kept inside the screen.
// The panel's height is left to the template's layout.
void Place(engine::GameObject& objectCenter, engine::GameObject& panel, engine::Vec3 anchor,
           float rightMargin);
// How far a panel spanning `bottom` to `top` moves up (positive) or down so it lies between `low` and
// `high`; one taller than that band keeps its top at `high`.
float ShiftIntoBand(float bottom, float top, float low, float high);
// Moves `panel` (a rect) up or down so its world rectangle lies between `low` and `high`.
void KeepInsideVertically(engine::GameObject& panel, float low, float high);
// Run the first placement once the panel's layout exists: after this many seconds of game time.
inline constexpr float kLayoutDelay = 0.0001f;

}  // namespace TooltipPlacement

namespace UI::Common {

class PopupTooltip : public SingletonPopup<PopupTooltip> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupTooltip";
    static constexpr float kRightMargin = 20.0f;

    // The kinds of content a tooltip shows.
    enum class TooltipType : int32_t { Item = 0, HeroOwnedEffect = 1, HeroSpecialOwnedEffect = 2 };

    static PopupTooltip* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTooltip", false);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtInfo;
    engine::Handle<engine::GameObject> itemInfo;           // the text panel
    engine::Handle<engine::GameObject> objectCenter;       // follows the target
    engine::Handle<engine::GameObject> owned_effect_info;  // the owned-effect panel
    engine::Handle<engine::GameObject> forObject;          // the target
    engine::Handle<TooltipHeroOwnedInfo> heroOwnedInfo;

    void ShowInfo(const std::string& textInfo, engine::GameObject* _forObject);
    // `promotion_level` is not shown: an ordinary effect has none.
    void ShowHeroOwnedEffect(engine::GameObject* forObject,
                             const std::optional<HeroOwnedEffect>& owned_effect, bool is_active,
                             int32_t promotion_level);
    void ShowHeroOwnedEffectPromotion(engine::GameObject* forObject, bool is_active, ItemRarity rarity,
                                      int32_t level);

protected:
    // Finds the event system; the instance stays out of the registry so it dies with its scene.
    void awake() override;
    void onEnable() override;
    // The next touch closes the tooltip, however short, but not the one that opened it. A touch on its own
    // target closes it for good: the tap's click on the target then does not open it again.
    void update() override;
    // Keeps the shown panel beside its target.
    void lateUpdate() override;

private:
    int64_t m_ShownFrame = -1;
    engine::Handle<engine::GameObject> m_ClosedOnTarget;

    void ShowPanel(engine::GameObject* target, bool text);
    void PlacePanel(engine::GameObject* panel);
};

}  // namespace UI::Common
