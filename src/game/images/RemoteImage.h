// Shows a picture fetched by address on the image widget of its object: from the picture cache when it is
// there, else downloaded, checked for size and cached. Only the latest request is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/MyUtilsFiles.h"
#include "game/resources/GameUtilsLoaders.h"

namespace engine::ui {
class Image;
}

class RemoteImage : public engine::Component, public RemoteImageTarget {
public:
    using Callback = std::function<void(bool)>;

    ~RemoteImage() override;

    // Puts the starting sprite back, then shows the picture of `url`: told true once it is shown, false when
    // the address is empty, the download fails, or the picture is smaller than `minSize` on both sides (the
    // size rule applies to downloads only). A newer request replaces this one: an older download is still
    // cached but neither shown nor answered.
    void LoadImageFromURL(const std::string& url, int32_t minSize, Callback callback);
    void LoadUrl(const std::string& url, int32_t minSize, std::function<void(bool)> onDone) override {
        LoadImageFromURL(url, minSize, std::move(onDone));
    }
    // Shows the cached picture of `url` when there is one; no download.
    void LoadImageFromCache(const std::string& url);

    const std::string& url() const { return m_URL; }

protected:
    void awake() override;

private:
    void show(const MyUtils::Texture& texture);
    void onDownloaded(bool success, const std::string& url, const std::string& bytes);
    engine::ui::Image* image();

    engine::ui::Image* m_Img = nullptr;
    std::string m_OriginSprite;
    bool hasOrigin_ = false;
    std::string m_URL;
    int32_t m_MinSize = 0;
    Callback callback;
    std::string shownSprite_;  // the runtime sprite this component made last; released when replaced
};
