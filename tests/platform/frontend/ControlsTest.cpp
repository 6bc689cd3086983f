// The touch controls as a player's fingers use them: the stick, buttons clicked on release,
// several fingers at once, Escape for the button binding it, keys by name and typing in a field,
// Return sending a field, and the window going out of sight pausing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/widgets/Button.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;
using platform::Vec2;

namespace {

// The fire button sits bottom right; the pause button top right; a panel image bottom centre
// covers a button below it; the code field is in the middle.
const char* const scene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Fire", "components": {"Button": {"anchor": [1, 0], "size": [200, 200], "offset": [-150, 150]}}},
    {"name": "PauseButton", "components": {"Button": {"anchor": [1, 1], "size": [100, 100], "offset": [-80, -80], "key": "escape"}}},
    {"name": "Hidden", "components": {"Button": {"anchor": [0.5, 0], "size": [100, 100], "offset": [0, 100]}}},
    {"name": "Cover", "components": {"Image": {"anchor": [0.5, 0], "size": [300, 300], "offset": [0, 100]}}},
    {"name": "Code", "components": {"InputField": {"anchor": [0.5, 0.5], "size": [400, 80]}}}
  ]}
]})";

constexpr int width = 960;
constexpr int height = 540;  // half the reference size: reference pixels are halved

// Members are built in the order they are declared, so stage and target have to stay above
// renderer, which takes its drawing target from one and its log from the other.
struct Rig {
    platform::Stage stage{scene};
    OffscreenTarget target{width, height};
    Renderer renderer{target.renderer(), Settings{}, stage.engine.log};
    Controls controls{Settings{}};

    // The scene is stepped and drawn once before a test touches anything, so that touches meet a
    // scene that already has a picture.
    Rig() {
        stage.step();
        renderer.draw(stage.engine, {}, 0.016f);
    }
    // Taking a frame hands over the clicks gathered since the last one and clears them. Keys and
    // fingers still held carry on into the next frame.
    FrameInput frame() { return controls.takeFrame(0.016, stage.engine, renderer); }
    // The id tells one finger from another. The same number must be used for its down, move and
    // up.
    void down(std::int64_t id, Vec2 p) { controls.fingerDown(id, p, stage.engine, renderer); }
    void up(std::int64_t id, Vec2 p) { controls.fingerUp(id, p, stage.engine, renderer); }
};

// Fire's offset of 150 reference pixels from the right and bottom edges becomes 75 here, which
// puts its centre at (885, 465). Widget offsets count up from the bottom but touch points count
// down from the top, hence the subtraction.
const Vec2 fire{width - 75.0f, height - 75.0f};
// This point must stay clear of every widget in the scene, or the touch would go to the widget and
// not to the stick. The nearest, the code field, spans x from 380 to 580.
const Vec2 stickStart{150.0f, 400.0f};
// The stick's reach at this screen size: 110 reference pixels.
constexpr float reach = 110.0f * height / 1080.0f;

}  // namespace

TEST(Controls, ButtonIsClickedOnReleaseOverItAndLooksPressedWhileHeld) {
    Rig r;
    r.down(1, fire);
    EXPECT_TRUE(r.frame().clicks.empty());
    // The overlay is read after a frame was taken, so this also checks that the hold outlasts the
    // frame.
    const Overlay held = r.controls.overlay(r.renderer);
    ASSERT_EQ(held.pressedButtons.size(), 1u);
    EXPECT_EQ(held.pressedButtons[0], r.stage.get<platform::Button>("/Canvas/Fire").id());
    r.up(1, fire);
    EXPECT_EQ(r.frame().clicks, std::vector<std::string>{"/Canvas/Fire"});

    r.down(2, fire);
    // The point is at the top middle, where the scene has no widget. Sliding there ends the
    // pressed look before the finger lifts.
    r.controls.fingerMove(2, {width / 2.0f, 20.0f});
    EXPECT_TRUE(r.controls.overlay(r.renderer).pressedButtons.empty());
    r.up(2, {width / 2.0f, 20.0f});  // slid off: no click
    EXPECT_TRUE(r.frame().clicks.empty());
}

TEST(Controls, ImageAboveAButtonTakesTheTouch) {
    Rig r;
    // Button and image share this centre, 50 pixels above the bottom edge. The image is 150 pixels
    // wide here against the button's 50 and comes later among the children, so it lies over the
    // whole button.
    const Vec2 hidden{width / 2.0f, height - 50.0f};
    r.down(1, hidden);
    r.up(1, hidden);
    EXPECT_TRUE(r.frame().clicks.empty());
}

