/*
 * Collects SDL events between frames and turns them into one FrameInput per frame. handle sorts
 * the events: touches and the left mouse button go through fingerDown, fingerMove and fingerUp,
 * keys through key, a controller's through controllerEvent. These change lasting state (held keys,
 * fingers, stick and d-pad positions) and one-shot state (clicks, jump, fire, typed text).
 * takeFrame reads both but clears the one-shot part, so a press shorter than a frame still counts.
 * overlay reads the state for drawing without changing it. useKeyNames has to run before a
 * Controls is built, since the constructor copies the names.
 */
#include "platform/frontend/Controls.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/widgets/Button.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/frontend/ObjectPath.hpp"

namespace platform::frontend {

namespace {

constexpr std::int64_t mouseFinger = -1;
constexpr float stickDeadZone = 0.15f;
constexpr float padDeadZone = 0.2f;
constexpr float stickReferenceRadius = 110.0f;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Values inside the dead zone are 0; beyond it the value grows from 0 to 1 at full reach.
Vec2 withDeadZone(Vec2 v, float dead) {
    const float len = glm::length(v);
    if (len < dead) return Vec2(0.0f);
    // A length over 1 is cut to full reach. With a dead zone of 0.15, a length of 0.575 gives
    // (0.575 - 0.15) / 0.85 = 0.5 in the same direction. The early return above also keeps a zero
    // vector away from the division.
    const float reach = std::min(len, 1.0f);
    return v / len * ((reach - dead) / (1.0f - dead));
}

/// The first live, interactable button in scene order that `wanted` accepts.
template <class Wanted>
Button* firstButton(const Engine& e, const std::vector<SlotId>& level, const Wanted& wanted) {
    for (SlotId id : level) {
        Object* o = e.resolveObject(id);
        // An inactive object is skipped together with its children; an active one without an
        // accepted button still has its children searched.
        if (!o || !o->activeInHierarchy()) continue;
        if (auto* b = o->find<Button>(); b && b->isLive() && b->interactable && wanted(*o, *b)) return b;
        if (Button* inner = firstButton(e, o->childIds(), wanted)) return inner;
    }
    return nullptr;
}

/// Whether a button's `key` ("space,j": one name or several, separated by commas) names this key.
bool namesKey(const std::string& bound, const std::string& key) {
    std::size_t start = 0;
    // For "space, j" the passes look at "space" and then at "j" with the blank trimmed. The last
    // name ends at the string's end, which puts start one past the size and ends the loop; an
    // empty string makes one pass and matches nothing.
    while (start <= bound.size()) {
        const std::size_t comma = std::min(bound.find(',', start), bound.size());
        std::size_t a = start, b = comma;
        while (a < b && bound[a] == ' ') ++a;
        while (b > a && bound[b - 1] == ' ') --b;
        if (b > a && bound.compare(a, b - a, key) == 0) return true;
        start = comma + 1;
    }
    return false;
}

bool listed(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

KeyNames& givenKeys() {
    static KeyNames names;
    return names;
}

}  // namespace

void useKeyNames(KeyNames names) { givenKeys() = std::move(names); }

const KeyNames& keyNames() { return givenKeys(); }

Controls::Controls(const Settings& settings) : settings_(settings), keys_(keyNames()) {}

Controls::~Controls() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

bool Controls::takeFullscreenToggle() {
    const bool t = fullscreenToggle_;
    fullscreenToggle_ = false;
    return t;
}

float Controls::stickRadius(const Renderer& renderer) const {
    return stickReferenceRadius * renderer.screen().scale() * settings_.touchScale;
}

void Controls::fingerDown(std::int64_t id, Vec2 pixel, Engine& engine, const Renderer& renderer) {
    controllerInUse_ = false;
    device_ = InputDevice::Touch;
    Finger f;
    f.start = f.now = pixel;
    const Hit hit = renderer.hitTest(pixel);
    if (hit.kind == Hit::Field) {
        focus(hit.component, &engine);
    } else {
        focus({});
        // On a picture 1200 pixels wide a stick starts at x below 400, and only where the press
        // hit nothing. A finger that is neither on a button nor a stick is still stored, as
        // Nothing, and has no effect.
        if (hit.kind == Hit::Button) {
            f.kind = Finger::Button;
            f.button = hit.component;
        } else if (hit.kind == Hit::None && pixel.x < static_cast<float>(renderer.screen().width) / 3.0f) {
            f.kind = Finger::Stick;
        }
    }
    fingers_[id] = f;
}

void Controls::fingerMove(std::int64_t id, Vec2 pixel) {
    if (auto it = fingers_.find(id); it != fingers_.end()) it->second.now = pixel;
}

void Controls::fingerUp(std::int64_t id, Vec2 pixel, Engine& engine, const Renderer& renderer) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    const Finger f = it->second;
    fingers_.erase(it);
    if (f.kind != Finger::Button) return;
    // A click needs the finger to leave the screen over the button it went down on.
    const Hit hit = renderer.hitTest(pixel);
    if (hit.kind != Hit::Button || !(hit.component == f.button)) return;
    // The component may have gone between press and release, so it is looked up again; the click
    // waits for takeFrame as a path, not as a pointer.
    if (Component* c = engine.resolveComponent(f.button)) clicks_.push_back(pathOf(c->object()));
}

// Works in stages that can each end the call: a release, F11, a focused field, then play. Keys
// pressed while typing do not enter held_, so they move nothing and are not reported among the
// frame's keys.
void Controls::key(const std::string& name, bool down, Engine& engine, const Renderer& renderer) {
    if (!down) {
        held_.erase(name);
        return;
    }
    if (name == "f11") {
        fullscreenToggle_ = true;
        return;
    }
    if (focused_.isSet() && engine.resolveComponent(focused_)) {
        // While typing in a field, letters go to the field, not to the game's developer keys.
        if (editKey(name, engine)) return;
        if (name == "paste") paste(engine);
        if (name == "return" || name == "escape" || name == "keypad enter") focus({});
        // The typed text is still in typed_ after the focus is cleared, so the same frame carries
        // both the new text and the click.
        if (name == "return" || name == "keypad enter") clickBoundButton(keys_.fieldReturn, engine, renderer);
        return;
    }
    held_.insert(name);
    device_ = InputDevice::Keyboard;
    // Jump is read only by the side-view stage; the top-down level leaves it alone.
    if (listed(keys_.jump, name)) jump_ = true;
    if (listed(keys_.fire, name)) fire1_ = true;
    clickBoundButton(name, engine, renderer);
}

// A key presses a button only where a finger could: not one hidden under a menu or the death screen.
void Controls::clickBoundButton(const std::string& key, Engine& engine, const Renderer& renderer) {
    if (key.empty()) return;
    // Reachability is part of the match, so a covered button does not end the search: a later
    // button bound to the same key can still be found.
    const auto bound = [&](const Object&, const Button& b) {
        return namesKey(b.key, key) && renderer.isReachable(b.id());
    };
    if (Button* b = firstButton(engine, engine.roots(), bound)) clicks_.push_back(pathOf(b->object()));
}

// SDL's text input is switched only when focus begins or ends; going straight from one field to
// another leaves it on. Without an engine the cursor goes to 0.
void Controls::focus(SlotId field, Engine* engine) {
    const bool was = focused_.isSet();
    focused_ = field;
    // Typing goes to the end of the text, as a tap on the field shows it.
    cursor_ = field.isSet() && engine ? fieldText(*engine).size() : 0;
    if (field.isSet() && !was) SDL_StartTextInput();
    if (!field.isSet() && was) SDL_StopTextInput();
}

// Text typed since the last takeFrame wins over the component's own, which is not changed here.
// The cast relies on focused_ being set from Hit::Field hits; a field that no longer resolves
// gives an empty text.
std::string Controls::fieldText(Engine& engine) const {
    auto* f = static_cast<InputField*>(engine.resolveComponent(focused_));
    if (!f) return {};
    auto it = typed_.find(pathOf(f->object()));
    return it != typed_.end() ? it->second : f->text;
}

void Controls::setFieldText(Engine& engine, const std::string& text) {
    if (auto* f = static_cast<InputField*>(engine.resolveComponent(focused_))) typed_[pathOf(f->object())] = text;
}

std::string Controls::replaceFieldText(const std::string& text, Engine& engine) {
    auto* f = static_cast<InputField*>(engine.resolveComponent(focused_));
    if (!f) return {};
    const std::string accepted = f->accepted(text);
    setFieldText(engine, accepted);
    cursor_ = accepted.size();
    return accepted;
}

void Controls::typeText(const std::string& text, Engine& engine) {
    auto* f = static_cast<InputField*>(engine.resolveComponent(focused_));
    if (!f) return;
    const std::string current = fieldText(engine);
    cursor_ = std::min(cursor_, current.size());
    // What does not fit within the field's limit is left out, as on a phone's keyboard.
    const std::size_t used = utf8Length(current);
    // The limit counts characters while cursor_ counts bytes. With a limit of 8 and five
    // characters present, 3 are left; the comparison below keeps the unsigned subtraction from
    // wrapping when the text is at or over the limit. The platform:: prefix picks the free
    // function, not the member of the same name.
    const std::size_t limit = static_cast<std::size_t>(std::max(f->characterLimit, 0));
    const std::string insert = platform::fieldText(text, used < limit ? limit - used : 0);
    setFieldText(engine, current.substr(0, cursor_) + insert + current.substr(cursor_));
    cursor_ += insert.size();
}

bool Controls::editKey(const std::string& name, Engine& engine) {
    const std::string text = fieldText(engine);
    cursor_ = std::min(cursor_, text.size());
    if (name == "backspace" && cursor_ > 0) {
        const std::size_t from = utf8Previous(text, cursor_);
        setFieldText(engine, text.substr(0, from) + text.substr(cursor_));
        cursor_ = from;
    } else if (name == "delete" && cursor_ < text.size()) {
        setFieldText(engine, text.substr(0, cursor_) + text.substr(utf8Next(text, cursor_)));
    } else if (name == "left") {
        cursor_ = utf8Previous(text, cursor_);
    } else if (name == "right") {
        cursor_ = utf8Next(text, cursor_);
    } else if (name == "home") {
        cursor_ = 0;
    } else if (name == "end") {
        cursor_ = text.size();
    } else {
        // Backspace at the start and delete at the end change nothing but still count as handled.
        return name == "backspace" || name == "delete";
    }
    return true;
}

void Controls::paste(Engine& engine) {
    if (!SDL_HasClipboardText()) return;
    char* clip = SDL_GetClipboardText();
    if (!clip) return;
    const std::string text = clip;
    SDL_free(clip);
    typeText(text, engine);
}

Vec2 Controls::stickAxes(const Renderer& renderer) const {
    const float r = stickRadius(renderer);
    for (const auto& [id, f] : fingers_)
        if (f.kind == Finger::Stick && r > 0.0f) {
            // With a radius of 110, a drag of 55 pixels to the right gives 0.5, which the dead
            // zone turns into about 0.41. Screen y grows downwards, hence the sign change. Of
            // several stick fingers the one with the lowest id counts, as in overlay.
            const Vec2 d = (f.now - f.start) / r;
            return withDeadZone({d.x, -d.y}, stickDeadZone);
        }
    return Vec2(0.0f);
}

FrameInput Controls::takeFrame(double dt, Engine& engine, const Renderer& renderer) {
    // A field that went away (destroyed, hidden) gives the keyboard back to the game.
    if (focused_.isSet()) {
        const Component* field = engine.resolveComponent(focused_);
        if (!field || !field->isLive()) focus({});
        // A script or a replay may have changed the text under the cursor.
        cursor_ = std::min(cursor_, fieldText(engine).size());
    }
    FrameInput in;
    in.dt = dt;
    const auto held = [&](const char* k) { return held_.count(k) ? 1.0f : 0.0f; };
    const Vec2 keys{held("right") - held("left"), held("up") - held("down")};
    // The sources add up and the sum is clamped: a stick at 0.6 with the right key held makes 1.6,
    // which becomes 1. The d-pad needs no dead zone, being -1, 0 or 1 on each axis.
    const Vec2 total = stickAxes(renderer) + keys + withDeadZone(pad_, padDeadZone) + dpad_;
    in.horizontal = std::clamp(total.x, -1.0f, 1.0f);
    in.vertical = std::clamp(total.y, -1.0f, 1.0f);
    in.keys.assign(held_.begin(), held_.end());
    // Read and reset in one step, so a press is not reported again in the next frame.
    in.fire1 = std::exchange(fire1_, false);
    in.jump = std::exchange(jump_, false);
    in.clicks = std::exchange(clicks_, {});
    for (auto& [path, text] : typed_) in.texts.emplace_back(path, text);
    typed_.clear();
    return in;
}

Overlay Controls::overlay(const Renderer& renderer) const {
    Overlay o;
    o.focusedField = focused_;
    o.fieldCursor = cursor_;
    o.stickHint = !controllerInUse_;
    o.device = controllerInUse_ ? InputDevice::Controller : device_;
    o.stickRadius = stickRadius(renderer);
    for (const auto& [id, f] : fingers_) {
        if (f.kind == Finger::Button) {
            // The same test as in fingerUp, so a button looks pressed only while letting go there
            // would count.
            const Hit hit = renderer.hitTest(f.now);
            if (hit.kind == Hit::Button && hit.component == f.button) o.pressedButtons.push_back(f.button);
        }
        if (f.kind == Finger::Stick && !o.stickActive) {
            o.stickActive = true;
            o.stickOrigin = f.start;
            const Vec2 d = f.now - f.start;
            const float len = glm::length(d);
            // The knob stays within the rim: with a radius of 100 and a finger 250 pixels to the
            // right, it is drawn 100 pixels from the origin.
            o.stickKnob = len > o.stickRadius ? f.start + d / len * o.stickRadius : f.now;
        }
    }
    return o;
}

void Controls::handle(const SDL_Event& e, Engine& engine, const Renderer& renderer) {
    const Screen& s = renderer.screen();
    // SDL gives touch positions as fractions of the window from 0 to 1, so they scale by the
    // picture's size.
    const auto touchPixel = [&](float x, float y) {
        return Vec2(x * static_cast<float>(s.width), y * static_cast<float>(s.height));
    };
    // Mouse positions are window points instead: with a ratio of 2, x = 300 becomes 600.
    const auto mousePixel = [&](int x, int y) {
        return Vec2(static_cast<float>(x) * pixelRatio_.x, static_cast<float>(y) * pixelRatio_.y);
    };
    // A trackpad's touches are not on the screen (its coordinates are the pad's): the mouse pointer
    // it moves is the finger that counts.
    if ((e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) &&
        SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT &&
        SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_INVALID)
        return;
    switch (e.type) {
        case SDL_FINGERDOWN:
            fingerDown(static_cast<std::int64_t>(e.tfinger.fingerId), touchPixel(e.tfinger.x, e.tfinger.y), engine,
                       renderer);
            break;
        case SDL_FINGERMOTION:
            fingerMove(static_cast<std::int64_t>(e.tfinger.fingerId), touchPixel(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            fingerUp(static_cast<std::int64_t>(e.tfinger.fingerId), touchPixel(e.tfinger.x, e.tfinger.y), engine,
                     renderer);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                fingerDown(mouseFinger, mousePixel(e.button.x, e.button.y), engine, renderer);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) fingerMove(mouseFinger, mousePixel(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                fingerUp(mouseFinger, mousePixel(e.button.x, e.button.y), engine, renderer);
            break;
        // Outside a field repeats are dropped, so a held key clicks its button once and not again
        // at each repeat.
        case SDL_KEYDOWN:
            // Ctrl+V (Cmd+V) pastes into the focused field; held editing keys repeat there.
            if (focused_.isSet() && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)))
                paste(engine);
            else if (!e.key.repeat || focused_.isSet())
                key(lower(SDL_GetKeyName(e.key.keysym.sym)), true, engine, renderer);
            break;
        case SDL_KEYUP: key(lower(SDL_GetKeyName(e.key.keysym.sym)), false, engine, renderer); break;
        // Letters arrive here and not through key, so layout, shift and composed characters are
        // already worked out.
        case SDL_TEXTINPUT:
            if (focused_.isSet()) typeText(e.text.text, engine);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases made while another window has the focus may not arrive here. Dropping
                // keys and fingers keeps the player from walking on, and a button finger dropped
                // this way gives no click.
                held_.clear();
                fingers_.clear();
            }
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                clickBoundButton(keys_.hidden, engine, renderer);
            break;
        default: controllerEvent(e, engine, renderer);
    }
}

void Controls::controllerEvent(const SDL_Event& e, Engine& engine, const Renderer& renderer) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, in the removal event an instance id; the
            // map is keyed by instance id so that the removal finds its controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const auto [it, added] =
                    controllers_.emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), c);
                if (!added) SDL_GameControllerClose(c);  // announced twice: one reference is enough
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // No further events come from a removed controller, so a tilted stick or a held
                // trigger would otherwise stay as it was.
                pad_ = dpad_ = Vec2(0.0f);
                triggerDown_ = false;
                controllerInUse_ = false;
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's axis runs from -32768 to 32767; the lowest value would come out just under -1
            // and is raised to it.
            const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad_.x = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad_.y = -v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // The trigger acts as a button on its way past 0.5: the values 0.3, 0.6, 0.8, 0.4,
                // 0.7 press it twice, at 0.6 and at 0.7.
                if (v > 0.5f && !triggerDown_) padButton(keys_.rightTrigger, engine, renderer);
                triggerDown_ = v > 0.5f;
            }
            if (std::abs(v) > 0.3f) controllerInUse_ = true;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) controllerInUse_ = true;
            const auto pressed = [&](const PadButton& b) {
                if (down) padButton(b, engine, renderer);
            };
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: pressed(keys_.a); break;
                case SDL_CONTROLLER_BUTTON_B: pressed(keys_.b); break;
                case SDL_CONTROLLER_BUTTON_Y: pressed(keys_.y); break;
                case SDL_CONTROLLER_BUTTON_X: pressed(keys_.x); break;
                case SDL_CONTROLLER_BUTTON_START: pressed(keys_.start); break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad_.x = down ? -1.0f : 0.0f; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad_.x = down ? 1.0f : 0.0f; break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad_.y = down ? 1.0f : 0.0f; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad_.y = down ? -1.0f : 0.0f; break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

// One button may jump, fire and click at once. Its key name goes straight to clickBoundButton and
// not through key, so it is not added to held_.
void Controls::padButton(const PadButton& button, Engine& engine, const Renderer& renderer) {
    if (button.jumps) jump_ = true;
    if (button.fires) fire1_ = true;
    clickBoundButton(button.presses, engine, renderer);
}

}  // namespace platform::frontend
