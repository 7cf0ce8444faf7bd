// Font lookup and the per-size font cache behind text measuring and drawing.
#include "engine/render/FontLibrary.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

// Finds the regular and bold font files, keeps their bytes in memory and opens them at the sizes
// callers ask for. The first call to available() or font() triggers the one load; font() then
// serves open fonts from a bounded map and closes the least recently used to make room. Measured
// widths sit in a second map keyed by text, size and boldness. FontFace is a front over the shared
// library for one size and weight, and falls back to fixed ratios when it got no font.
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
// The estimate used without a font: near DejaVu Sans' average advance and line spacing.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.17f;

std::vector<char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives the same empty result as an empty one, so findFont moves on to the
    // next folder in both cases.
    if (!in) return {};
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<char> findFont(const char* file) {
    for (const auto& folder : FontLibrary::searchFolders()) {
        std::error_code ec;
        // The error_code overload makes a missing or forbidden folder count as "not here" instead
        // of throwing.
        if (!std::filesystem::is_regular_file(folder / file, ec)) continue;
        std::vector<char> bytes = readFile(folder / file);
        if (!bytes.empty()) return bytes;
    }
    return {};
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, and while regular_ and bold_ still exist, because the
    // open fonts read from those buffers.
    for (auto& [key, open] : open_)
        TTF_CloseFont(open.font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::vector<std::filesystem::path> FontLibrary::searchFolders() {
    return {folders().packageDir / "fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
            "/usr/local/share/fonts/dejavu"};
}

void FontLibrary::load() {
    // Set before the search, so a failed load is not repeated, nor its error logged again, on
    // later calls.
    loaded_ = true;
    regular_ = findFont(kRegularFile);
    if (regular_.empty()) {
        std::string looked;
        for (const auto& folder : searchFolders())
            looked += (looked.empty() ? "" : ", ") + folder.string();
        log::error(
            "Font {} not found (looked in {}); install fonts-dejavu-core. Texts are not drawn and "
            "their sizes are estimated",
            kRegularFile, looked);
        return;
    }
    bold_ = findFont(kBoldFile);  // without it, bold texts use the regular face in the bold style
    if (TTF_Init() != 0) {
        log::error("SDL2_ttf cannot start: {}; texts are not drawn", TTF_GetError());
        // available() tests only regular_, so emptying it makes a failed start look the same as a
        // missing font.
        regular_.clear();
        return;
    }
    ttfStarted_ = true;
}

bool FontLibrary::available() {
    if (!loaded_) load();
    return !regular_.empty();
}

int FontLibrary::pixelSize(float fontSize) {
    // Written as a negation so that NaN also ends up at 1. Other sizes round to nearest, with
    // halves going up: 12.5 gives 13.
    if (!(fontSize >= 1.0f)) return 1;
    if (fontSize >= static_cast<float>(kMaxPixelSize)) return kMaxPixelSize;
    return static_cast<int>(std::lround(fontSize));
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, int outline) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, 255);
    // Sizes up to 512 fit in bits 0 to 9, bold is bit 10 and the outline starts at bit 11, so no
    // two combinations share a key. Size 24, bold, outline 2 gives 24 + 1024 + 4096 = 5144. The
    // clamps above keep this true.
    const uint32_t key =
        static_cast<uint32_t>(pixelSize) | (bold ? 1u << 10 : 0u) | (static_cast<uint32_t>(outline) << 11);
    ++uses_;
    if (auto found = open_.find(key); found != open_.end()) {
        found->second.lastUse = uses_;
        return found->second.font;
    }
    const bool boldFace = bold && !bold_.empty();
    const std::vector<char>& bytes = boldFace ? bold_ : regular_;
    // The stream reads the vector's memory without copying it, so regular_ and bold_ must stay
    // unchanged while any font is open. Each open font has its own stream over the same bytes.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL2_ttf, which closes it with the font, or at once if opening
    // fails.
    TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        log::error("Font size {} cannot be opened: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    if (bold && !boldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // Runs only after the new font has opened, so a failed open costs no cached one, and before
    // the insert, so the newcomer cannot be the one evicted.
    if (open_.size() >= kMaxOpenFonts) evictOldest();
    open_.emplace(key, Open{font, uses_});
    return font;
}

int FontLibrary::width(TTF_Font* font, int pixelSize, bool bold, std::string_view utf8) {
    // The text ends at the first zero byte of the key; SDL2_ttf reads it as a terminated string.
    widthKey_.assign(utf8);
    // The zero byte keeps text and suffix apart: "Hi" at 24 bold becomes "Hi", zero, "24b".
    // Reusing the member string spares an allocation on most lookups.
    widthKey_.push_back('\0');
    widthKey_.append(std::to_string(pixelSize));
    widthKey_.push_back(bold ? 'b' : 'r');
    if (auto found = widths_.find(widthKey_); found != widths_.end()) return found->second;
    int w = 0;
    int h = 0;
    // A failed measure returns 0 without being stored, so the next call tries again.
    if (TTF_SizeUTF8(font, widthKey_.c_str(), &w, &h) != 0) return 0;
    if (widths_.size() >= kMaxWidths) widths_.clear();
    widths_.emplace(widthKey_, w);
    return w;
}

void FontLibrary::evictOldest() {
    // A linear scan is enough, as the map holds at most kMaxOpenFonts entries. On an empty map
    // begin() equals end(), which the check after the loop catches.
    auto oldest = open_.begin();
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest == open_.end()) return;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
}

FontFace::FontFace(float fontSize, bool bold)
    : font_(FontLibrary::instance().font(FontLibrary::pixelSize(fontSize), bold)),
      pixelSize_(FontLibrary::pixelSize(fontSize)),
      bold_(bold) {
    // The font's own line skip is used when there is one, otherwise the estimate scaled by the
    // clamped pixel size.
    lineHeight_ = font_ != nullptr ? static_cast<float>(TTF_FontLineSkip(font_))
                                   : static_cast<float>(pixelSize_) * kEstimatedLineHeight;
}

float FontFace::width(std::string_view utf8) const {
    if (utf8.empty()) return 0.0f;
    if (font_ == nullptr) {
        int codePoints = 0;
        // Counts the bytes that do not continue a UTF-8 sequence, which gives one per code point:
        // "é" is 0xC3 0xA9, and only 0xC3 counts.
        for (const char c : utf8)
            if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++codePoints;
        return static_cast<float>(codePoints) * static_cast<float>(pixelSize_) * kEstimatedAdvance;
    }
    return static_cast<float>(FontLibrary::instance().width(font_, pixelSize_, bold_, utf8));
}

bool textFontAvailable() {
    return FontLibrary::instance().available();
}

}  // namespace engine
