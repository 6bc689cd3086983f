/*
 * Draws a frame in stages that depend on each other. One walk of the scene tree gathers sprites,
 * texts and widgets and picks the camera; the view is then worked out from that camera, and
 * background, world, widgets and overlay are drawn from back to front. The lists and the camera
 * choice are rebuilt for each frame. Questions about what lies under a point are answered from the
 * hit boxes of the last drawn frame, so they lag behind any later change in the scene.
 */
#include "platform/frontend/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/Button.hpp"
#include "platform/view/Camera.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/view/SpriteRenderer.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/view/WorldText.hpp"
#include "platform/frontend/DrawBatch.hpp"
#include "platform/frontend/Primitives.hpp"
#include "platform/frontend/RendererItems.hpp"
#include "platform/frontend/Sprites.hpp"
#include "platform/frontend/Textures.hpp"

namespace platform::frontend {

namespace {

/// A jump farther than this between two steps is a teleport, not motion to draw in between.
constexpr float teleportUnits = 1.5f;

}  // namespace

// The settings are copied, so later changes to the caller's do not show here. The log and the SDL
// renderer are only referred to and must outlive this object.
Renderer::Renderer(SDL_Renderer* renderer, const Settings& settings, Log& log)
    : sdl_(renderer),
      settings_(settings),
      log_(log),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      text_(std::make_unique<TextCache>(renderer, settings.font, log)),
      batch_(std::make_unique<DrawBatch>(renderer)) {}

// Defined here because the header only forward-declares the types the unique pointers delete.
Renderer::~Renderer() = default;

void Renderer::draw(Engine& engine, const Overlay& overlay, float realSeconds) {
    hintedDevice_ = overlay.device;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // An output of no size counts as one pixel, which keeps pixelsPerUnit from becoming zero.
    view_.screen = Screen{std::max(w, 1), std::max(h, 1)};
    animationTime_ = static_cast<float>(engine.time.timeSinceStart);
    // Read before collect(), which uses it to work out the camera's lag.
    physicsAlpha_ = engine.physicsAlpha();
    // As the engine does with a frame, a stalled or odd frame time (a replayed file's) counts as at
    // most a third of a second.
    clock_ += std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.0f, 1.0f / 3.0f) : 0.0f;
    collect(engine);
    updateView();
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    batch_->beginFrame(view_.screen.width, view_.screen.height);
    drawBackground();
    drawWorld();
    drawWidgets(overlay);
    drawOverlay(overlay);
    batch_->flush();
    // Labels put the cache's textures into the batch, so the cache's frame ends only after the
    // batch is flushed.
    text_->endFrame();
}

void Renderer::collect(Engine& engine) {
    world_.clear();
    ui_.clear();
    // Must be unset before the walk: collectObject takes a camera only while none is set, so an
    // old one would stay chosen.
    camera_ = SlotId{};
    smoothBodies_ = false;
    cameraLag_ = Vec2(0.0f);
    sequence_ = 0;
    for (SlotId id : engine.roots())
        if (Object* o = engine.resolveObject(id)) collectObject(*o, 0);
}

// Visits an object before its children, and an inactive object hides its whole subtree. The
// sequence number records this order for items that otherwise tie.
void Renderer::collectObject(const Object& o, int parentOrder) {
    if (!o.activeInHierarchy()) return;
    if (const Camera* c = o.find<Camera>(); !camera_.isSet() && c && c->isLive()) {
        camera_ = c->id();
        // Set before lagOf is called, because lagOf returns zero while smoothing is off.
        smoothBodies_ = c->betweenSteps;
        if (const Object* followed = c->rideWith.tryGet()) cameraLag_ = lagOf(*followed);
    }
    if (auto* s = o.find<SpriteRenderer>(); s && s->enabled)
        world_.push_back({WorldItem::Sprite, o.position().z, s->order, sequence_++, o.ref(), s->id()});
    if (auto* t = o.find<WorldText>(); t && t->enabled)
        world_.push_back({WorldItem::Text, o.position().z, 0, sequence_++, o.ref(), t->id()});
    // The order passed down never drops: under a parent at 5, an image of order 2 is drawn at 5,
    // while one of order 8 raises itself and its children to 8.
    int order = parentOrder;
    if (auto* i = o.find<Image>()) order = std::max(order, i->order);
    if (auto* l = o.find<TextLabel>()) order = std::max(order, l->order);
    collectWidgets(o, order);
    for (SlotId c : o.childIds())
        if (Object* child = detail::resolveObject(c)) collectObject(*child, order);
}

void Renderer::updateView() {
    const Screen screen = view_.screen;
    // The cast holds because collectObject fills camera_ from a Camera's id. A null result leads
    // to the default height and the world's origin.
    const auto* camera = static_cast<const Camera*>(detail::resolveComponent(camera_));
    // A camera height of zero or less falls back to the settings. With 720 pixels and a height of
    // 10, a unit is 72 pixels.
    const float height = camera && camera->height > 0.0f ? camera->height : settings_.viewHeight;
    view_.pixelsPerUnit = static_cast<float>(screen.height) / height;
    // The view shifts by the same lag as the object it rides with; otherwise that object would
    // jitter against the screen between steps.
    view_.centre = camera ? camera->at() + cameraLag_ + camera->shakeOffset() : Vec2(0.0f);
}

