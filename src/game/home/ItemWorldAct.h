// A world entry: the world's map animation with its lock, its name, story and room count, and the Enter
// button that takes the player into the world.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/BattleTables.h"
#include "game/resources/ResourceStore.h"

class ItemWorldAct : public engine::Component {
public:
    // An entry under `parent`, named "ItemWorldAct".
    static ItemWorldAct* Build(engine::GameObject* parent);

    engine::Handle<engine::ui::Image> img;
    engine::Handle<engine::ui::Image> img_lock;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtLength;
    engine::Handle<engine::ui::Text> txtLockMsg;
    engine::Handle<engine::ui::Text> txtEnter;
    engine::Handle<engine::ui::Text> txtStory;
    // The picture of the loaded map, which stands for the world's animation: tinted grey while locked.
    engine::Handle<engine::ui::Image> m_AnimWorld;
    engine::Handle<engine::GameObject> m_ChapInfo;
    std::function<void(std::shared_ptr<DBWorldConfig>)> enterWorldAction;
    engine::Handle<engine::GameObject> animHolder;
    engine::Handle<engine::GameObject> anim;
    engine::Handle<engine::ui::Button> m_BtnEnter;
    std::shared_ptr<DBWorldConfig> _worldConfig;
    bool _canPlay = false;
    bool _showInfo = false;

    // Loads the map animation at once.
    void SetWorld(std::shared_ptr<DBWorldConfig> worldConfig);
    // Loads it in the background; once loaded, the lock follows `canPlay` and the information block
    // `showInfo`. A failed load changes nothing.
    void SetWorld(std::shared_ptr<DBWorldConfig> worldConfig, bool canPlay, bool showInfo);
    void ShowLock(bool isLock);
    void ShowInfo(bool show);
    void ScaleIconWorld(float scale);
    void OnClickWorld();
    // A background load is still waiting.
    bool IsLoading() const { return loading_; }

private:
    void begin(std::shared_ptr<DBWorldConfig> worldConfig);
    void writeTexts();
    void takeMap(engine::GameObject* map);
    engine::Task<void> loadInBackground(TemplateRequest request, uint64_t load);

    uint64_t load_ = 0;
    bool loading_ = false;
};
