// Decoding of downloaded picture bytes: the size a file declares is checked before any pixel is decoded,
// so a small download cannot make the decoder allocate a picture of any size it names.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/ImageFile.h"
#include "game/images/ImageCacheLoader.h"

namespace ImageCacheLoader {

namespace {

struct Header {
    engine::ImageFormat format;
    uint32_t width;
    uint32_t height;
};

uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A PNG starts with its signature and the IHDR chunk: length, type, width, height.
std::optional<Header> pngHeader(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Header{engine::ImageFormat::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// The first frame header (SOF0 to SOF15 but DHT, JPG and DAC) of a JPEG: after its marker, the length,
// the sample precision, the height and the width.
std::optional<Header> jpegHeader(std::string_view bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a segment
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end or a scan before any frame
        const size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return Header{engine::ImageFormat::Jpeg, bigEndian(bytes, at + 7, 2),
                          bigEndian(bytes, at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// The format and size a PNG or JPEG file declares; none for other bytes or a header that does not read.
std::optional<Header> declaredHeader(std::string_view bytes) {
    constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.starts_with(pngSignature)) return pngHeader(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegHeader(bytes);
    return std::nullopt;
}

}  // namespace

MyUtils::Texture DecodePicture(const std::string& bytes) {
    const std::optional<Header> declared = declaredHeader(bytes);
    if (!declared) {
        engine::log::warn("Downloaded picture unreadable: not a PNG or JPEG file");
        return nullptr;
    }
    constexpr auto maxSide = static_cast<uint32_t>(MAX_IMAGE_SIDE);
    if (declared->width > maxSide || declared->height > maxSide) {
        engine::log::warn("Downloaded picture of {}x{} is too large", declared->width, declared->height);
        return nullptr;
    }
    std::string error;
    // Only the decoder of the declared format: the others (SVG among them) never see the bytes.
    std::optional<engine::Image> image = engine::decodeImage(bytes, error, declared->format);
    if (!image) {
        engine::log::warn("Downloaded picture unreadable: {}", error);
        return nullptr;
    }
    if (image->width > MAX_IMAGE_SIDE || image->height > MAX_IMAGE_SIDE) {
        engine::log::warn("Downloaded picture of {}x{} is too large", image->width, image->height);
        return nullptr;
    }
    return std::make_shared<const engine::Image>(std::move(*image));
}

}  // namespace ImageCacheLoader
