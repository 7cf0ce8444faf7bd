// Canvas registry, screen fitting and draw order.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tasks/FrameWorkers.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Canvases in the order they joined; each canvas keeps its place in the list. A removal leaves a hole,
// closed when the list is next read, so adding and removing one canvas costs the same however many there
// are.
struct Canvas::Registry {
    std::vector<Canvas*> list;
    size_t holes = 0;
    int which = 0;  // the canvas' place slot for this list

    void add(Canvas* canvas) {
        size_t& at = canvas->listedAt_[which];
        if (at != kUnlisted) return;
        at = list.size();
        list.push_back(canvas);
    }
    void remove(Canvas* canvas) {
        size_t& at = canvas->listedAt_[which];
        if (at == kUnlisted) return;
        list[at] = nullptr;
        at = kUnlisted;
        // Closed here too once they are most of the list, for a list that is seldom read.
        if (++holes > 64 && holes * 2 > list.size()) compact();
    }
    std::vector<Canvas*>& compact() {
        if (holes == 0) return list;
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->listedAt_[which] = i;
        holes = 0;
        return list;
    }

    // Every enabled canvas.
    static Registry& live() {
        static Registry canvases{{}, 0, 0};
        return canvases;
    }
    // The enabled canvases the frame refresh visits: all but the settled ones (world-space pass roots whose
    // pass is registered), which nothing in a refresh would change. A settled canvas whose pass finds it
    // nested comes back here, and so does one whose render mode or override sorting changes.
    static Registry& polled() {
        static Registry canvases{{}, 0, 1};
        return canvases;
    }
};

namespace {

uint64_t nextPassSequence = 1;

ScreenInfo screenNow() {
    return {Screen::width(), Screen::height()};
}

// World-space canvases are part of the world the camera shows: they draw, and take pointers, beneath every
// screen canvas whatever their sorting order, which orders them only among themselves.
constexpr int64_t kWorldSpaceBand = int64_t{1} << 33;

int64_t passKey(RenderMode mode, int32_t order) {
    return mode == RenderMode::WorldSpace ? int64_t{order} - kWorldSpaceBand : int64_t{order};
}

const Canvas& rootOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    while (const Canvas* up = root->parentCanvas())
        root = up;
    return *root;
}

}  // namespace

// World canvases that own a pass draw in one shared pass per sorting order, at the key and in the order their
// own passes would have: a fight's thousands of floating labels cost the frame one pass, and a canvas joins
// or leaves without touching the frame's table of passes. A canvas that leaves leaves a hole, closed when
// the list is next drawn.
struct Canvas::WorldPasses {
    struct Group {
        std::vector<Canvas*> list;
        size_t holes = 0;
        PassToken pass;
    };
    // How many canvases ahead the draw asks memory for.
    static constexpr size_t kAhead = 8;
    std::map<int32_t, Group> groups;
    // The order whose pass is drawing, and whether groups emptied meanwhile (dropped once it ends).
    const Group* drawing = nullptr;
    bool emptied = false;

    static WorldPasses& get() {
        // Never destroyed: canvases may leave while static objects are torn down.
        static auto* passes = new WorldPasses();
        return *passes;
    }

    void join(Canvas& canvas) {
        const int32_t order = canvas.sortingOrder_;
        auto [at, added] = groups.try_emplace(order);
        Group& group = at->second;
        if (added)
            group.pass = FrameRenderer::main().registerPass(
                passKey(RenderMode::WorldSpace, order),
                [order](DrawList& list, ScreenInfo screen) { get().draw(order, list, screen); });
        canvas.worldPassOrder_ = order;
        canvas.worldPassSlot_ = group.list.size();
        group.list.push_back(&canvas);
    }

    void leave(Canvas& canvas) {
        if (canvas.worldPassSlot_ == kUnlisted) return;
        auto at = groups.find(canvas.worldPassOrder_);
        Group& group = at->second;
        group.list[canvas.worldPassSlot_] = nullptr;
        canvas.worldPassSlot_ = kUnlisted;
        ++group.holes;
        if (group.holes < group.list.size()) return;
        if (drawing != nullptr) {
            emptied = true;
            return;
        }
        groups.erase(at);
    }

    void draw(int32_t order, DrawList& out, ScreenInfo screen) {
        auto at = groups.find(order);
        if (at == groups.end() || drawing != nullptr) return;
        Group& group = at->second;
        if (group.holes > 0) {
            std::erase(group.list, nullptr);
            for (size_t i = 0; i < group.list.size(); ++i)
                group.list[i]->worldPassSlot_ = i;
            group.holes = 0;
        }
        drawing = &group;
        UiSystem::prepareOncePerFrame();
        // Canvases that join while this pass draws wait for the next frame, as new passes do; those that
        // leave are passed over.
        plan(group.list);
        cull(screen);
        for (const Planned& entry : planned) {
            // Left (or was destroyed) while an earlier one drew.
            if (entry.culled || group.list[entry.slot] != entry.canvas) continue;
            if (entry.nested)
                entry.canvas->draw(out, screen);
            else
                entry.canvas->drawFrom(out, screen, aboves[entry.above]);
        }
        planned.clear();
        aboves.clear();
        drawing = nullptr;
        if (emptied) {
            emptied = false;
            std::erase_if(groups,
                          [](const auto& entry) { return entry.second.holes >= entry.second.list.size(); });
        }
    }

