// Draw command storage: commands in one vector, their strings in one buffer, reused frame after frame.
#include "engine/render/DrawList.h"

namespace engine {

// The stores are emptied together because commands refer to the others by offset and index. String
// views, references and command pointers read from the list earlier are invalid afterwards.
void DrawList::clear() {
    commands_.clear();
    strings_.clear();
    sprites_.clear();
    texts_.clear();
    runs_.clear();
}

// Gives an offset, not a pointer, because a later append may move the buffer. Equal strings are
// stored again each time.
uint32_t DrawList::store(std::string_view text) {
    const auto offset = static_cast<uint32_t>(strings_.size());
    strings_.append(text);
    return offset;
}

void DrawList::fillRect(RectF rect, Color color) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::FillRect;
    command.rect = rect;
    command.color = color;
}

void DrawList::sprite(RectF dest, std::string_view spritePath, Color tint, const SpriteOptions& options) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Sprite;
    command.rect = dest;
    command.color = tint;
    command.stringOffset = store(spritePath);
    command.stringSize = static_cast<uint32_t>(spritePath.size());
    // The index is read before the push, so it names the entry about to be added.
    command.detail = static_cast<uint32_t>(sprites_.size());
    sprites_.push_back(options);
}

void DrawList::text(RectF box, std::string_view utf8, const TextStyle& style) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Text;
    command.rect = box;
    command.color = style.color;
    command.stringOffset = store(utf8);
    command.stringSize = static_cast<uint32_t>(utf8.size());
    command.detail = static_cast<uint32_t>(texts_.size());

    // The style is copied field by field to leave out richColorRuns, whose text goes to the shared
    // buffer instead. A field added to TextStyle must be copied here too, or backends see its
    // default.
    StoredText& stored = texts_.emplace_back();
    stored.style.fontSize = style.fontSize;
    stored.style.color = style.color;
    stored.style.alignment = style.alignment;
    stored.style.outlineColor = style.outlineColor;
    stored.style.outlineWidth = style.outlineWidth;
    stored.style.bold = style.bold;
    stored.style.wrap = style.wrap;
    stored.style.scaleX = style.scaleX;
    // A text's runs lie side by side in runs_: with 3 runs stored already, a text with 2 gets
    // firstRun 3 and owns entries 3 and 4.
    stored.firstRun = static_cast<uint32_t>(runs_.size());
    stored.runCount = static_cast<uint32_t>(style.richColorRuns.size());
    for (const ColorRun& run : style.richColorRuns)
        runs_.push_back({store(run.text), static_cast<uint32_t>(run.text.size()), run.color});
}

void DrawList::pushClip(RectF clip) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::PushClip;
    command.rect = clip;
}

void DrawList::popClip() {
    commands_.emplace_back().op = DrawOp::PopClip;
}

void DrawList::line(Vec2 a, Vec2 b, float width, Color color) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Line;
    // Holds the end point as a signed offset: a line from (10, 20) to (4, 50) is stored as {10,
    // 20, -6, 30}, so a negative width or height is normal here.
    command.rect = {a.x, a.y, b.x - a.x, b.y - a.y};
    command.width = width;
    command.color = color;
}

// The view points into the shared buffer and lasts until the next stored string or clear().
// Commands without a string give an empty view.
std::string_view DrawList::string(const DrawCommand& command) const {
    return std::string_view(strings_).substr(command.stringOffset, command.stringSize);
}

// `detail` indexes a different table for each op, so check that the command is a sprite first;
// at() throws only when the index is out of range.
const SpriteOptions& DrawList::spriteOptions(const DrawCommand& command) const {
    return sprites_.at(command.detail);
}

const TextStyle& DrawList::textStyle(const DrawCommand& command) const {
    return texts_.at(command.detail).style;
}

size_t DrawList::runCount(const DrawCommand& command) const {
    const StoredText& stored = texts_.at(command.detail);
    // Plain text counts as one run, so callers can loop over runs without telling the two kinds
    // apart.
    return stored.runCount == 0 ? 1 : stored.runCount;
}

TextRunView DrawList::run(const DrawCommand& command, size_t index) const {
    const StoredText& stored = texts_.at(command.detail);
    if (stored.runCount == 0) return {string(command), stored.style.color};
    // `index` must be below runCount(): the entries after a text's own runs belong to the next
    // rich text.
    const StoredRun& run = runs_.at(stored.firstRun + index);
    return {std::string_view(strings_).substr(run.offset, run.size), run.color};
}

std::string DrawList::visibleText(const DrawCommand& command) const {
    std::string joined;
    for (size_t i = 0; i < runCount(command); ++i)
        joined.append(run(command, i).text);
    return joined;
}

const DrawCommand* DrawList::findText(std::string_view text) const {
    // Compares the joined runs, so a rich text is found by what it shows, not by the plain string
    // passed with it. The pointer holds until a command is added or the list is cleared.
    for (const DrawCommand& command : commands_)
        if (command.op == DrawOp::Text && visibleText(command) == text) return &command;
    return nullptr;
}

}  // namespace engine
