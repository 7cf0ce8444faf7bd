// Frame composition: world sprites sorted and mapped through the main camera, its post-process, then the
// registered passes.
#include "engine/render/DrawPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/loop/Engine.h"
#include "engine/render/AfterFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/MainCameraScope.h"
#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/FrameWorkers.h"

namespace engine {
namespace detail {

struct PassTable {
    // Ordered by (sort key, registration sequence); each id finds its entry without a walk.
    using Order = std::map<std::pair<int64_t, uint64_t>, std::shared_ptr<DrawPass>>;
    Order entries;
    std::unordered_map<int32_t, Order::iterator> byId;
    std::vector<std::shared_ptr<DrawPass>> snapshot;
    int32_t nextId = 1;
    uint64_t nextSequence = 1;

    void insert(int32_t id, int64_t key, std::shared_ptr<DrawPass> pass) {
        byId[id] = entries.emplace(std::pair{key, nextSequence++}, std::move(pass)).first;
    }
    bool erase(int32_t id) {
        auto at = byId.find(id);
        if (at == byId.end()) return false;
        entries.erase(at->second);
        byId.erase(at);
        return true;
    }
};

}  // namespace detail

PassToken::PassToken(PassToken&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

PassToken& PassToken::operator=(PassToken&& other) noexcept {
    if (this != &other) {
        reset();
        table_ = std::move(other.table_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void PassToken::reset() {
    if (auto table = table_.lock()) table->erase(id_);
    table_.reset();
    id_ = 0;
}

// Only reset() takes an id out of its table, and it clears the id: a held id is registered while its table
// lives.
bool PassToken::registered() const {
    return id_ != 0 && !table_.expired();
}

void PassToken::setSortKey(int64_t sortKey) {
    auto table = table_.lock();
    if (!table) return;
    auto at = table->byId.find(id_);
    if (at == table->byId.end()) return;
    std::shared_ptr<DrawPass> pass = std::move(at->second->second);
    table->entries.erase(at->second);
    at->second = table->entries.emplace(std::pair{sortKey, table->nextSequence++}, std::move(pass)).first;
}

struct FrameRenderer::WorldSprite {
    int32_t layer;
    int32_t order;
    float z;
    // Where the component stands in tree order: its path from the root in treePaths_ (see drawWorld).
    uint32_t pathStart;
    uint32_t pathLength;
    const SpriteRenderer* renderer;
    const SkeletonAnimation* figure;    // set instead of `renderer` for an animated figure
    const QuadRenderer* quad;           // set instead of `renderer` for a textured quad
    const Component* effect = nullptr;  // a trail or a particle system, set instead of the others
};

FrameRenderer::FrameRenderer() : table_(std::make_shared<detail::PassTable>()) {}
FrameRenderer::~FrameRenderer() = default;

FrameRenderer& FrameRenderer::main() {
    // Never destroyed: canvases may unregister while static objects are torn down.
    static auto* instance = new FrameRenderer();
    return *instance;
}

PassToken FrameRenderer::registerPass(int64_t sortKey, DrawPass pass) {
    const int32_t id = table_->nextId++;
    table_->insert(id, sortKey, std::make_shared<DrawPass>(std::move(pass)));
    return PassToken(table_, id);
}

size_t FrameRenderer::passCount() const {
    return table_->entries.size();
}

Color FrameRenderer::buildFrame(const World& world, ScreenInfo screen, DrawList& out) {
    out.clear();
    Camera* camera = Camera::main(world);
    if (camera != nullptr) {
        drawWorld(world, *camera, screen, out);
        if (const Material* post = camera->postProcess().get()) drawPostProcess(*post, screen, out);
    }
    const MainCameraScope scope(world, camera);
    drawPasses(screen, out);
    return camera != nullptr ? camera->backgroundColor() : Color::black();
}

void FrameRenderer::render(const World& world, Renderer& renderer) {
    const Color background = buildFrame(world, renderer.screen(), list_);
    renderer.clear(background);
    renderer.draw(list_);
    if (this == &main()) detail::runAfterFrameCalls(renderer);
}

namespace {

// The world scale with the turns out of the plane applied: a sprite turned about y shows narrower.
Vec3 tilted(const Transform& transform) {
    const Vec3 scale = transform.lossyScale();
    const Vec2 tilt = transform.tiltScale();
    return {scale.x * tilt.x, scale.y * tilt.y, scale.z};
}

}  // namespace

namespace {

// The sprite's colour with its flash colour (if any) blended over it by the flash's alpha.
Color flashed(const SpriteRenderer& sprite) {
    const Color base = sprite.color();
    const std::optional<Color> flash = sprite.propertyBlock().color(material_property::kFlashColor);
    if (!flash || !(flash->a > 0.0f)) return base;
    return Color::lerp(base, flash->withAlpha(base.a), flash->a);
}

// Trails, lines and particles: a trail is a line strip from its oldest point to its newest, widening and
// brightening towards the head; a line is a strip from its first point to its last (and back to the first
// when it loops), its width and colour going from the start values to the end ones; particles are small
// squares of the effect's colour.
bool isDrawnEffect(const Component* component) {
    if (const auto* trail = dynamic_cast<const TrailRenderer*>(component))
        return trail->enabled() && trail->positionCount() >= 2;
    if (const auto* line = dynamic_cast<const LineRenderer*>(component))
        return line->enabled() && line->positionCount() >= 2;
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(component))
        return particles->enabled() && particles->particleCount() > 0;
    return false;
}

enum class WorldKind : uint8_t { None, Sprite, Figure, Quad, Effect };

// What the world draws a component as. Every component of one dynamic type gives the same answer, so the
// casts run once per type rather than for every component of every frame.
WorldKind classify(const Component* component);

// The kinds of recently seen types, by the address of their type_info: the frame's walk asks for the same
// few types over and over, so a probe here spares the hash map.
struct RecentKinds {
    static constexpr size_t kSlots = 64;
    std::array<const std::type_info*, kSlots> types{};
    std::array<WorldKind, kSlots> kinds{};

    static size_t slot(const std::type_info* type) {
        return (reinterpret_cast<uintptr_t>(type) >> 4) & (kSlots - 1);
    }
};

WorldKind worldKind(const Component* component) {
    if (component == nullptr) return WorldKind::None;
    thread_local RecentKinds recent;
    const std::type_info* type = &typeid(*component);
    const size_t slot = RecentKinds::slot(type);
    if (recent.types[slot] == type) return recent.kinds[slot];
    const WorldKind kind = classify(component);
    recent.types[slot] = type;
    recent.kinds[slot] = kind;
    return kind;
}

WorldKind classify(const Component* component) {
    thread_local std::unordered_map<const std::type_info*, WorldKind> kinds;
    const std::type_info* type = &typeid(*component);
    if (auto found = kinds.find(type); found != kinds.end()) return found->second;
    WorldKind kind = WorldKind::None;
    if (dynamic_cast<const SpriteRenderer*>(component) != nullptr) {
        kind = WorldKind::Sprite;
    } else if (const auto* figure = dynamic_cast<const SkeletonAnimation*>(component)) {
        // A figure on a canvas is drawn by its canvas.
        kind = dynamic_cast<const SkeletonGraphic*>(figure) == nullptr ? WorldKind::Figure : WorldKind::None;
    } else if (dynamic_cast<const QuadRenderer*>(component) != nullptr) {
        kind = WorldKind::Quad;
    } else if (dynamic_cast<const TrailRenderer*>(component) != nullptr ||
               dynamic_cast<const LineRenderer*>(component) != nullptr ||
               dynamic_cast<const ParticleSystem*>(component) != nullptr) {
        kind = WorldKind::Effect;
    }
    kinds.emplace(type, kind);
    return kind;
}

int32_t effectOrder(const Component* component) {
    if (const auto* trail = dynamic_cast<const TrailRenderer*>(component)) return trail->sortingOrder();
    if (const auto* line = dynamic_cast<const LineRenderer*>(component)) return line->sortingOrder();
    return static_cast<const ParticleSystem*>(component)->sortingOrder();
}

// A picture stretched along a segment, its width across it.
void segmentPicture(DrawList& out, const std::string& sprite, Vec2 a, Vec2 b, float width, Color color) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0.0f)) return;
    SpriteOptions options;
    // Counter-clockwise on screen, where y runs down.
    options.rotationDegrees = -std::atan2(b.y - a.y, b.x - a.x) * 180.0f / std::numbers::pi_v<float>;
    const Vec2 middle{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    out.sprite({middle.x - length * 0.5f, middle.y - width * 0.5f, length, width}, sprite, color, options);
}

void drawEffect(const Component& component, const Camera& camera, ScreenInfo screen, DrawList& out) {
    const float ppu = camera.pixelsPerUnit(screen);
    if (const auto* trail = dynamic_cast<const TrailRenderer*>(&component)) {
        const std::vector<TrailPoint>& points = trail->points();
        const size_t last = points.size() - 1;
        const bool pictured = spritePictures().find(trail->sprite()) != nullptr;
        for (size_t i = 0; i < last; ++i) {
            // 0 at the tail, 1 at the head.
            const float t = static_cast<float>(i + 1) / static_cast<float>(last);
            const float width =
                std::max(1.0f, (trail->endWidth() + (trail->startWidth() - trail->endWidth()) * t) * ppu);
            const Color color = Color::lerp(trail->endColor(), trail->startColor(), t);
            const Vec3 a = camera.worldToScreenPoint(points[i].position, screen);
            const Vec3 b = camera.worldToScreenPoint(points[i + 1].position, screen);
            if (pictured)
                segmentPicture(out, trail->sprite(), {a.x, a.y}, {b.x, b.y}, width, color);
            else
                out.line({a.x, a.y}, {b.x, b.y}, width, color);
        }
        return;
    }
    if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
        std::vector<Vec3> points = line->worldPositions();
        if (line->loop()) points.push_back(points.front());
        const size_t segments = points.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            // 0 at the first point, 1 at the last.
            const float t = segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0.0f;
            const float width =
                std::max(1.0f, (line->startWidth() + (line->endWidth() - line->startWidth()) * t) * ppu);
            const Color color = Color::lerp(line->startColor(), line->endColor(), t);
            const Vec3 a = camera.worldToScreenPoint(points[i], screen);
            const Vec3 b = camera.worldToScreenPoint(points[i + 1], screen);
            out.line({a.x, a.y}, {b.x, b.y}, width, color);
        }
        return;
    }
    const auto& particles = static_cast<const ParticleSystem&>(component);
    const bool pictured = spritePictures().find(particles.sprite()) != nullptr;
    for (const Particle& particle : particles.particles()) {
        const float side = std::max(2.0f, particle.size * ppu);
        const Vec3 centre = camera.worldToScreenPoint(particle.position, screen);
        const RectF square{centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
        if (pictured)
            out.sprite(square, particles.sprite(), particles.startColor());
        else
            out.fillRect(square, particles.startColor());
    }
}

}  // namespace

namespace {

// The place of a child among its parent's children.
uint32_t childPlace(const Transform& child) {
    const std::vector<Transform*>& siblings = child.parent()->children();
    return static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), &child) - siblings.begin());
}

}  // namespace

