// A machine check of a laid-out interface tree: texts that do not fit their box, texts covered by other
// texts, by button faces or by pictures drawn over them, parts off the screen, texts too faint against what
// is drawn behind them, raw keys and placeholders shown as text, and sprite paths that name no picture.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenInfo.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

enum class AuditKind {
    TextOverflow,   // the text at its drawn size is wider or taller than its box
    TextOverlap,    // a text over another text, a button face not its own, or under a picture drawn over it
    OffScreen,      // a text, button or picture partly or wholly outside the screen
    Contrast,       // a text against what is drawn behind it under 4.5:1 (3:1 for large text)
    RawKey,         // a language key, a sprite path, a "{0}" placeholder or a "TODO" shown as text
    MissingSprite,  // an image's sprite path, shown or hidden, that names nothing the renderer can draw
    CountOverGoal,  // a counter "a/b" whose count passed its goal ("29/20")
};

// "text-overflow", "text-overlap", "off-screen", "contrast", "raw-key", "missing-sprite", "count-over-goal".
std::string_view auditKindName(AuditKind kind);

struct AuditFinding {
    AuditKind kind = AuditKind::TextOverflow;
    std::string nodePath;  // names from the audited root down, "/"-separated
    // What the finding is about beyond the node, stable while the layout moves a little: the other node of
    // an overlap, the text of a raw key or a counter, the sprite path; empty for the rest.
    std::string subject;
    std::string detail;  // measurements and colours, for the reader
};

struct AuditOptions {
    ScreenInfo screen;
    // The frame drawn without its texts (renderBackdrop), for contrast; contrast is not checked without it.
    const RgbImage* backdrop = nullptr;
    // True for a text that is one of the program's own keys (a language key); may be empty.
    std::function<bool(std::string_view)> isTextKey;
    float minContrast = 4.5f;
    float largeTextContrast = 3.0f;
    float largeTextPixels = 24.0f;  // a drawn size above this is large text
    // Smaller crossings are edges that touch, not overlaps (pixels, both ways).
    float overlapPixels = 3.0f;
    // A text box may be this share of one line shorter than its lines before the text counts as cut.
    float lineSlack = 0.35f;
};

// Audits every visible part of `root`'s tree as the frame draws it (all canvases the tree draws in, in draw
// order), in tree order of findings; then the sprite paths of its pictures hidden now.
std::vector<AuditFinding> auditLayout(const GameObject& root, const AuditOptions& options);
// Several roots drawn together (the trees of one screen): overlaps between them count too; each finding's
// path starts at its own root.
std::vector<AuditFinding> auditLayout(std::span<const GameObject* const> roots, const AuditOptions& options);

// The frame of `world` at `screen` drawn by the software renderer with every text left out: what lies behind
// each text. Empty with `error` set when the renderer cannot be made.
std::optional<RgbImage> renderBackdrop(const World& world, ScreenInfo screen, std::string& error);

// The names from `root` down to `object` ("Popup/Body/Title"); a name shared by earlier siblings gets "#n"
// (its place among them, from 2).
std::string auditNodePath(const GameObject& root, const GameObject& object);

// WCAG's contrast ratio of two opaque colours (1 to 21).
float contrastRatio(Color a, Color b);

}  // namespace engine::ui
