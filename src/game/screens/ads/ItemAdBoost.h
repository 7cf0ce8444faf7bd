// One ad boost shown: its picture and name, in the popup's list or as its reel. The reel starts under a
// cover and spins through `m_Number` x 10 + 10 pictures at `spinSpeed` a second, stopping on its boost:
// the boost's picture heads a strip of pictures of other boosts that scrolls back to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct DBAdBoost;

class ItemAdBoost : public engine::Component {
public:
    static constexpr const char* kImageFolder = "Images/Pyrewisp/AdBoost/";
    static constexpr float kCellSize = 150.0f;

    // An item of `size` named `name` under `parent`: the masked picture, the name under it and, for the
    // reel, the cover with its question mark.
    static ItemAdBoost* Build(const std::string& name, engine::GameObject* parent, bool withCover);

    int32_t m_Number = 1;
    float imgWidth = kCellSize;
    float imgHeigh = kCellSize;
    int32_t numberFakeImage = 15;
    float easeSpin = 0.25f;
    float spinSpeed = 15.0f;
    bool ignoreTimeScale = true;
    engine::Handle<engine::ui::Image> imgBoost;
    engine::Handle<engine::GameObject> m_Strip;  // the pictures that scroll: the boost's first
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::GameObject> m_UnknowHolder;
    bool m_UnknowBoost = false;
    std::function<void(ItemAdBoost*)> m_OnSpinStart;
    std::function<void(ItemAdBoost*)> m_OnSpinEnd;
    std::shared_ptr<DBAdBoost> _adBoost;
    int32_t worldId = 1;
    bool isSpinning = false;
    engine::Handle<engine::ui::Image> m_LastImage;

    void SetAdBoost(const std::shared_ptr<DBAdBoost>& adBoost, int32_t world);
    // The picture, the short name with the value in world 1 (hidden under the cover), the cover.
    void UpdateUI();
    // Lays out the run of pictures and spins after 0.01 s of real time.
    void AnimSpin();
    void DoAnimSpin();
    void CreateListFakeImage() {}

    // The boost's short name, a space or " +", and its value in `world`.
    static std::string NameWithValue(const DBAdBoost& adBoost, const char* separator, int32_t world);

private:
    static engine::Task<void> SpinLater(engine::Handle<ItemAdBoost> self, int32_t spin);
    static engine::Task<void> EndSpinLater(engine::Handle<ItemAdBoost> self, int32_t spin, float seconds);
    int32_t spin_ = 0;
};