TEST(Controls, StickAppearsWhereTheFingerLandsWithADeadZone) {
    Rig r;
    r.down(1, stickStart);
    // A tenth of the reach is 5.5 pixels, inside the dead zone, so the axis must be exactly zero
    // and not merely small.
    r.controls.fingerMove(1, stickStart + Vec2(reach * 0.1f, 0.0f));
    FrameInput in = r.frame();
    EXPECT_EQ(in.horizontal, 0.0f);
    // Three times the reach is 165 pixels. The axis stops at 1 however far the finger goes.
    r.controls.fingerMove(1, stickStart + Vec2(reach * 3.0f, 0.0f));
    in = r.frame();
    EXPECT_FLOAT_EQ(in.horizontal, 1.0f);
    EXPECT_EQ(in.vertical, 0.0f);
    r.controls.fingerMove(1, stickStart + Vec2(0.0f, -reach * 0.575f));  // up, halfway past the dead zone
    in = r.frame();
    // Screen y grows downwards, so a move by a negative y gives a positive vertical. The half fits
    // a dead zone of 0.15 with the rest stretched over 0 to 1: (0.575 - 0.15) / (1 - 0.15) = 0.5.
    EXPECT_NEAR(in.vertical, 0.5f, 1e-4);
    const Overlay o = r.controls.overlay(r.renderer);
    EXPECT_TRUE(o.stickActive);
    // The origin stays where the finger landed, although the finger has since moved well beyond
    // the reach.
    EXPECT_EQ(o.stickOrigin, stickStart);
    r.up(1, stickStart);
    EXPECT_EQ(r.frame().vertical, 0.0f);
}

TEST(Controls, SteerAndFireWithTwoFingersAtOnce) {
    Rig r;
    r.down(1, stickStart);
    r.controls.fingerMove(1, stickStart + Vec2(-reach, 0.0f));
    // The second finger goes down and up between two frames. Its click has to wait for the next
    // frame, and must not disturb the first finger's hold on the stick.
    r.down(2, fire);
    r.up(2, fire);
    const FrameInput in = r.frame();
    EXPECT_FLOAT_EQ(in.horizontal, -1.0f);
    EXPECT_EQ(in.clicks, std::vector<std::string>{"/Canvas/Fire"});
}

TEST(Controls, KeysReachTheGameByNameAndDriveTheAxesAndVirtualButtons) {
    Rig r;
    r.controls.key("left", true, r.stage.engine, r.renderer);
    r.controls.key("a", true, r.stage.engine, r.renderer);
    r.controls.key("space", true, r.stage.engine, r.renderer);
    r.controls.key("j", true, r.stage.engine, r.renderer);
    FrameInput in = r.frame();
    EXPECT_EQ(in.horizontal, -1.0f);
    // The names come out in alphabetical order, not in the order they were pressed.
    EXPECT_EQ(in.keys, (std::vector<std::string>{"a", "j", "left", "space"}));
    EXPECT_TRUE(in.jump);
    EXPECT_TRUE(in.fire1);
    in = r.frame();
    EXPECT_FALSE(in.jump);  // pressed in one frame only
    // Jump lasts for the one frame of the press, while the axis follows the key for as long as it
    // is held.
    EXPECT_EQ(in.horizontal, -1.0f);
    // The "a" key is still down here, so the zero that follows shows that only "left" was
    // steering. "a" is reported by name and moves no axis.
    r.controls.key("left", false, r.stage.engine, r.renderer);
    EXPECT_EQ(r.frame().horizontal, 0.0f);
}

TEST(Controls, EscapeClicksTheFirstLivePauseButton) {
    Rig r;
    r.controls.key("escape", true, r.stage.engine, r.renderer);
    EXPECT_EQ(r.frame().clicks, std::vector<std::string>{"/Canvas/PauseButton"});
    // No step or drawing follows the switch-off, so the button has to be refused on its present
    // state, not on the last picture.
    r.stage.object("/Canvas/PauseButton").setActive(false);
    // The key is let go first so that the next call is a new press and not one already held.
    r.controls.key("escape", false, r.stage.engine, r.renderer);
    r.controls.key("escape", true, r.stage.engine, r.renderer);
    EXPECT_TRUE(r.frame().clicks.empty());
}

