// The celebration of unlocked or evolved heroes: the hero's figure, name and stars, a title and a confirm
// button per type. It shows one hero or a list of heroes one after another and can be awaited; after the
// last one the popup closes and its waiter completes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"
#include "game/ui/AnimHeroUI.h"
#include "game/screens/hero/SimpleAnim.h"
#include "game/ui/Star.h"
#include "game/ui/SingletonPopup.h"

class PopupUnlockHero2 : public SingletonPopup<PopupUnlockHero2> {
public:
    enum class PopupType : int32_t {
        UnlockHero = 0,
        EvolveHero = 1,
    };

    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupUnlockHero2";

    static PopupUnlockHero2* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupUnlockHero2");
    }
    static engine::GameObject* BuildTemplate();

    // Shows the heroes in order and completes with true after the last one is confirmed, or when the popup
    // is closed by other means; false at once (logged) when there is nothing to show or no popup can be
    // made. The power numbers are not shown.
    static engine::Task<bool> ShowAsync(PopupType type, RecordList<DBPlayerHero> heros, float powerIncrease,
                                        float totalPower);
    using SingletonPopup::Show;
    void Show(PopupType type, std::function<void()> nextAction, std::shared_ptr<DBPlayerHero> hero);
    // The heroes in order, consumed from the front down to the last one; an empty list shows nothing.
    void Show(PopupType type, std::function<void()> nextAction, RecordList<DBPlayerHero> heros);
    // The confirm button.
    void ClickOk();

    PopupType m_PopupType = PopupType::UnlockHero;
    engine::Handle<engine::ui::Text> txtHeroName, txtLabel, lbButton;
    engine::Handle<Star> star;
    engine::Handle<SimpleAnim> anim;
    engine::Handle<engine::GameObject> previewHero;
    engine::Handle<AnimHeroUI> animHeroUI;

protected:
    void onDisable() override;

private:
    void showFront();
    void finish();

    std::deque<std::shared_ptr<DBPlayerHero>> heroes_;
    std::function<void()> nextAction_;
};
