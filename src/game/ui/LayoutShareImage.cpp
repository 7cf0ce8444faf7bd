// The share overlay and its template.
#include "game/ui/LayoutShareImage.h"

#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "platform/share/NativeShare.h"

using engine::ui::ElementOptions;

// Builds the share overlay's hidden template, and makes, shows and closes the instances taken from
// it. Opening stores the picture and callbacks, registers the picture as a runtime sprite for the
// preview, then activates the object and scales its parts up from nothing. Both buttons go through
// the same hide step, which sets a closing flag and schedules the destruction; sharing then still
// runs its callback, writes the file and calls the share sheet. The sprite is unregistered when
// the object is destroyed.
engine::GameObject* LayoutShareImage::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("LayoutShareImage", PopupOrder::Noti);
    auto* overlay = root->addComponent<LayoutShareImage>();
    PopupBuilder::Dimmer(root);
    engine::ui::Image* preview = engine::ui::createImage(
        "mImageShare", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {520.0f, 860.0f}));
    preview->setPreserveAspect(true);
    preview->setRaycastTarget(false);
    overlay->mImageShare = preview;
    engine::ui::Button* share = PopupBuilder::CaptionButton(
        "btnShare", root, {130.0f, -480.0f}, {220.0f, 84.0f}, engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(share)->setText("SHARE");
    engine::ui::Button* cancel = PopupBuilder::CaptionButton(
        "btnCancel", root, {-130.0f, -480.0f}, {220.0f, 84.0f}, engine::Color::fromRgba8(190, 60, 60));
    PopupBuilder::CaptionOf(cancel)->setText("CANCEL");
    cancel->gameObject().addComponent<Utils::BackButton>();
    overlay->btnShare = share;
    overlay->btnCancel = cancel;
    PopupBuilder::OnClick(share, overlay, &LayoutShareImage::OnClickShare);
    PopupBuilder::OnClick(cancel, overlay, &LayoutShareImage::OnClickCancel);
    // The template stays inactive, so a copy remains hidden until AnimShow activates it with its
    // picture and callbacks already in place.
    root->setActive(false);
    return root;
}

LayoutShareImage* LayoutShareImage::showLayoutShare(MyUtils::Texture texture, std::function<void()> onShare,
                                                    std::function<void()> onCancel) {
    LayoutShareImage* overlay = nullptr;
    engine::Resources* resources = engine::Resources::current();
    if (engine::GameObject* made = resources != nullptr ? resources->instantiate(kTemplatePath) : nullptr)
        overlay = made->getComponent<LayoutShareImage>();
    if (overlay == nullptr) {
        engine::log::warn("Share overlay template missing: an empty overlay stands in");
        overlay = engine::GameObject::create("LayoutShareImage")->addComponent<LayoutShareImage>();
    }
    overlay->mTex = std::move(texture);
    overlay->mOnClickShare = std::move(onShare);
    overlay->mOnClickCancel = std::move(onCancel);
    overlay->Show();
    return overlay;
}

void LayoutShareImage::Show() {
    if (mTex && mTex->width > 0 && mTex->height > 0) {
        engine::Sprite sprite;
        sprite.texture = mTex;
        // The rect spans the whole texture in pixels: a 1080 x 1920 capture gives {0, 0, 1080,
        // 1920}.
        sprite.rect = {0.0f, 0.0f, static_cast<float>(mTex->width), static_cast<float>(mTex->height)};
        sprite.pivot = {0.5f, 0.5f};
        // A repeated Show drops the sprite it registered before, so an overlay holds at most one
        // runtime sprite and onDestroy has a single name to remove.
        if (!previewSprite_.empty()) engine::runtimeSprites().remove(previewSprite_);
        previewSprite_ = engine::runtimeSprites().add(std::move(sprite));
        if (engine::ui::Image* preview = mImageShare.get()) preview->setSprite(previewSprite_);
    } else if (engine::ui::Image* preview = mImageShare.get()) {
        preview->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});  // nothing to preview: no blank box
    }
    AnimShow();
}

void LayoutShareImage::AnimShow() {
    engine::ui::Image* preview = mImageShare.get();
    // Read before the loop below sets the scale to zero; otherwise the preview would animate from
    // zero to zero and never appear.
    const engine::Vec3 previewScale =
        preview != nullptr ? preview->gameObject().transform().localScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
    gameObject().setActive(true);
    struct Pop {
        engine::GameObject* object;
        engine::Vec3 scale;
        float seconds;
    };
    // Each part grows to its own end scale over its own time, so the preview is full size first at
    // 0.4 s, then Share at 0.5 s and Cancel at 0.8 s. A null object marks a part this overlay
    // lacks.
    const Pop pops[] = {
        {btnShare ? &btnShare->gameObject() : nullptr, {1.0f, 1.0f, 1.0f}, kShareScaleTime},
        {btnCancel ? &btnCancel->gameObject() : nullptr, {1.0f, 1.0f, 1.0f}, kCancelScaleTime},
        {preview != nullptr ? &preview->gameObject() : nullptr, previewScale, kPreviewScaleTime},
    };
    for (const Pop& pop : pops) {
        if (pop.object == nullptr) continue;
        pop.object->transform().setLocalScale({0.0f, 0.0f, 0.0f});
        // Real time, as the popups animate: an overlay opened over a paused game still appears.
        engine::DOScale(*pop.object, pop.scale, pop.seconds).setIgnoreTimeScale(true);
    }
}

void LayoutShareImage::AnimHide() {
    if (closing_) return;
    // Set once and never cleared: a closed overlay can't be closed again, and a second tap on
    // either button does nothing.
    closing_ = true;
    gameObject().setActive(false);
    // The delayed call holds a handle, not a pointer, because the object may already be gone when
    // the delay ends, for instance after a scene change.
    const engine::Handle<engine::GameObject> self(&gameObject());
    callDelayed(kDestroyDelay, engine::TimeKind::Real, [self] {
        if (engine::GameObject* object = self.get()) engine::destroy(object);
    });
}

void LayoutShareImage::OnClickShare() {
    if (closing_) return;
    // Hiding comes first, so the callback runs with the overlay already out of view. The object
    // itself lives on for kDestroyDelay, which lets the rest of this method keep using the
    // picture.
    AnimHide();
    if (mOnClickShare) mOnClickShare();
    if (!mTex) {
        engine::log::warn("Share overlay closed without a picture: nothing written or shared");
        return;
    }
    const std::optional<std::string> path = MyUtils::SaveTextureToFile(*mTex, kFileName);
    if (!path) {
        engine::log::error("Screenshot not shared: it could not be written");
        return;
    }
    // Recorded as soon as the file is written, so the path is kept even when the share sheet does
    // not take it.
    sharedPath_ = *path;
    if (!platform::nativeShare().shareFile(*path))
        engine::log::warn("The share sheet did not take {}", *path);
}

void LayoutShareImage::OnClickCancel() {
    if (closing_) return;
    AnimHide();
    if (mOnClickCancel) mOnClickCancel();
}

// The runtime sprite is registered outside this object, so it has to be removed here; the name is
// empty if no picture was ever shown.
void LayoutShareImage::onDestroy() {
    if (!previewSprite_.empty()) engine::runtimeSprites().remove(previewSprite_);
    previewSprite_.clear();
}