TEST(Controls, ThePauseKeyClicksTheButtonBindingItWhateverItsName) {
    // Escape and a controller's Start reach the button by its key, not by its name; a button
    // named like a pause button without the key is left alone.
    const auto sceneWith = [](const char* name, const char* key) {
        // Name and key are spliced into the scene text. PauseLike has no key, so a click chosen by
        // name would add or swap a path and fail the comparison with the single expected one.
        return std::string(R"({"objects": [{"name": "Canvas", "children": [
          {"name": "PauseLike", "components": {"Button": {"anchor": [0, 1], "size": [100, 100], "offset": [80, -80]}}},
          {"name": ")") +
               name +
               R"(", "components": {"Button": {"anchor": [1, 1], "size": [100, 100], "offset": [-80, -80], "key": ")" +
               key + R"("}}}]}]})";
    };
    // The event is filled in by hand and passed straight to the controls, so the test needs no
    // controller plugged in.
    SDL_Event start{};
    start.type = SDL_CONTROLLERBUTTONDOWN;
    start.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    for (const char* name : {"Menu", "Halt", "II"})
        for (const char* key : {"escape", "p,escape"}) {
            // Each of the six pairs of name and key gets its own stage, renderer and controls, so
            // no held key or click leaks from one into the next. "p,escape" checks that a key may
            // be one of several in a list.
            platform::Stage s(sceneWith(name, key));
            s.step();
            OffscreenTarget target(width, height);
            Renderer r(target.renderer(), Settings{}, s.engine.log);
            r.draw(s.engine, {}, 0.016f);
            Controls c{Settings{}};
            const std::vector<std::string> expected{std::string("/Canvas/") + name};
            c.key("escape", true, s.engine, r);
            EXPECT_EQ(c.takeFrame(0.016, s.engine, r).clicks, expected) << name << " " << key;
            // Start stands for Escape in the game's key names, so Escape must be up again before
            // Start can count as a fresh press.
            c.key("escape", false, s.engine, r);
            c.handle(start, s.engine, r);
            EXPECT_EQ(c.takeFrame(0.016, s.engine, r).clicks, expected) << name << " " << key << " (Start)";
        }
}

TEST(Controls, TypingGoesToTheFocusedFieldNotToTheDeveloperKeys) {
    Rig r;
    const Vec2 field{width / 2.0f, height / 2.0f};
    r.down(1, field);
    r.up(1, field);
    EXPECT_EQ(r.controls.overlay(r.renderer).focusedField, r.stage.get<platform::InputField>("/Canvas/Code").id());
    r.controls.key("a", true, r.stage.engine, r.renderer);
    r.controls.key("backspace", true, r.stage.engine, r.renderer);
    const FrameInput in = r.frame();
    // Neither key has been released, yet the game sees none, because the focused field took both.
    EXPECT_TRUE(in.keys.empty());
    // Once the field is hidden, the keyboard is the game's again.
    r.stage.object("/Canvas/Code").setActive(false);
    // This frame is taken only for its effect: the focus on the hidden field is checked after it
    // has passed.
    r.frame();
    EXPECT_FALSE(r.controls.overlay(r.renderer).focusedField.isSet());
    r.controls.key("a", true, r.stage.engine, r.renderer);
    EXPECT_EQ(r.frame().keys, std::vector<std::string>{"a"});
}

namespace {

SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event padButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

}  // namespace