void Renderer::drawBackground() {
    const Screen& s = view_.screen;
    if (!hasCamera()) {
        SDL_SetRenderDrawColor(sdl_, 0x1b, 0x20, 0x30, 0xff);
        SDL_RenderClear(sdl_);
        return;
    }
    SDL_SetRenderDrawColor(sdl_, 0x1f, 0x2d, 0x26, 0xff);
    SDL_RenderClear(sdl_);
    // A ground grid of one world unit, so that movement shows even on an empty arena.
    const Vec2 low = view_.toWorld({0.0f, static_cast<float>(s.height)});
    const Vec2 high = view_.toWorld({static_cast<float>(s.width), 0.0f});
    // Lines are counted in ints: a view flung beyond a million units (or to infinity) shows no grid.
    constexpr float gridReach = 1e6f;
    // A NaN fails these comparisons too, so it never reaches the casts to int.
    const auto inReach = [](Vec2 v) { return std::abs(v.x) < gridReach && std::abs(v.y) < gridReach; };
    if (!inReach(low) || !inReach(high)) return;
    for (int x = static_cast<int>(std::floor(low.x)); x <= static_cast<int>(std::ceil(high.x)); ++x) {
        // Each fifth line is brighter; the remainder is 0 for negative multiples as well.
        const Uint8 g = x % 5 == 0 ? 0x44 : 0x38;
        SDL_SetRenderDrawColor(sdl_, 0x2a, g, 0x33, 0xff);
        const float px = view_.toScreen({static_cast<float>(x), 0.0f, 0.0f}).x;
        SDL_RenderDrawLineF(sdl_, px, 0.0f, px, static_cast<float>(s.height));
    }
    for (int y = static_cast<int>(std::floor(low.y)); y <= static_cast<int>(std::ceil(high.y)); ++y) {
        const Uint8 g = y % 5 == 0 ? 0x44 : 0x38;
        SDL_SetRenderDrawColor(sdl_, 0x2a, g, 0x33, 0xff);
        const float py = view_.toScreen({0.0f, static_cast<float>(y), 0.0f}).y;
        SDL_RenderDrawLineF(sdl_, 0.0f, py, static_cast<float>(s.width), py);
    }
}

void Renderer::drawLabel(const std::string& text, float pixelHeight, Vec2 at, Color color, float wrapWidth,
                         Vec2 pivot) {
    const int px = static_cast<int>(std::lround(pixelHeight));
    if (px < 4) return;
    const TextImage img = text_->get(text, px, static_cast<int>(wrapWidth));
    if (!img.texture) return;
    // Moves from the pivot to the middle of the image, with the y term reversed because the
    // pivot's y runs up. A top left pivot (0, 1) on a 100 by 20 image puts the middle 50 right of
    // and 10 below the point.
    const Vec2 centre =
        at + Vec2((0.5f - pivot.x) * static_cast<float>(img.width), (pivot.y - 0.5f) * static_cast<float>(img.height));
    drawCentred(*batch_, img.texture, img.width, img.height, centre, toSdl(color));
}

// Climbs to the nearest object with a usable body, so parts attached to a body are shifted along
// with it.
Vec2 Renderer::lagOf(const Object& o) const {
    if (!smoothBodies_) return Vec2(0.0f);
    for (const Object* p = &o; p; p = p->parent().tryGet()) {
        const RigidBody* rb = p->find<RigidBody>();
        if (!rb || !rb->isLive() || rb->hidden || !rb->body()) continue;
        // Drawn where the body was a share of the step ago: between the step's start and its end.
        const Vec2 lag = (rb->stepStart - Vec2(p->position())) * (1.0f - physicsAlpha_);
        return glm::length(lag) < teleportUnits ? lag : Vec2(0.0f);
    }
    return Vec2(0.0f);
}

// Only the middle of the button's topmost box is tested, so a button covered there counts as
// unreachable even if its edges show. One that was not drawn has no box and gives false.
bool Renderer::isReachable(SlotId button) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (it->hit.kind == Hit::Button && it->hit.component == button) {
            const Hit top = hitTest(it->rect.centre());
            return top.kind == Hit::Button && top.component == button;
        }
    return false;
}

std::vector<std::pair<SlotId, Rect>> Renderer::reachableButtons() const {
    std::vector<std::pair<SlotId, Rect>> buttons;
    // A button with a face image has two boxes of one size; it is listed once.
    const auto listed = [&](SlotId id) {
        return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b.first == id; });
    };
    for (const HitBox& box : hits_)
        if (box.hit.kind == Hit::Button && !listed(box.hit.component) && isReachable(box.hit.component))
            buttons.emplace_back(box.hit.component, box.rect);
    return buttons;
}

// Covered fields are listed too; unlike the buttons, they are not tested for reachability.
std::vector<std::pair<SlotId, Rect>> Renderer::fields() const {
    std::vector<std::pair<SlotId, Rect>> fields;
    for (const HitBox& box : hits_)
        if (box.hit.kind == Hit::Field) fields.emplace_back(box.hit.component, box.rect);
    return fields;
}

// Searches from the last box back, so the topmost one wins. A blocker is returned as a hit of its
// own, which keeps widgets below it from being found; a point outside all boxes gives Hit::None.
Hit Renderer::hitTest(Vec2 pixel) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (it->rect.contains(pixel)) return it->hit;
    return {};
}

}  // namespace platform::frontend
