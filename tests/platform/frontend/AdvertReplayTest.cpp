// The window's advert card and the recording of what the advertising service did: a session in
// which the player closes one advert early and watches another to the end replays to the same
// rewards, and the card turns the player's input into those two ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Dump.hpp"
#include "platform/frontend/AdvertCard.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Session.hpp"

using namespace platform::frontend;

namespace {

// The tests click the buttons by the paths /MaxHealth and /Speed, which come from the object names
// here, so renaming either object breaks them.
const char* const scene = R"({"objects": [
  {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"health": 100}}},
  {"name": "MaxHealth", "components": {"Button": {}, "adsHealthAdd": {"gameId": "replay-game"}}},
  {"name": "Speed", "components": {"Button": {}, "adsSpeedAdd": {"gameId": "replay-game"}}}
]})";

// With `following` left false the session's own advertising service decides what happens; with
// true the advert events are taken from the frames passed in, as the replay needs.
platform::LaunchOptions options(const std::string& data, bool following = false) {
    platform::LaunchOptions o;
    o.dataDir = data;
    o.echoLog = false;
    o.followRecording = following;
    return o;
}

/// Runs frames until the advert is ready and the buttons heard of it.
void untilReady(Session& s, std::vector<FrameInput>& played) {
    // The cap of 200 frames keeps an advert that never gets ready from hanging the test; the
    // checks after it fail instead.
    for (int i = 0; i < 200 && !s.engine.adverts().isReady("rewardedVideo"); ++i) {
        s.runFrame({});
        played.emplace_back();
    }
    // The loop stops as soon as the service reports ready, so one more frame gives the buttons
    // their turn to react before a click is sent.
    s.runFrame({});
    played.emplace_back();
}

// The click is in one frame only; the empty frames after it are the time the advert has been
// showing when the caller closes it. That count decides how a later close ends: 60 frames is
// early, 320 is past the end.
void press(Session& s, std::vector<FrameInput>& played, const std::string& path, int framesAfter) {
    FrameInput f;
    f.clicks = {path};
    s.runFrame(f);
    played.push_back(f);
    for (int i = 0; i < framesAfter; ++i) {
        s.runFrame({});
        played.emplace_back();
    }
}

}  // namespace

// Plays once with the service deciding, then feeds the recorded frames to a second session and
// compares the two state dumps as a whole, so a difference anywhere in the dumped state fails the
// test, not just one in the rewards.
TEST(AdvertReplay, ARecordedSessionReplaysToTheSameAdvertRewards) {
    auto content = platform::Content::fromText({scene});
    // The replay gets a data folder of its own, so nothing the first session saved can reach it
    // except through the recording.
    TemporaryFolder data, again, files;
    const std::string file = files.path() + "/adverts.jsonl";
    std::vector<FrameInput> played;
    platform::Json recorded;
    {
        // The inner scope ends this session before its file is read back.
        Session s(content, options(data.path()));
        s.engine.adverts().setPresented(true);  // as in the window: only a close ends an advert
        // Recording starts before the first frame, because the replay begins from a fresh session
        // and needs every frame from the start.
        s.record(file);
        untilReady(s, played);
        press(s, played, "/Speed", 60);
        s.engine.adverts().close();  // one second in: skipped
        untilReady(s, played);
        press(s, played, "/MaxHealth", 320);
        s.engine.adverts().close();  // after the whole advert: finished
        // The close falls between two frames, so more frames must follow it to carry the finish
        // into the recording and on to the reward before the state is dumped.
        s.runFrame({});
        s.runFrame({});
        recorded = platform::dumpState(s.engine);
    }
    // Only the advert watched to the end pays: health gains its 50, while the skipped speed advert
    // leaves its bonus at 0.
    EXPECT_EQ(recorded["statics"]["health.adsHealth"], 50.0);
    EXPECT_EQ(recorded["statics"]["controler.adsSpeed"], 0.0);

    const InputRecording rec = InputRecording::read(file);
    int events = 0;
    // Events are summed over all frames, as they are stored with the frame they belong to. Two
    // adverts with one ready and one end each make four.
    for (const FrameInput& f : rec.frames) events += static_cast<int>(f.adverts.size());
    EXPECT_EQ(events, 4);  // ready, skipped, ready, finished

    // This session never calls close() itself; both ends must come out of the recorded frames.
    Session replay(content, options(again.path(), true));
    for (const FrameInput& f : rec.frames) replay.runFrame(f);
    EXPECT_EQ(platform::dumpState(replay.engine), recorded);
}