TEST(Controls, ControllerSteersPressesTheButtonsAndHidesTheStickWhileInUse) {
    Rig r;
    // The scene gives Fire no key, so it needs a binding before a controller button can click it.
    r.stage.get<platform::Button>("/Canvas/Fire").key = "space,j";
    const auto send = [&](const SDL_Event& e) { r.controls.handle(e, r.stage.engine, r.renderer); };
    EXPECT_TRUE(r.controls.overlay(r.renderer).stickHint);

    // An axis keeps its last value until another event for that axis arrives, so this full push
    // still counts when the other axis moves below.
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    FrameInput in = r.frame();
    EXPECT_EQ(in.horizontal, 1.0f);
    EXPECT_EQ(in.vertical, 0.0f);
    EXPECT_FALSE(r.controls.overlay(r.renderer).stickHint);
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed away from the player: up
    in = r.frame();  // the stick's reach is a circle: a full diagonal is one unit long
    // Both axes at full would make a vector of length 1.414. Shortened to length 1, each part is 1
    // / 1.414 = 0.7071.
    EXPECT_NEAR(in.horizontal, 0.7071f, 1e-3f);
    EXPECT_NEAR(in.vertical, 0.7071f, 1e-3f);

    // 3000 of 32767 is about 0.09 of the full push. Both axes are brought back, because a vertical
    // still at full would keep the stick outside the dead zone.
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // inside the dead zone
    send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    in = r.frame();
    EXPECT_EQ(in.horizontal, 0.0f);
    EXPECT_EQ(in.vertical, 0.0f);

    // Press and release both arrive before the frame is taken, and the short press must still give
    // the virtual fire and the click.
    send(padButton(SDL_CONTROLLER_BUTTON_B, true));
    send(padButton(SDL_CONTROLLER_BUTTON_B, false));
    in = r.frame();
    EXPECT_TRUE(in.fire1);
    // Fire lists two keys, but one press gives one click.
    EXPECT_EQ(in.clicks, std::vector<std::string>{"/Canvas/Fire"});

    send(padButton(SDL_CONTROLLER_BUTTON_START, true));
    EXPECT_EQ(r.frame().clicks, std::vector<std::string>{"/Canvas/PauseButton"});

    send(padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    EXPECT_EQ(r.frame().horizontal, -1.0f);
    send(padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    EXPECT_EQ(r.frame().horizontal, 0.0f);

    r.down(1, stickStart);  // a touch brings the on-screen stick back
    EXPECT_TRUE(r.controls.overlay(r.renderer).stickHint);
}

namespace {

// A field with its send button (bound to "submit"), a button bound to Return, and a pause button
// that a key and the window going out of sight press.
const char* const formScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Code", "components": {"InputField": {"anchor": [0.5, 0.5], "size": [400, 80], "characterLimit": 5}}},
    {"name": "Send", "components": {"Button": {"anchor": [0.5, 0.5], "size": [150, 80], "offset": [300, 0], "key": "submit"}}},
    {"name": "Start", "components": {"Button": {"anchor": [0.5, 0], "size": [200, 100], "offset": [0, 100], "key": "return"}}},
    {"name": "Pause", "components": {"Button": {"anchor": [1, 1], "size": [100, 100], "offset": [-80, -80], "key": "escape,pause"}}}
  ]}
]})";

struct FormRig {
    platform::Stage stage{formScene};
    OffscreenTarget target{width, height};
    Renderer renderer{target.renderer(), Settings{}, stage.engine.log};
    Controls controls{Settings{}};

    FormRig() {
        stage.step();
        renderer.draw(stage.engine, {}, 0.016f);
    }
    FrameInput frame() { return controls.takeFrame(0.016, stage.engine, renderer); }
    void tapField() {
        const Vec2 field{width / 2.0f, height / 2.0f};
        controls.fingerDown(1, field, stage.engine, renderer);
        controls.fingerUp(1, field, stage.engine, renderer);
    }
    // The key is down and up again before any frame is taken, so the tests that use this rely on a
    // press being kept until the next frame.
    void press(const char* key) {
        controls.key(key, true, stage.engine, renderer);
        controls.key(key, false, stage.engine, renderer);
    }
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

}  // namespace

TEST(Controls, AWholeTextFromThePageIsCutToTheFieldsLimit) {
    FormRig r;
    EXPECT_EQ(r.controls.replaceFieldText("ABC", r.stage.engine), "") << "no field focused";
    r.tapField();
    // The line break is dropped before the limit of 5 is applied. Cutting first would leave "AB",
    // the break and "CD", and so only four letters.
    EXPECT_EQ(r.controls.replaceFieldText("AB\nCDEFGH", r.stage.engine), "ABCDE");
    using Texts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.frame().texts, (Texts{{"/Canvas/Code", "ABCDE"}}));
    // Typing after it goes to the end, where the limit leaves no room.
    r.controls.replaceFieldText("AB", r.stage.engine);
    // Backspace takes the B, which shows that replacing the text leaves the cursor at its end.
    r.press("backspace");
    EXPECT_EQ(r.frame().texts, (Texts{{"/Canvas/Code", "A"}}));
}