    // A canvas of the list as this frame draws it; the tests off the screen run on the frame's workers.
    struct Planned {
        const Canvas* canvas;
        size_t slot;  // in the group's list
        const RectTransform* rect;
        uint32_t above;  // in `aboves`
        bool nested;     // a nested canvas with override sorting: drawn as its own pass, never culled here
        bool culled;
    };
    std::vector<Planned> planned;
    std::vector<Above> aboves;
    // Canvases per chunk of the test off the screen: a few thousand arithmetic steps each.
    static constexpr size_t kCullChunk = 256;

    // On the main thread: what each canvas needs from above it, computed once per parent (the canvases of
    // one parent join, and so lie, together), the canvases nested since they joined sent back to the
    // refresh, and the view shared by the root canvases.
    void plan(const std::vector<Canvas*>& list) {
        const size_t count = list.size();
        bool viewKnown = false;
        const Transform* lastParent = nullptr;
        for (size_t i = 0; i < count; ++i) {
            // The canvases lie all over memory: asking for those a few places ahead (the component, then
            // its object's transform once the component is in) lets their loads overlap this one's work.
            if (i + kAhead < count && list[i + kAhead] != nullptr) __builtin_prefetch(list[i + kAhead]);
            if (const Canvas* next = i + kAhead / 2 < count ? list[i + kAhead / 2] : nullptr)
                __builtin_prefetch(&next->gameObject().transform());
            const Canvas* canvas = list[i];
            if (canvas == nullptr) continue;
            const bool root = canvas->isRootCanvas();
            // Nested since it joined: the next refresh drops it from here; its tree draws in its root's.
            if (!root && !canvas->overrideSorting_) {
                const_cast<Canvas*>(canvas)->unsettle();
                continue;
            }
            if (!root) {
                planned.push_back({canvas, i, nullptr, 0, true, false});
                continue;
            }
            if (!canvas->isActiveAndEnabled()) continue;
            if (!viewKnown) {
                view = canvas->screenFromWorld();
                viewKnown = true;
            }
            const Transform* parent = canvas->transform().parent();
            if (aboves.empty() || parent != lastParent) {
                aboves.push_back(canvas->above(view));
                lastParent = parent;
            }
            planned.push_back({canvas, i, &canvas->rectTransform(), static_cast<uint32_t>(aboves.size() - 1),
                               false, false});
        }
    }

    // Each chunk marks only its own entries.
    void cull(ScreenInfo screen) {
        Engine* engine = Engine::current();
        const size_t count = planned.size();
        auto cullRange = [this, screen](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                Planned& entry = planned[i];
                if (!entry.nested)
                    entry.culled = entry.canvas->culled(*entry.rect, aboves[entry.above], view, screen);
            }
        };
        if (engine == nullptr) {
            cullRange(0, count);
            return;
        }
        FrameWorkers& workers = engine->frameWorkers();
        const size_t chunks = workers.chunksFor(count, kCullChunk);
        workers.run(chunks, [&](size_t chunk) {
            const ChunkRange range = chunkRange(count, chunks, chunk);
            cullRange(range.begin, range.end);
        });
    }

    Affine2 view;
};

void Canvas::awake() {
    ensureRect(gameObject()).attachPart(RectTransform::Part::Canvas, *this);
}

void Canvas::onEnable() {
    Registry::live().add(this);
    Registry::polled().add(this);
    fittedScreen_ = 0;
    refresh();
}

void Canvas::onDisable() {
    Registry::live().remove(this);
    Registry::polled().remove(this);
    dropPass();
}

void Canvas::dropPass() {
    pass_.reset();
    WorldPasses::get().leave(*this);
}

bool Canvas::hasPass() const {
    return pass_.registered() || worldPassSlot_ != kUnlisted;
}

void Canvas::unsettle() {
    if (isActiveAndEnabled()) Registry::polled().add(this);
}