namespace {

// World components per chunk of the walk that gathers the drawn ones.
constexpr size_t kComponentsPerChunk = 512;

// Where a world sprite lands on the screen: its centre and size in pixels.
struct SpritePlace {
    Vec3 centre;
    float w = 0.0f;
    float h = 0.0f;
    Vec3 scale;
};

// The sprite's place, or false when it has no size or lies off the screen: a bounding square of the rotated
// sprite misses the visible rectangle.
bool placeSprite(const SpriteRenderer& sprite, const Camera& camera, ScreenInfo screen, float ppu,
                 SpritePlace& place) {
    const Transform& transform = sprite.transform();
    place.scale = tilted(transform);
    place.w = std::abs(sprite.size().x * place.scale.x) * ppu;
    place.h = std::abs(sprite.size().y * place.scale.y) * ppu;
    place.centre = camera.worldToScreenPoint(transform.position(), screen);
    const float reach = std::hypot(place.w, place.h) * 0.5f;
    const RectF bounds{place.centre.x - reach, place.centre.y - reach, 2.0f * reach, 2.0f * reach};
    const RectF visible{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return place.w > 0.0f && place.h > 0.0f && !RectF::intersect(bounds, visible).empty();
}

}  // namespace

void FrameRenderer::collectWorld(const World& world, const Camera& camera, ScreenInfo screen, size_t begin,
                                 size_t end, std::vector<WorldSprite>& sprites,
                                 std::vector<uint32_t>& treePaths) const {
    const float ppu = camera.pixelsPerUnit(screen);
    SpritePlace placed;
    // The drawn components, each with its path in the tree: sorting by it on ties keeps the depth-first
    // order of a walk over every object, while only the drawn ones are visited.
    auto add = [&](const Component& component, int32_t layer, int32_t order, const SpriteRenderer* sprite,
                   const SkeletonAnimation* figure, const QuadRenderer* quad, const Component* effect) {
        const GameObject& object = component.gameObject();
        const auto start = static_cast<uint32_t>(treePaths.size());
        int32_t place = 0;
        while (object.component(place) != &component)
            ++place;
        // Read from the root: the root's place, each child's place + 1 on the way down, then 0 and the
        // component's place on its object, so an object's components come before its children's.
        treePaths.push_back(static_cast<uint32_t>(place));
        treePaths.push_back(0);
        const Transform* node = &object.transform();
        for (; node->parent() != nullptr; node = node->parent())
            treePaths.push_back(childPlace(*node) + 1);
        treePaths.push_back(static_cast<uint32_t>(world.rootOrder(node->gameObject())));
        std::reverse(treePaths.begin() + start, treePaths.end());
        sprites.push_back({layer, order, object.transform().position().z, start,
                           static_cast<uint32_t>(treePaths.size()) - start, sprite, figure, quad, effect});
    };
    const std::vector<Component*>& drawn = world.drawnComponents();
    for (size_t i = begin; i < end; ++i) {
        const Component* component = drawn[i];
        switch (worldKind(component)) {
            case WorldKind::Sprite: {
                const auto* sprite = static_cast<const SpriteRenderer*>(component);
                // What lies off the screen draws nothing: it is passed over before it is placed in order.
                if (!sprite->sprite().empty() && placeSprite(*sprite, camera, screen, ppu, placed))
                    add(*sprite, sprite->sortingLayer(), sprite->sortingOrder(), sprite, nullptr, nullptr,
                        nullptr);
                break;
            }
            case WorldKind::Figure: {
                const auto* figure = static_cast<const SkeletonAnimation*>(component);
                add(*figure, figure->sortingLayer(), figure->sortingOrder(), nullptr, figure, nullptr,
                    nullptr);
                break;
            }
            case WorldKind::Quad: {
                const auto* quad = static_cast<const QuadRenderer*>(component);
                if (!quad->texture().empty())
                    add(*quad, quad->sortingLayer(), quad->sortingOrder(), nullptr, nullptr, quad, nullptr);
                break;
            }
            case WorldKind::Effect:
                if (isDrawnEffect(component))
                    add(*component, 0, effectOrder(component), nullptr, nullptr, nullptr, component);
                break;
            case WorldKind::None:
                break;
        }
    }
}

void FrameRenderer::drawWorld(const World& world, const Camera& camera, ScreenInfo screen, DrawList& out) {
    const float ppu = camera.pixelsPerUnit(screen);
    SpritePlace placed;
    sprites_.clear();
    treePaths_.clear();
    // The walk reads the components, their objects and transforms, and writes only its chunk's lists: the
    // chunks run on the frame's workers and are joined in order, as one walk would have listed them. With
    // no helpers the walk lists straight into the frame's lists.
    const size_t count = world.drawnComponents().size();
    Engine* engine = Engine::current();
    FrameWorkers* workers =
        engine != nullptr && &engine->world() == &world ? &engine->frameWorkers() : nullptr;
    const size_t chunks =
        workers != nullptr && workers->count() > 1 ? workers->chunksFor(count, kComponentsPerChunk) : 1;
    if (chunks <= 1) {
        collectWorld(world, camera, screen, 0, count, sprites_, treePaths_);
    } else {
        if (chunkSprites_.size() < chunks) {
            chunkSprites_.resize(chunks);
            chunkPaths_.resize(chunks);
        }
        workers->run(chunks, [&](size_t chunk) {
            const ChunkRange range = chunkRange(count, chunks, chunk);
            chunkSprites_[chunk].clear();
            chunkPaths_[chunk].clear();
            collectWorld(world, camera, screen, range.begin, range.end, chunkSprites_[chunk],
                         chunkPaths_[chunk]);
        });
        for (size_t chunk = 0; chunk < chunks; ++chunk) {
            const auto shift = static_cast<uint32_t>(treePaths_.size());
            for (WorldSprite entry : chunkSprites_[chunk]) {
                entry.pathStart += shift;
                sprites_.push_back(entry);
            }
            treePaths_.insert(treePaths_.end(), chunkPaths_[chunk].begin(), chunkPaths_[chunk].end());
        }
    }
    const uint32_t* paths = treePaths_.data();
    std::sort(sprites_.begin(), sprites_.end(), [paths](const WorldSprite& a, const WorldSprite& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return std::lexicographical_compare(paths + a.pathStart, paths + a.pathStart + a.pathLength,
                                            paths + b.pathStart, paths + b.pathStart + b.pathLength);
    });

    for (const WorldSprite& entry : sprites_) {
        if (entry.effect != nullptr) {
            drawEffect(*entry.effect, camera, screen, out);
            continue;
        }
        if (entry.figure != nullptr) {
            drawFigure(*entry.figure, camera, screen, out);
            continue;
        }
        if (entry.quad != nullptr) {
            drawQuad(*entry.quad, camera, screen, out);
            continue;
        }
        const SpriteRenderer& sprite = *entry.renderer;
        // Placed again for its draw: cheaper than carrying the place through the sort.
        if (!placeSprite(sprite, camera, screen, ppu, placed)) continue;
        const float w = placed.w;
        const float h = placed.h;
        SpriteOptions options;
        options.rotationDegrees = sprite.transform().rotationZ();
        options.flipX = sprite.flipX() != (placed.scale.x < 0.0f);
        options.flipY = sprite.flipY() != (placed.scale.y < 0.0f);
        out.sprite({placed.centre.x - w * 0.5f, placed.centre.y - h * 0.5f, w, h}, sprite.sprite(),
                   flashed(sprite), options);
    }
}

std::vector<FigureShape> figureShapes(const SkeletonAnimation& figure) {
    std::vector<FigureShape> shapes;
    const Skeleton& skeleton = figure.skeleton();
    const SkeletonData& data = skeleton.data();
    const Transform& transform = figure.transform();
    const Vec3 scale = tilted(transform);
    if (data.isDefault || data.slots.empty()) {
        // Without authored slots (a missing skeleton file) the figure shows as one shape of its name.
        FigureShape shape;
        shape.centre = transform.position();
        shape.size = {std::abs(figure.figureSize().x * scale.x), std::abs(figure.figureSize().y * scale.y)};
        shape.sprite = figure.skeletonName();
        shape.rotationDegrees = transform.rotationZ();
        if (!shape.sprite.empty()) shapes.push_back(std::move(shape));
        return shapes;
    }
    const Vec2 size{figure.figureSize().x * kFigureSlotShare, figure.figureSize().y * kFigureSlotShare};
    for (const SlotData& slot : data.slots) {
        const std::string attachment = skeleton.attachment(slot.name);
        if (attachment.empty()) continue;
        FigureShape shape;
        shape.centre = figure.boneWorldPosition(slot.bone);
        shape.size = {std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
        const std::string own = skeleton.attachmentSprite(slot.name);
        shape.sprite = own.empty() ? figure.skeletonName() + "/" + attachment : own;
        // A picture keeps its own size, as an attachment's image does, through the skeleton's scale.
        if (const std::shared_ptr<const Sprite> picture = spritePictures().find(shape.sprite)) {
            const float ppu = picture->pixelsPerUnit > 0.0f ? picture->pixelsPerUnit : 100.0f;
            shape.size = {std::abs(picture->rect.w / ppu * skeleton.scaleX() * scale.x),
                          std::abs(picture->rect.h / ppu * skeleton.scaleY() * scale.y)};
        }
        shape.flipX = (skeleton.scaleX() < 0.0f) != (scale.x < 0.0f);
        shape.flipY = (skeleton.scaleY() < 0.0f) != (scale.y < 0.0f);
        shape.rotationDegrees = transform.rotationZ();
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void FrameRenderer::drawFigure(const SkeletonAnimation& figure, const Camera& camera, ScreenInfo screen,
                               DrawList& out) {
    const float ppu = camera.pixelsPerUnit(screen);
    const RectF visible{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (const FigureShape& shape : figureShapes(figure)) {
        const float w = shape.size.x * ppu;
        const float h = shape.size.y * ppu;
        const Vec3 centre = camera.worldToScreenPoint(shape.centre, screen);
        const float reach = std::hypot(w, h) * 0.5f;
        const RectF bounds{centre.x - reach, centre.y - reach, 2.0f * reach, 2.0f * reach};
        if (!(w > 0.0f && h > 0.0f) || RectF::intersect(bounds, visible).empty()) continue;
        SpriteOptions options;
        options.rotationDegrees = shape.rotationDegrees;
        options.flipX = shape.flipX;
        options.flipY = shape.flipY;
        out.sprite({centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, shape.sprite, Color::white(), options);
    }
}

namespace {

constexpr int kQuadStripes = 4;

float wrapUnit(float value) {
    const float wrapped = value - std::floor(value);
    return wrapped < 1.0f ? wrapped : 0.0f;
}

}  // namespace

void FrameRenderer::drawQuad(const QuadRenderer& quad, const Camera& camera, ScreenInfo screen,
                             DrawList& out) {
    const float ppu = camera.pixelsPerUnit(screen);
    const RectF visible{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Transform& transform = quad.transform();
    const Vec3 scale = tilted(transform);
    const float w = std::abs(quad.size().x * scale.x) * ppu;
    const float h = std::abs(quad.size().y * scale.y) * ppu;
    const Vec3 centre = camera.worldToScreenPoint(transform.position(), screen);
    const RectF dest{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (!(w > 0.0f && h > 0.0f) || RectF::intersect(dest, visible).empty()) return;

    const Vec2 offset = quad.material().properties().textureOffset(material_property::kMainTexture);
    if (spritePictures().find(quad.texture()) != nullptr) {
        SpriteOptions options;
        options.tiled = true;
        options.tileOffset = offset;
        out.sprite(dest, quad.texture(), quad.color(), options);
        return;
    }
    const Color base = placeholderColor(quad.texture());
    const Color tint = quad.color();
    const Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    out.fillRect(dest, fill);
    // The texture spans the quad once and repeats, so an offset of 1 moves the pattern by the whole quad.
    // Screen y runs down, texture v up.
    const Color stripe = Color::lerp(fill, Color::black().withAlpha(fill.a), 0.25f);
    const float lineWidth = std::max(1.0f, std::min(w, h) / 40.0f);
    out.pushClip(dest);
    for (int i = 0; i < kQuadStripes; ++i) {
        const float u = wrapUnit(static_cast<float>(i) / kQuadStripes - offset.x);
        const float x = dest.x + u * w;
        out.line({x, dest.y}, {x, dest.bottom()}, lineWidth, stripe);
        const float v = wrapUnit(static_cast<float>(i) / kQuadStripes - offset.y);
        const float y = dest.bottom() - v * h;
        out.line({dest.x, y}, {dest.right(), y}, lineWidth * 0.5f, stripe);
    }
    out.popClip();
}

void FrameRenderer::drawPostProcess(const Material& material, ScreenInfo screen, DrawList& out) {
    const MaterialProperties& properties = material.properties();
    const std::optional<std::string> texture = properties.texture(material_property::kBlendTexture);
    const float opacity =
        std::clamp(properties.floatValue(material_property::kOpacity).value_or(1.0f), 0.0f, 1.0f);
    if (!texture || !(opacity > 0.0f)) return;
    out.sprite({0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)}, *texture,
               Color::white().withAlpha(opacity));
}

void FrameRenderer::drawPasses(ScreenInfo screen, DrawList& out) {
    // A snapshot, so a pass that registers or drops passes does not disturb this frame's walk.
    std::vector<std::shared_ptr<DrawPass>>& passes = table_->snapshot;
    passes.clear();
    for (const auto& entry : table_->entries)
        passes.push_back(entry.second);
    for (const auto& pass : passes) {
        const size_t first = out.size();
        (*pass)(out, screen);
        // A pass that left clips open must not clip the passes above it.
        int open = 0;
        for (size_t i = first; i < out.size(); ++i) {
            const DrawOp op = out.commands()[i].op;
            if (op == DrawOp::PushClip) ++open;
            if (op == DrawOp::PopClip && open > 0) --open;
        }
        for (; open > 0; --open)
            out.popClip();
    }
    passes.clear();
}

}  // namespace engine
