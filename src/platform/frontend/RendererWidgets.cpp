// The screen-space part of the frame: images, buttons, input fields and labels, and the controls.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/Button.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/widgets/InputHint.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/frontend/Primitives.hpp"
#include "platform/frontend/RendererItems.hpp"
#include "platform/frontend/Sprites.hpp"
#include "platform/frontend/Textures.hpp"

namespace platform::frontend {

namespace {

// A disabled component counts as absent here, whereas a plain find<T>() elsewhere in these sources
// also returns disabled ones.
template <class T>
T* liveOn(const Object& o) {
    T* t = o.find<T>();
    return t && t->enabled ? t : nullptr;
}

bool contains(const std::vector<SlotId>& ids, SlotId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

/// The greyed look of a widget whose button cannot be pressed.
Color greyed(Color c) {
    // The mean of the channels is halved and lifted by 0.25, so channels from 0 to 1 land between
    // 0.25 and 0.75 and neither black nor white survives. The plain button colour (0.24, 0.35,
    // 0.5) has a mean of 0.363 and becomes a grey of about 0.43.
    const float grey = (c.r + c.g + c.b) / 3.0f * 0.5f + 0.25f;
    return {grey, grey, grey, c.a * 0.7f};
}

// The cast is unchecked, so the id must be a button's or one that resolves to null. collectWidgets
// keeps to this by storing either button->id() or an empty SlotId.
const Button* buttonOf(SlotId id) { return static_cast<const Button*>(detail::resolveComponent(id)); }

bool dimmed(SlotId button) {
    const Button* b = buttonOf(button);
    return b && !b->interactable;
}

/// The label's words for the device in use, when an InputHint beside it has them.
const std::string& wordsOf(const Object& o, const TextLabel& l, InputDevice device) {
    // A missing wording falls back step by step: controller to keyboard to the label's own text,
    // but touch straight to the label's text. With only "Press E" set for the keyboard, a
    // controller shows "Press E" and a touch screen shows l.text. The result is a reference into
    // one of the two components, so it must be used before either changes.
    const InputHint* hint = o.find<InputHint>();
    if (!hint) return l.text;
    const std::string& keys = hint->keyboard.empty() ? l.text : hint->keyboard;
    switch (device) {
        case InputDevice::Touch: return hint->touch.empty() ? l.text : hint->touch;
        case InputDevice::Controller: return hint->controller.empty() ? keys : hint->controller;
        case InputDevice::Keyboard: break;
    }
    return keys;
}

// The 120 unit cap keeps large panels from getting huge corners. At scale 1 a 300 by 80 box gets
// 80 * 0.35 = 28 pixels, while a 400 by 200 box stops at 120 * 0.35 = 42.
float cornerFor(const Rect& r, float scale) { return std::min({r.w, r.h, 120.0f * scale}) * 0.35f; }

}  // namespace

// Turns one object's live widgets into entries of ui_, which drawWidgets later sorts and draws.
// sequence_ grows with each push, so at equal order the push order below is the stacking order:
// picture, button face, field box, label.
void Renderer::collectWidgets(const Object& o, int order) {
    Button* button = liveOn<Button>(o);
    InputField* field = liveOn<InputField>(o);
    Image* image = liveOn<Image>(o);
    TextLabel* label = liveOn<TextLabel>(o);
    if (!button && !field && !image && !label) return;
    const Screen& s = view_.screen;
    Rect widget;
    Hit hit;
    // One rectangle serves the whole object: the button's layout wins over the field's, and the
    // field's over the image's. An image beside a button is therefore drawn in the button's
    // rectangle and carries the button's hit.
    if (button) {
        widget = s.widgetRect(button->anchor, button->size, button->offset);
        hit = {Hit::Button, button->id()};
    } else if (field) {
        widget = s.widgetRect(field->anchor, field->size, field->offset);
        hit = {Hit::Field, field->id()};
    } else if (image) {
        widget = s.widgetRect(image->anchor, image->size, image->offset);
        // An image with alpha of 0.1 or less lets touches through even when blocksTouch is set, so
        // a faded-out panel does not hold up what lies under it.
        if (image->blocksTouch && image->color.a > 0.1f) hit = {Hit::Blocker, image->id()};
    }
    // Only an enabled button is passed on, so a disabled Button component does not grey the
    // picture or label beside it.
    const SlotId buttonId = button ? button->id() : SlotId{};
    // A modal image blocks whatever its blocksTouch and alpha say. The picture gets an empty Hit
    // because the shield pushed right after it, at the same order, does the blocking. Widgets
    // meant to be used over the modal need a higher order or a later sequence.
    if (image && image->modal && !button && !field) {
        // Its touch area is the whole screen; what it draws stays its own rectangle.
        ui_.push_back({UiItem::Picture, order, sequence_++, widget, o.ref(), image->id(), buttonId, true, Hit{}});
        ui_.push_back({UiItem::Shield,
                       order,
                       sequence_++,
                       {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)},
                       o.ref(),
                       image->id(),
                       buttonId,
                       true,
                       {Hit::Blocker, image->id()}});
    } else if (image) {
        ui_.push_back({UiItem::Picture, order, sequence_++, widget, o.ref(), image->id(), buttonId, true, hit});
    }
    // Pushed after the picture so that the pressed shade falls on top of it.
    if (button)
        ui_.push_back({UiItem::ButtonFace, order, sequence_++, widget, o.ref(), button->id(), buttonId, true, hit});
    if (field) ui_.push_back({UiItem::FieldBox, order, sequence_++, widget, o.ref(), field->id(), buttonId, true, hit});
    // The label has no hit of its own, so a touch on the words reaches the widget beneath. With no
    // widget on the object, the rectangle stays at its default and insideWidget tells drawUiItem
    // not to use its width.
    if (label) {
        const bool inside = button || field || image;
        ui_.push_back({UiItem::Label, order, sequence_++, widget, o.ref(), label->id(), buttonId, inside, Hit{}});
    }
}

// Draws the collected items from back to front and rebuilds hits_ in the same order, so touch
// areas follow what this frame shows.
void Renderer::drawWidgets(const Overlay& overlay) {
    std::stable_sort(ui_.begin(), ui_.end(), [](const UiItem& a, const UiItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    hits_.clear();
    // Thumbs need a target of a size on the glass, whatever the layout's scale made the widget.
    const float touchTarget = overlay.device == InputDevice::Touch ? touchTargetCss * pixelsPerCss_ : 0.0f;
    for (const UiItem& item : ui_) {
        // drawUiItem dereferences the resolved component without a test, so an item whose
        // component has gone since it was collected must be dropped here. It leaves no touch area
        // either.
        if (!detail::resolveComponent(item.component)) continue;
        drawUiItem(item, overlay);
        // Only buttons and fields get the larger touch target. Blockers keep their exact
        // rectangle, so they do not swallow touches beside them.
        const bool pressed = item.hit.kind == Hit::Button || item.hit.kind == Hit::Field;
        if (item.hit.kind != Hit::None)
            hits_.push_back({pressed ? item.rect.atLeast(touchTarget) : item.rect, item.hit});
    }
}

// The item's kind alone decides the static_cast below, so it must match the component whose id
// collectWidgets stored with it. Returning early from here skips only the drawing, since
// drawWidgets still records the item's hit.
void Renderer::drawUiItem(const UiItem& item, const Overlay& overlay) {
    const Screen& s = view_.screen;
    const float scale = s.scale();
    Component& c = *detail::resolveComponent(item.component);
    const Object& o = item.object.get();
    switch (item.kind) {
        case UiItem::Picture: {
            const auto& img = static_cast<const Image&>(c);
            const Color color = dimmed(item.button) ? greyed(img.color) : img.color;
            SDL_Texture* t = img.sprite.empty() ? nullptr : sprites_->get(img.sprite);
            const float fill = img.fillAmount();
            const Rect& r = item.rect;
            const bool sliced = isSliced(img.sprite);
            // Measured on the full rectangle, not the filled part, so the corners keep their size
            // while a bar fills or empties.
            const float corner = cornerFor(r, scale);
            if (fill <= 0.0f) return;
            if (fill < 1.0f && img.fillMethod == "radial") {
                drawRadial(*batch_, t, r, fill, toSdl(color));
            } else if (fill < 1.0f && img.fillMethod == "vertical") {
                // Screen y grows downward, so the filled part is kept at the bottom. With y 100,
                // height 200 and fill 0.25 it starts at 250 and is 50 high, and the texture is
                // read from 0.75 down, which crops the picture instead of squashing it.
                const Rect part{r.x, r.y + r.h * (1.0f - fill), r.w, r.h * fill};
                sliced ? drawSliced(*batch_, t, part, corner, toSdl(color))
                       : drawRect(*batch_, t, part, {0.0f, 1.0f - fill, 1.0f, fill}, toSdl(color));
            } else if (fill < 1.0f) {
                // Any other fill method name ends up here and fills from the left edge.
                const Rect part{r.x, r.y, r.w * fill, r.h};
                sliced ? drawSliced(*batch_, t, part, corner, toSdl(color))
                       : drawRect(*batch_, t, part, {0.0f, 0.0f, fill, 1.0f}, toSdl(color));
            } else {
                sliced ? drawSliced(*batch_, t, r, corner, toSdl(color))
                       : drawRect(*batch_, t, r, {0, 0, 1, 1}, toSdl(color));
            }
            return;
        }
        case UiItem::Shield: return;
        case UiItem::ButtonFace: {
            const auto& b = static_cast<const Button&>(c);
            SDL_Texture* face = sprites_->get("button");
            const float corner = cornerFor(item.rect, scale);
            // An Image on the same object serves as the button's face, so the built-in one is
            // drawn only without it.
            if (!o.find<Image>()) {
                const Color base{0.24f, 0.35f, 0.5f, 1.0f};
                drawSliced(*batch_, face, item.rect, corner, toSdl(b.interactable ? base : greyed(base)));
            }
            // A translucent black layer darkens whatever face is already there, so it has to come
            // after it.
            if (b.interactable && contains(overlay.pressedButtons, b.id()))
                drawSliced(*batch_, face, item.rect, corner, SDL_Color{0, 0, 0, 90});
            return;
        }
        case UiItem::FieldBox: {
            const auto& f = static_cast<const InputField&>(c);
            const bool focused = overlay.focusedField == f.id();
            const float corner = cornerFor(item.rect, scale);
            SDL_Texture* panel = sprites_->get("panel");
            if (focused) {
                // The highlight reaches 4 scaled pixels past the box on each side, and its corner
                // grows by the same amount to stay parallel. It comes before the box's own panel,
                // which then covers its middle.
                const float g = 4.0f * scale;
                drawSliced(*batch_, panel, {item.rect.x - g, item.rect.y - g, item.rect.w + 2 * g, item.rect.h + 2 * g},
                           corner + g, SDL_Color{255, 210, 63, 255});
            }
            if (!o.find<Image>()) drawSliced(*batch_, panel, item.rect, corner, SDL_Color{245, 245, 245, 245});
            // The placeholder goes away as soon as the field has focus, even while it is empty.
            // The ink below uses the same test, so grey is kept for placeholders.
            const std::string& shown = f.text.empty() && !focused ? f.placeholder : f.text;
            const Color ink =
                f.text.empty() && !focused ? Color(0.55f, 0.55f, 0.55f, 1.0f) : Color(0.1f, 0.1f, 0.14f, 1.0f);
            // The 0.45 text height and the centring are repeated in drawCaret, so both must change
            // together or the caret drifts from the letters.
            drawLabel(shown, item.rect.h * 0.45f, item.rect.centre(), ink, 0.0f);
            // The caret shows during the first half of each second of clock_.
            if (focused && std::fmod(clock_, 1.0f) < 0.5f) drawCaret(f, item.rect, overlay.fieldCursor, ink);
            return;
        }
        case UiItem::Label: {
            const auto& l = static_cast<const TextLabel&>(c);
            // A zero size makes the centre the label's own anchored point. The label is not placed
            // by the widget's rectangle, which only limits its width below.
            const Vec2 at = s.widgetRect(l.anchor, Vec2(0.0f), l.offset).centre();
            Color color = l.color;
            if (dimmed(item.button)) color.a *= 0.5f;
            // Inside a widget the words get 94% of its width, so a 200 pixel button leaves them
            // 188.
            drawLabel(wordsOf(o, l, overlay.device), l.fontSize * scale, at, color,
                      item.insideWidget ? item.rect.w * 0.94f : 0.0f, l.pivot);
            return;
        }
    }
}

// The blinking cursor, a thin bar between the characters where typing goes.
void Renderer::drawCaret(const InputField& f, const Rect& box, std::size_t cursor, Color ink) {
    const int px = static_cast<int>(std::lround(box.h * 0.45f));
    // The text is centred, so it begins half its whole width left of the box's centre, and the
    // caret stands the width of the preceding characters further on. With a centre of 300, a whole
    // width of 100 and 40 before the cursor, the bar is at 290.
    const float whole = static_cast<float>(text_->get(f.text, px).width);
    // The cursor is a byte count into the text, and one past the end puts the caret after the last
    // character.
    const float before = static_cast<float>(text_->get(f.text.substr(0, std::min(cursor, f.text.size())), px).width);
    // The 0.55 is half of the 1.1 height, which centres the bar vertically. The width stays at 2
    // pixels or more so that small text keeps a visible caret.
    const Rect bar{box.centre().x - whole * 0.5f + before, box.centre().y - static_cast<float>(px) * 0.55f,
                   std::max(2.0f, static_cast<float>(px) * 0.08f), static_cast<float>(px) * 1.1f};
    drawRect(*batch_, sprites_->get("bar"), bar, {0, 0, 1, 1}, toSdl(ink));
}

void Renderer::drawOverlay(const Overlay& overlay) {
    const Screen& s = view_.screen;
    SDL_Texture* ring = sprites_->get("ring");
    SDL_Texture* dot = sprites_->get("circle");
    const float hintRadius = 110.0f * s.scale() * settings_.touchScale;
    auto disc = [&](SDL_Texture* t, Vec2 c, float r, SDL_Color col) {
        drawRect(*batch_, t, {c.x - r, c.y - r, 2 * r, 2 * r}, {0, 0, 1, 1}, col);
    };
    // A stick in use is drawn where the overlay puts it, with the overlay's radius. Otherwise a
    // fainter hint may appear at 14% of the width and 74% of the height, which is (179.2, 532.8)
    // on a 1280 by 720 screen.
    if (overlay.stickActive) {
        disc(ring, overlay.stickOrigin, overlay.stickRadius, SDL_Color{255, 255, 255, 110});
        disc(dot, overlay.stickKnob, overlay.stickRadius * 0.42f, SDL_Color{255, 255, 255, 150});
    } else if (const Vec2 at{static_cast<float>(s.width) * 0.14f, static_cast<float>(s.height) * 0.74f};
               overlay.stickHint && hasCamera() && hitTest(at).kind == Hit::None) {
        // Shown only where a finger would steer: not under a menu or the death screen.
        disc(ring, at, hintRadius, SDL_Color{255, 255, 255, 40});
        disc(dot, at, hintRadius * 0.42f, SDL_Color{255, 255, 255, 40});
    }
    if (!overlay.cornerText.empty()) {
        const float px = 26.0f * s.scale();
        const TextImage img = text_->get(overlay.cornerText, static_cast<int>(std::lround(px)));
        // drawCentred takes a centre, so half the image size is added to the margins: 12 pixels
        // from the left and 8 from the bottom, neither of them scaled.
        if (img.texture)
            drawCentred(*batch_, img.texture, img.width, img.height,
                        {static_cast<float>(img.width) * 0.5f + 12.0f,
                         static_cast<float>(s.height) - static_cast<float>(img.height) * 0.5f - 8.0f},
                        SDL_Color{255, 255, 255, 200});
    }
}

}  // namespace platform::frontend
