// The DejaVu fonts through SDL2_ttf: found once, kept in memory, opened per pixel size, bold and outline.
// Main thread only (SDL2_ttf fonts are not shared between threads).
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary {
public:
    static constexpr int kMaxPixelSize = 512;
    static constexpr size_t kMaxOpenFonts = 48;

    static FontLibrary& instance();

    // Finds the font on first use; false (with one error line) when it is missing.
    bool available();
    // Open font for the size, or null when the font is missing. Valid until the next call.
    TTF_Font* font(int pixelSize, bool bold, int outline = 0);
    static int pixelSize(float fontSize);
    // The width SDL2_ttf measures for the text in `font` (opened for this size and boldness, no outline),
    // kept once measured: the measure walks the glyph cache and kerning of every character, and the same
    // few texts are measured every frame.
    int width(TTF_Font* font, int pixelSize, bool bold, std::string_view utf8);

    // Where the fonts are looked for, in order: the package's fonts folder, then the system's.
    static std::vector<std::filesystem::path> searchFolders();

private:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    struct Open {
        TTF_Font* font;
        uint64_t lastUse;
    };

    void load();
    void evictOldest();

    bool loaded_ = false;
    bool ttfStarted_ = false;
    std::vector<char> regular_;
    std::vector<char> bold_;
    std::unordered_map<uint32_t, Open> open_;
    uint64_t uses_ = 0;
    // Widths by text, then pixel size and boldness; dropped whole once it holds kMaxWidths.
    static constexpr size_t kMaxWidths = 8192;
    std::unordered_map<std::string, int> widths_;
    std::string widthKey_;
};

// Measures texts in one face: the real font when there is one, else the fixed estimate.
class FontFace {
public:
    FontFace(float fontSize, bool bold);

    TTF_Font* font() const { return font_; }
    int pixelSize() const { return pixelSize_; }
    bool bold() const { return bold_; }
    float lineHeight() const { return lineHeight_; }
    float width(std::string_view utf8) const;

private:
    TTF_Font* font_;
    int pixelSize_;
    bool bold_;
    float lineHeight_;
};

}  // namespace engine