TEST(AdvertReplay, TheCardClosesEarlyAsSkippedAndAtTheEndAsFinished) {
    struct Case {
        int framesShown;
        const char* result;
    };
    // At 60 frames a second, 30 frames are half a second and 310 about 5.2 seconds, on either side
    // of the advert's end.
    const Case cases[] = {{30, "skipped"}, {310, "finished"}};
    for (const Case& c : cases) {
        TemporaryFolder data;
        Session s(platform::Content::fromText({scene}), options(data.path()));
        s.engine.adverts().setPresented(true);
        // Enough frames for the advert to become ready; a click sent sooner would open nothing.
        for (int i = 0; i < 70; ++i) s.runFrame({});
        FrameInput click;
        click.clicks = {"/MaxHealth"};
        s.runFrame(click);
        for (int i = 0; i < c.framesShown; ++i) s.runFrame({});
        // Checked before the card is used, so that a click that opened nothing is not taken for a
        // successful close. In the 310 frame case it also shows that a presented advert stays up
        // past its length until it is closed.
        ASSERT_TRUE(s.engine.adverts().showing()) << c.result;

        const AdvertCard card;
        const Screen screen{1280, 720};
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        // The zeroed event leaves the press at 0, 0; the card must claim it although it is not
        // aimed at the centre of the close button.
        EXPECT_TRUE(card.handle(down, s.engine.adverts(), screen, {1, 1}));  // the game does not see it
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        // The target is worked out from the same screen that is passed to handle(), so the test
        // keeps working if the button's layout changes.
        const platform::Vec2 at = AdvertCard::closeButton(screen).centre();
        up.button.x = static_cast<int>(at.x);
        up.button.y = static_cast<int>(at.y);
        card.handle(up, s.engine.adverts(), screen, {1, 1});
        EXPECT_FALSE(s.engine.adverts().showing()) << c.result;
        const std::vector<platform::AdvertEvent> own = s.engine.adverts().takeOwnEvents();
        // back() on an empty vector is undefined, so the test has to stop here if there are no
        // events. Only the last one is compared, since earlier events may precede the finish.
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(own.back(), (platform::AdvertEvent{platform::AdvertEvent::Finish, c.result}));
    }
}

// The same key event is offered twice, before any advert and while one shows, so the differing
// answers can only come from the advert's state.
TEST(AdvertReplay, EscapeClosesTheCardAndNothingPassesWhileNoAdvertShows) {
    TemporaryFolder data;
    Session s(platform::Content::fromText({scene}), options(data.path()));
    const AdvertCard card;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(card.handle(key, s.engine.adverts(), Screen{}, {1, 1}));  // no advert: the game's key
    for (int i = 0; i < 70; ++i) s.runFrame({});
    FrameInput click;
    click.clicks = {"/Speed"};
    s.runFrame(click);
    EXPECT_TRUE(card.handle(key, s.engine.adverts(), Screen{}, {1, 1}));
    EXPECT_FALSE(s.engine.adverts().showing());
}

TEST(AdvertReplay, TheSettingsCanMakeEveryAdvertFailOrNeverBeReady) {
    struct Case {
        const char* settings;
        bool ready;
        double bonus;
    };
    // At 60 frames a second the working advert is ready after 30 frames, within the 70 run before
    // the click, and lasts 120, within the 200 run after it. A failing advert still enables the
    // button but pays nothing.
    const Case cases[] = {
        {R"({"adverts": "working", "advertReadySeconds": 0.5, "advertSeconds": 2})", true, 200.0},
        {R"({"adverts": "failing"})", true, 0.0},
        {R"({"adverts": "never ready"})", false, 0.0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        const Settings settings = Settings::parse(c.settings, messages);
        EXPECT_TRUE(messages.empty()) << c.settings;
        TemporaryFolder data;
        Session s(platform::Content::fromText({scene}), options(data.path()));
        // Configured before the first frame, so the whole run goes by this case's settings.
        s.engine.adverts().configure(advertConfig(settings));
        for (int i = 0; i < 70; ++i) s.runFrame({});
        EXPECT_EQ(s.engine.findByPath("/Speed")->get<platform::Button>().interactable, c.ready) << c.settings;
        FrameInput click;
        // Sent in the "never ready" case too, where a button that is not interactable must give no
        // bonus.
        click.clicks = {"/Speed"};
        s.runFrame(click);
        // Nothing closes the advert here and setPresented() is not called, so it has to end by
        // itself within these frames.
        for (int i = 0; i < 200; ++i) s.runFrame({});
        EXPECT_EQ(platform::dumpState(s.engine)["statics"]["controler.adsSpeed"], c.bonus) << c.settings;
    }
}

TEST(AdvertReplay, ABadAdvertSettingIsNamedAndTheDefaultKept) {
    std::vector<std::string> messages;
    // Both values are wrong in one text, to show that the first complaint does not hide the
    // second.
    const Settings s = Settings::parse(R"({"adverts": "sometimes", "advertSeconds": 0})", messages);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("\"adverts\""), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("\"advertSeconds\""), std::string::npos) << messages[1];
    EXPECT_EQ(s.adverts, "working");
    EXPECT_EQ(s.advertSeconds, 5.0f);
}

TEST(AdvertReplay, ADamagedAdvertInARecordingIsRefusedNamingTheLine) {
    TemporaryFolder files;
    const std::string file = files.path() + "/bad.jsonl";
    std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {}})"
                        << "\n"
                        << R"({"dt": 0.016, "axes": [0, 0], "adverts": [{"finish": "maybe"}]})"
                        << "\n";
    try {
        InputRecording::read(file);
        // Reached only if read() accepts the file. An exception of another type passes the catch
        // and fails the test as well.
        FAIL() << "read";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.jsonl:2"), std::string::npos) << e.what();
    }
}

TEST(AdvertReplay, AnAdvertEventThatDoesNotFitTheServiceNamesTheRecordingsLine) {
    TemporaryFolder data, files;
    const std::string file = files.path() + "/adverts.jsonl";
    std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0})"
                        << "\n"
                        << R"({"dt": 0.016, "axes": [0, 0]})"
                        << "\n"
                        << R"({"dt": 0.016, "axes": [0, 0], "adverts": [{"finish": "finished"}]})"
                        << "\n";
    const InputRecording rec = InputRecording::read(file);
    Session s(platform::Content::fromText({scene}), options(data.path(), true));
    s.runFrame(rec.frames[0]);
    try {
        s.runFrame(rec.frames[1]);
        FAIL() << "an advert finished that never showed";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("adverts.jsonl:3: \"adverts\": no advert is showing"), std::string::npos)
            << e.what();
    }
}
