// The text input field as a player types into it: a cursor that moves by whole characters,
// backspace and delete, UTF-8 text, a length limit, no control characters, and paste.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/widgets/InputField.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;
using platform::Vec2;

namespace {

const char* const scene = R"({"objects": [
  {"name": "Code", "components": {"InputField": {"anchor": [0.5, 0.5], "size": [400, 80], "characterLimit": 6}}}
]})";

struct Field {
    platform::Stage stage{scene};
    OffscreenTarget target{960, 540};
    Renderer renderer{target.renderer(), Settings{}, stage.engine.log};
    Controls controls{Settings{}};

    // The tap in the middle of the screen focuses the field. Without it, typed text and keys would
    // not reach it.
    Field() {
        stage.step();
        renderer.draw(stage.engine, {}, 0.016f);
        controls.fingerDown(1, {480.0f, 270.0f}, stage.engine, renderer);
        controls.fingerUp(1, {480.0f, 270.0f}, stage.engine, renderer);
    }
    void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the copy stops one byte short of the buffer, so the text
        // always ends in a zero. Longer text would be cut, perhaps inside a character, so keep the
        // samples short.
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        controls.handle(e, stage.engine, renderer);
    }
    // The key is never released, so two calls with "left" move the cursor twice.
    void key(const char* name) { controls.key(name, true, stage.engine, renderer); }
    /// The text the frame's input gives the field, applied as the session applies it.
    std::string frame() {
        const FrameInput in = controls.takeFrame(0.016, stage.engine, renderer);
        for (const auto& [path, text] : in.texts) stage.get<platform::InputField>(path).setText(text);
        stage.step();
        return stage.get<platform::InputField>("/Code").text;
    }
    // The cursor is a position in bytes, not in characters.
    std::size_t cursor() const { return controls.overlay(renderer).fieldCursor; }
};

}  // namespace

TEST(InputField, TypingGoesWhereTheCursorIs) {
    Field f;
    f.type("abc");
    EXPECT_EQ(f.cursor(), 3u);
    f.key("left");
    f.key("left");
    // Two steps left from 3 put the cursor at 1, between a and b. After the X it stands at 2, so
    // backspace removes the X and delete then removes the b.
    f.type("X");
    EXPECT_EQ(f.frame(), "aXbc");
    f.key("backspace");
    EXPECT_EQ(f.frame(), "abc");
    f.key("delete");
    EXPECT_EQ(f.frame(), "ac");
    f.key("home");
    f.type("<");
    f.key("end");
    f.type(">");
    EXPECT_EQ(f.frame(), "<ac>");
}

TEST(InputField, TheCursorAndBackspaceStepOverWholeCharacters) {
    Field f;
    f.type("aé€😀");
    EXPECT_EQ(f.frame(), "aé€😀");
    f.key("left");
    // The three characters before the cursor take 1 + 2 + 3 = 6 bytes. Stepping left passed all
    // four bytes of the last one at once.
    EXPECT_EQ(f.cursor(), std::strlen("aé€"));
    f.key("backspace");
    EXPECT_EQ(f.frame(), "aé😀");
    f.key("right");
    f.key("backspace");
    EXPECT_EQ(f.frame(), "aé");
}

TEST(InputField, TheLimitCountsCharactersAndKeepsWhatFits) {
    Field f;
    f.type("abcd");
    f.type("€€€€");
    // Four letters leave room for two of the four signs. Counted in bytes, the result is 10 long,
    // well past 6.
    EXPECT_EQ(f.frame(), "abcd€€");
    f.key("home");
    f.type("z");
    EXPECT_EQ(f.frame(), "abcd€€");  // full: nothing more goes in
}

TEST(InputField, LineBreaksAndBrokenBytesNeverEnterTheField) {
    struct Case {
        std::string typed, kept;
    };
    // Here the text goes straight to the field, without the controls, so the field itself has to
    // do the filtering.
    platform::Stage s(scene);
    auto& field = s.get<platform::InputField>("/Code");
    // The literal is split after \xff because b is a hex digit and would be read as part of the
    // escape. The other byte cases are a character cut short, an overlong form, a surrogate and a
    // control character of two bytes.
    for (const Case& c : {Case{"a\nb", "ab"}, Case{"a\tb\r", "ab"},
                          Case{"a\xff"
                               "b",
                               "ab"},
                          Case{"\xe2\x82", ""},
                          Case{"\xc0\xaf"
                               "x",
                               "x"},
                          Case{"\xed\xa0\x80", ""}, Case{"ok\xc2\x85", "ok"}, Case{"1234567", "123456"}}) {
        field.setText(c.typed);
        EXPECT_EQ(field.text, c.kept) << c.typed;
    }
}

TEST(InputField, PasteInsertsTheClipboardWithinTheLimit) {
    Field f;
    // SDL returns 0 when the text was set. Where there is no clipboard the test is skipped, not
    // failed.
    if (SDL_SetClipboardText("pasted text") != 0 || !SDL_HasClipboardText()) GTEST_SKIP() << "no clipboard here";
    f.type("x");
    f.key("paste");
    // The x leaves room for five more characters, so "pasted text" is cut to "paste".
    EXPECT_EQ(f.frame(), "xpaste");
}