void Canvas::ensurePass() {
    if (!ownsPass()) {
        dropPass();
        return;
    }
    if (hasPass()) return;
    passSequence_ = nextPassSequence++;
    if (renderMode_ == RenderMode::WorldSpace) {
        WorldPasses::get().join(*this);
        return;
    }
    pass_ =
        FrameRenderer::main().registerPass(passKey(renderMode_, sortingOrder_),
                                           [self = Handle<Canvas>(this)](DrawList& list, ScreenInfo screen) {
                                               Canvas* canvas = self.get();
                                               if (canvas == nullptr) return;
                                               // Nested since it settled: the next refresh drops this pass;
                                               // its tree draws in its root's.
                                               if (!canvas->ownsPass()) canvas->unsettle();
                                               canvas->draw(list, screen);
                                           });
}

void Canvas::setSortingOrder(int32_t order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (pass_.registered()) {
        pass_.setSortKey(passKey(renderMode_, order));
        passSequence_ = nextPassSequence++;
    } else if (worldPassSlot_ != kUnlisted) {
        // Last among the canvases of its new order, as a moved pass is.
        WorldPasses::get().leave(*this);
        passSequence_ = nextPassSequence++;
        WorldPasses::get().join(*this);
    }
}

void Canvas::setOverrideSorting(bool value) {
    overrideSorting_ = value;
    if (isActiveAndEnabled()) {
        ensurePass();
        unsettle();
    }
}

const std::vector<Canvas*>& Canvas::all() {
    return Registry::live().compact();
}

const std::vector<Canvas*>& Canvas::toRefresh() {
    return Registry::polled().compact();
}

void Canvas::setRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    const bool hadPass = hasPass();
    dropPass();
    renderMode_ = mode;
    // Drawn from now on in the pass of its new mode, last among equal keys, as a moved pass is.
    if (hadPass) ensurePass();
    unsettle();
    fittedScreen_ = 0;
    if (mode == RenderMode::WorldSpace) scaleFactor_ = 1.0f;
}

Canvas* Canvas::parentCanvas() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    while (Canvas* up = top->parentCanvas())
        top = up;
    return top;
}

int32_t Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->ownsPass())
        c = c->parentCanvas();
    return c->sortingOrder_;
}

RectTransform& Canvas::rectTransform() const {
    return ensureRect(gameObject());
}

Affine2 Canvas::screenFromWorld() const {
    if (rootOf(*this).renderMode_ != RenderMode::WorldSpace) return {};
    const Camera* camera = Camera::main();
    if (camera == nullptr) return {};
    const ScreenInfo screen = screenNow();
    const float ppu = camera->pixelsPerUnit(screen);
    const Vec3 eye = camera->transform().position();
    return {ppu,
            0.0f,
            0.0f,
            ppu,
            static_cast<float>(screen.width) * 0.5f - eye.x * ppu,
            static_cast<float>(screen.height) * 0.5f - eye.y * ppu};
}

Vec3 Canvas::screenToWorld(Vec2 screenPoint) const {
    Vec2 world;
    if (!screenFromWorld().unapply(screenPoint, world)) return {screenPoint};
    return {world.x, world.y, rootOf(*this).transform().position().z};
}

void Canvas::refresh() {
    ensurePass();
    if (renderMode_ == RenderMode::WorldSpace) {
        if (hasPass()) Registry::polled().remove(this);
        return;
    }
    if (!isRootCanvas()) return;
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    const CanvasScaler* scaler = gameObject().getComponent<CanvasScaler>();
    float scale = scaler ? scaler->scaleFor(width, height) : 1.0f;
    if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    if (fittedScreen_ == Screen::version() && fittedScale_ == scale) return;
    fittedScreen_ = Screen::version();
    fittedScale_ = scale;
    scaleFactor_ = scale;

    RectTransform& rt = rectTransform();
    Transform& t = transform();
    rt.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta({width / scale, height / scale});
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    t.setLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                     parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
    t.setRotationZ(0.0f);
    t.setPosition({width * 0.5f, height * 0.5f, 0.0f});
}

std::vector<Canvas*> Canvas::passesTopFirst() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry::live().compact())
        if (c->isActiveAndEnabled() && c->ownsPass()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const int64_t keyA = passKey(a->renderMode_, a->sortingOrder_);
        const int64_t keyB = passKey(b->renderMode_, b->sortingOrder_);
        if (keyA != keyB) return keyA > keyB;
        return a->passSequence_ > b->passSequence_;
    });
    return out;
}

bool Canvas::raycastAll(Vec2 screenPoint, RaycastHit& hit) {
    for (const Canvas* canvas : passesTopFirst())
        if (canvas->raycast(screenPoint, hit)) return true;
    return false;
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    if (std::isfinite(resolution.x) && std::isfinite(resolution.y) && resolution.x > 0.0f &&
        resolution.y > 0.0f)
        referenceResolution_ = resolution;
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    if (std::isfinite(match)) match_ = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::setConstantScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0.0f) constantScale_ = factor;
}

float CanvasScaler::scaleFor(float screenWidth, float screenHeight) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screenWidth / referenceResolution_.x);
    const float logHeight = std::log2(screenHeight / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine::ui