TEST(Controls, ReturnInAFieldLeavesItAndPressesItsSubmitButton) {
    // Return in the field goes to the button bound to "submit", not to the one bound to "return".
    // Escape in the field only leaves it, although Pause is bound to Escape. Without focus, Return
    // is an ordinary key and reaches Start.
    const struct {
        bool focused;
        const char* key;
        std::vector<std::string> clicks;
    } cases[] = {
        {true, "return", {"/Canvas/Send"}},
        {true, "keypad enter", {"/Canvas/Send"}},
        {true, "escape", {}},
        {false, "return", {"/Canvas/Start"}},
    };
    for (const auto& c : cases) {
        FormRig r;
        if (c.focused) r.tapField();
        r.press(c.key);
        EXPECT_EQ(r.frame().clicks, c.clicks) << c.key << (c.focused ? " in the field" : "");
        EXPECT_FALSE(r.controls.overlay(r.renderer).focusedField.isSet()) << c.key;
    }
}

TEST(Controls, TheWindowGoingOutOfSightPressesThePauseButton) {
    // Losing the focus alone does not pause, since the window may still be in view. With the pause
    // button switched off, hiding the window clicks nothing.
    const struct {
        SDL_WindowEventID event;
        bool pauseShown;
        bool paused;
    } cases[] = {
        {SDL_WINDOWEVENT_HIDDEN, true, true},
        {SDL_WINDOWEVENT_MINIMIZED, true, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, true, false},
        {SDL_WINDOWEVENT_HIDDEN, false, false},
    };
    for (const auto& c : cases) {
        FormRig r;
        if (!c.pauseShown) {
            r.stage.object("/Canvas/Pause").setActive(false);
            // The step and the new drawing bring both the scene and the picture up to date without
            // the button before the event arrives.
            r.stage.step();
            r.renderer.draw(r.stage.engine, {}, 0.016f);
        }
        r.controls.handle(windowEvent(c.event), r.stage.engine, r.renderer);
        const std::vector<std::string> expected =
            c.paused ? std::vector<std::string>{"/Canvas/Pause"} : std::vector<std::string>{};
        EXPECT_EQ(r.frame().clicks, expected) << int(c.event) << " " << c.pauseShown;
    }
}

namespace {

/// Gives the controls made while it lives other key names, and the game's back at its end.
struct OtherKeyNames {
    // The initialiser runs before the constructor's body, so the game's names are saved before
    // they are replaced.
    const KeyNames game = keyNames();
    explicit OtherKeyNames(KeyNames other) { useKeyNames(std::move(other)); }
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early, so later
    // tests get the game's names back.
    ~OtherKeyNames() { useKeyNames(game); }
};

}  // namespace

TEST(Controls, JumpFireAndTheControllersButtonsFollowTheKeyNamesTheGameGives) {
    KeyNames other;
    other.jump = {"w"};
    other.fire = {"f"};
    other.a = {"z", false, true};
    // It must come before the rig, whose controls take the names in force when they are made.
    // Locals end in reverse order, so the controls are gone before the names change back.
    const OtherKeyNames given(other);
    Rig r;
    r.stage.get<platform::Button>("/Canvas/Fire").key = "z";
    // Each call takes its own frame, so one key's jump or fire cannot show up in the next key's
    // result.
    const auto press = [&](const char* key) {
        r.controls.key(key, true, r.stage.engine, r.renderer);
        r.controls.key(key, false, r.stage.engine, r.renderer);
        return r.frame();
    };
    FrameInput in = press("space");
    EXPECT_FALSE(in.jump);
    EXPECT_TRUE(press("w").jump);
    EXPECT_FALSE(press("j").fire1);
    EXPECT_TRUE(press("f").fire1);

    r.controls.handle(padButton(SDL_CONTROLLER_BUTTON_A, true), r.stage.engine, r.renderer);
    in = r.frame();
    EXPECT_FALSE(in.jump);
    // The entry for A names the key "z", with jump off and fire on. One press therefore gives the
    // virtual fire and clicks the button bound to "z", but does not jump.
    EXPECT_TRUE(in.fire1);
    EXPECT_EQ(in.clicks, std::vector<std::string>{"/Canvas/Fire"});
    // Start stands for nothing in this table: the pause button bound to Escape stays unpressed.
    r.controls.handle(padButton(SDL_CONTROLLER_BUTTON_START, true), r.stage.engine, r.renderer);
    EXPECT_TRUE(r.frame().clicks.empty());
}
