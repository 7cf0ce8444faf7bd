// The share overlay: previews a captured picture with a Share and a Cancel button. Share writes the picture
// as "ScreenShot.png" under the data folder's "CachedImages/" and hands that file to the platform's share
// sheet; either button closes the overlay, which is destroyed 3 s later. Every call makes a fresh overlay.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/MyUtilsFiles.h"

class LayoutShareImage : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LayoutShareImage";
    static constexpr const char* kFileName = "ScreenShot.png";
    static constexpr double kDestroyDelay = 3.0;  // real seconds from closing to the object's end
    static constexpr float kShareScaleTime = 0.5f;
    static constexpr float kCancelScaleTime = 0.8f;
    static constexpr float kPreviewScaleTime = 0.4f;

    static engine::GameObject* BuildTemplate();
    // A new overlay from the template (an empty object "LayoutShareImage" when the template is missing),
    // holding the picture and the callbacks (each may be empty), shown at once.
    static LayoutShareImage* showLayoutShare(MyUtils::Texture texture, std::function<void()> onShare,
                                             std::function<void()> onCancel);

    engine::Handle<engine::ui::Image> mImageShare;
    MyUtils::Texture mTex;
    engine::Handle<engine::ui::Button> btnShare;
    engine::Handle<engine::ui::Button> btnCancel;
    std::function<void()> mOnClickShare;
    std::function<void()> mOnClickCancel;

    // The preview shows the whole picture (when there is one), then the overlay pops in.
    void Show();
    // Closes, runs the share callback, writes the file and opens the share sheet with it. Without a
    // picture there is nothing to share: it closes and runs the callback only.
    void OnClickShare();
    void OnClickCancel();

    // The path the last share wrote, empty before any.
    const std::string& SharedPath() const { return sharedPath_; }

protected:
    void onDestroy() override;

private:
    void AnimShow();
    void AnimHide();

    std::string previewSprite_;  // the runtime sprite of the preview, removed with the overlay
    std::string sharedPath_;
    bool closing_ = false;
};
