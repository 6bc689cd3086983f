// Broken content of every kind: each row a scene (or a content folder) and the one message it
// must stop with, naming the file, the place and the field. Nothing of the scene stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "TempFolder.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/PlatformParts.hpp"
#include "platform/testing/Stage.hpp"

using platform::Content;
using platform::ContentError;
using platform::Stage;
namespace fs = std::filesystem;

namespace {

// One broken scene and the text its error must contain. `expected` is searched for inside the
// message, so a row may give only the part that matters. `templates` holds the shared templates as
// JSON, and its default "{}" means none. AFailedSceneLeavesNothingBehind compares against exactly
// that text to pick its rows, so a row with sound shared templates of its own would be skipped
// there too.
struct Row {
    std::string scene;
    std::string expected;
    std::string templates = "{}";
};

// Builds text nested `depth` deep by plain repetition, so no JSON library has to hold the tree.
// With depth 2, open `{"a":`, close `}` and inner `1` the result is `{"a":{"a":1}}`. A key that
// needs a value must get one through `inner`, or the innermost object is malformed. For lists an
// empty `inner` is enough: depth 3 gives `[[[]]]`.
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& inner = "") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// The fields follow "name" and a comma, so they must hold at least one key and must not start with
// a comma. The name fixes the place the rows expect in the message: /A.
std::string oneObject(const std::string& fields) { return R"({"objects": [{"name": "A", )" + fields + "}]}"; }

// Takes the inside of the components object. `"Collider": {"radius": -1}` becomes a scene whose
// object A has that one component, so the message should start at /A and go on with the class and
// field.
std::string body(const std::string& components) { return oneObject(R"("components": {)" + components + "}"); }

// Makes length + 1 templates, each based on the next: length 2 gives t0 based on t1, t1 based on
// t2, and t2 without a base. The chain has a proper end and no loop, so its length is the one
// thing to refuse. The row using 4000 expects the refusal to name t65, far before that end.
std::string templateChain(int length) {
    std::string t = "{";
    // Each entry written here ends in a comma. The JSON is valid only because the last template is
    // added after the loop.
    for (int i = 0; i < length; ++i)
        t += "\"t" + std::to_string(i) + "\": {\"base\": \"t" + std::to_string(i + 1) + "\"},";
    // The last template has no base. Were it to name another one, the chain would meet the
    // missing-base or the own-base rule instead of the length rule.
    return t + "\"t" + std::to_string(length) + "\": {}}";
}

// The table both BadContent tests walk. It is built afresh on each call, including the row with
// 2,000,000 characters and those nested 100,000 deep, so call it once per test. A row should break
// one rule only, since a single message is expected and an earlier refusal would hide the intended
// one.
std::vector<Row> rows() {
    // Close values test different limits. 1e39 does not fit a float, 3e38 does but breaks the size
    // bound of 1000000, and 1e400 does not even fit a double, so the JSON parser refuses it. JSON
    // has no literal for infinity or NaN, hence the quoted "inf" and "nan". The two rows with the
    // self-containing `box` share one scene: one looks for the repeated /Inner path, the other for
    // the reason, and one message must hold both.
    return {
        // Numbers physics cannot take.
        {body(R"("Collider": {"shape": "circle", "radius": "inf"})"),
         "scene 0: /A: Collider.radius: expected a number, got \"inf\""},
        {body(R"("Collider": {"shape": "circle", "radius": "nan"})"),
         "scene 0: /A: Collider.radius: expected a number, got \"nan\""},
        {body(R"("RigidBody": {"mass": "nan"})"), "scene 0: /A: RigidBody.mass: expected a number, got \"nan\""},
        {body(R"("RigidBody": {"mass": 1e39})"), "scene 0: /A: RigidBody.mass: 1e+39 lies beyond the range of a float"},
        {body(R"("Collider": {"size": [1, 3e38]})"), "scene 0: /A: Collider.size: 3e+38 lies beyond 1000000.0"},
        {body(R"("Collider": {"radius": -1})"), "scene 0: /A: Collider.radius: must not be negative, got -1.0"},
        {body(R"("RigidBody": {"linearDrag": -2})"), "scene 0: /A: RigidBody.linearDrag: must not be negative"},
        {body(R"("Collider": {"density": -1})"), "scene 0: /A: Collider.density: must not be negative"},
        {oneObject(R"("position": [1e39, 0, 0])"), "scene 0: /A: position: 1e+39 lies beyond 10000000.0"},
        {oneObject(R"("position": [0, 1e8])"), "scene 0: /A: position: 100000000.0 lies beyond 10000000.0"},
        {oneObject(R"("rotation": 1e39)"), "scene 0: /A: rotation: 1e+39 lies beyond 10000000.0"},
        {oneObject(R"("rotation": [0, 0, 0, 0])"), "scene 0: /A: rotation: [0,0,0,0] is no rotation"},
        {oneObject(R"("scale": [1, "big"])"), "scene 0: /A: scale: expected numbers, got [1,\"big\"]"},
        {R"({"settings": {"gravity": [0, 1e39]}, "objects": []})", "scene 0: settings.gravity: 1e+39 lies beyond"},
        {R"({"settings": {"fixedDeltaTime": 0}, "objects": []})",
         "scene 0: settings.fixedDeltaTime: must lie from 0.001 to 1, got 0"},
        {R"({"settings": {"fixedDeltaTime": "fast"}, "objects": []})",
         "scene 0: settings.fixedDeltaTime: expected numbers, got \"fast\""},
        {R"({"settings": {"gravity": [0, 0], "speed": 2}, "objects": []})", "scene 0: settings: unknown key 'speed'"},
        {R"({"settings": [0, 0], "objects": []})", "scene 0: settings: expected an object, got [0,0]"},
        // Numbers beyond every type, and nesting past the bound.
        {R"({"objects": [{"name": "A", "position": [1e400, 0]}]})",
         "scene 0: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {nested("[", "]", 100000), "scene 0: nested deeper than 200 levels"},
        {nested("{\"a\":", "}", 100000, "1"), "scene 0: nested deeper than 200 levels"},
        {R"({"objects": [)" + nested(R"({"name": "N", "children": [)", "]}", 10000) + "]}",
         "scene 0: nested deeper than 200 levels"},
        {R"({"objects": [{"name": "A", "base": "box"}]})", "scene 0: /A/Inner/Inner/Inner",
         R"({"box": {"children": [{"name": "Inner", "base": "box"}]}})"},
        {R"({"objects": [{"name": "A", "base": "box"}]})", "objects nest deeper than 64 levels",
         R"({"box": {"children": [{"name": "Inner", "base": "box"}]}})"},
        // Template chains.
        {R"({"objects": []})", "templates: template 't65': the chain of bases is longer than 64", templateChain(4000)},
        {R"({"objects": []})", "templates: template 'a' is its own base",
         R"({"a": {"base": "b"}, "b": {"base": "a"}})"},
        {R"({"objects": []})", "templates: template 'a': base: no template named 'ghost'",
         R"({"a": {"base": "ghost"}})"},
        {R"({"objects": []})", "templates: template 'a': base: expected a template name, got 3",
         R"({"a": {"base": 3}})"},
        {R"({"objects": []})", "templates: template 'a': expected an object, got [1]", R"({"a": [1]})"},
        {R"({"templates": {"a": {"base": "ghost"}}, "objects": []})",
         "scene 0: template 'a': base: no template named 'ghost'"},
        // Places named: the object as the file gives it, before it exists.
        {R"({"objects": [{"name": "Lost", "base": "ghost"}]})", "scene 0: /Lost: base: no template named 'ghost'"},
        {R"({"objects": [{"name": "A"}, {"base": "ghost"}]})", "scene 0: /objects[1]: base: no template named 'ghost'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}, 7]}]})",
         "scene 0: /A/children[1]: expected an object description, got 7"},
        {R"({"objects": [{"name": 5}]})", "scene 0: /objects[0]: name: expected a text, got 5"},
        {R"({"objects": [{"name": "A", "tag": ["x"]}]})", "scene 0: /A: tag: expected a text, got [\"x\"]"},
        {R"({"objects": [{"name": "A", "active": 1}]})", "scene 0: /A: active: expected true or false, got 1"},
        {R"({"objects": [{"name": "A", "children": {}}]})", "scene 0: /A: children: expected a list"},
        {R"({"objects": {"name": "A"}})", "scene 0: objects: expected a list"},
        {R"([1, 2])", "scene 0: a scene is an object"},
        // Templates are read whole when the content loads: a bad value fails the load.
        {R"({"objects": []})", "templates: template 'shot': ~: Collider.radius: must not be negative, got -1.0",
         R"({"shot": {"components": {"Collider": {"radius": -1}}}})"},
        {R"({"objects": []})", "templates: template 'shot': ~/Gun: Collider.radius: expected a number, got \"big\"",
         R"({"shot": {"children": [{"name": "Gun", "components": {"Collider": {"radius": "big"}}}]}})"},
        {R"({"objects": []})", "templates: template 'shot': ~: Collider.size: 3e+38 lies beyond 1000000.0",
         R"({"shot": {"components": {"Collider": {"size": [1, 3e38]}}}})"},
        {R"({"objects": []})", "templates: template 'shot': ~: position: expected numbers, got [0,\"x\"]",
         R"({"shot": {"position": [0, "x"]}})"},
        {R"({"objects": []})", "templates: template 'shot': ~: InputHint: needs a TextLabel on the same object",
         R"({"shot": {"components": {"InputHint": {}}}})"},
        {R"({"objects": []})",
         "templates: template 'shot': ~: Recorder.target: reference 'Hero' must start with '/' or '~'",
         R"({"shot": {"components": {"Recorder": {"target": "Hero"}}}})"},
        {R"({"objects": []})", "templates: template 'shot': ~/children[0]: name: expected a text, got 5",
         R"({"shot": {"children": [{"name": 5}]}})"},
        {R"({"objects": []})", "templates: template 'shot': ~/Gun: base: no template named 'ghost'",
         R"({"shot": {"children": [{"name": "Gun", "base": "ghost"}]}})"},
        {R"({"templates": {"shot": {"components": {"Collider": {"radius": -1}}}}, "objects": []})",
         "scene 0: template 'shot': ~: Collider.radius: must not be negative"},
        {R"({"templates": {"shot": {"components": {"Collider": {}}}}, "objects": [{"name": "A", "base": "shot", "components": {"Collider": {"radius": -2}}}]})",
         "scene 0: /A: Collider.radius: must not be negative, got -2.0"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": {"Recorder": {"target": "/A/Nope"}}}]})",
         "scene 0: /B: Recorder.target: reference '/A/Nope' names no object"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": {"Recorder": {"target": "~/B"}}}]}]})",
         "scene 0: /A/B: Recorder.target: '~/B': '~' is only meaningful inside a template"},
        // A long value is cut in the message.
        {body(R"("Recorder": {"label": [")" + std::string(2000000, 'x') + R"("]})"),
         "scene 0: /A: Recorder.label: expected a text, got [\"xxxxxxxx"},
    };
}

}  // namespace

// The Stage constructor loads the scene, so the refusal is expected from there. Only ContentError
// is caught: an exception of another type leaves the loop and fails the test, which keeps broken
// content from surfacing as, say, a raw parser error.
TEST(BadContent, EachBrokenSceneStopsWithOneMessageNamingThePlace) {
    for (const Row& row : rows()) {
        std::string message;
        try {
            // The stage itself is not used. Getting past this line already means the broken
            // content was accepted.
            Stage s(row.scene, row.templates);
            // The scene text is cut to 200 characters because some rows are megabytes long.
            ADD_FAILURE() << "loaded: " << row.scene.substr(0, 200);
            // Skips the checks below, which would otherwise report a second failure for the same
            // row on an empty message.
            continue;
        } catch (const ContentError& e) {
            // Copied into a string, since the text belongs to the exception and ends with the
            // handler.
            message = e.what();
        }
        // A substring match, so what follows the expected part, such as the offending value, is
        // free to differ.
        EXPECT_NE(message.find(row.expected), std::string::npos) << message.substr(0, 300);
        // Bounds the message even when the content is huge. The label row has a value of 2,000,000
        // characters, and a message quoting it whole would fail here.
        EXPECT_LT(message.size(), 1000u) << message.substr(0, 300);
    }
}

// Loads each broken scene over a running one, where the test above starts from nothing. The old
// scene must survive the refusal unchanged.
TEST(BadContent, AFailedSceneLeavesNothingBehind) {
    for (const Row& row : rows()) {
        // Rows whose templates stand inside the scene text keep the default "{}" here and so are
        // still run.
        if (row.templates != "{}") continue;  // broken shared templates stop the content itself
        // The sound scene is number 0 and the broken one number 1. The constructor stands outside
        // EXPECT_THROW, so it must succeed although a later scene is broken.
        Stage s(R"({"objects": [{"name": "Old"}]})", "{}", {row.scene});
        EXPECT_THROW(s.engine.loadSceneNow(1), ContentError);
        // The count and the lookup are needed together. A count of 1 alone would also fit a load
        // that dropped Old and left one object of the broken scene.
        EXPECT_EQ(s.engine.objectCount(), 1);
        EXPECT_NE(s.engine.findByPath("/Old"), nullptr);
    }
}

namespace {

// A content folder on disk: build.json, one scene and shared template files.
class ContentFolder : public ::testing::Test {
protected:
    // Must stay declared before `folder`: members are initialised in the order of their
    // declaration, and `folder` reads the path from this one.
    const TempFolder temp{"arcwood-content"};
    const fs::path folder = temp.path();
    // An output stream does not create missing folders, so "templates" has to exist before a test
    // writes a file into it.
    void SetUp() override { fs::create_directories(folder / "templates"); }
    // Replaces the file if it is there. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before the next line reads it. Binary mode keeps the bytes
    // as given.
    void write(const std::string& rel, const std::string& text) {
        std::ofstream(folder / rel, std::ios::binary) << text;
    }
    // Takes the folder through both stages, loading the content and then its first scene, and
    // gives back the message of whichever refuses. A new engine on each call keeps one row from
    // affecting the next.
    std::string loadError() {
        try {
            platform::Engine engine{std::make_unique<platform::PlatformParts>()};
            // Broken build and template files are expected to stop here. A fault in a scene's own
            // file may show only when the scene is loaded on the next line.
            engine.setContent(Content::load(folder.string()));
            engine.loadSceneNow(0);
        } catch (const ContentError& e) {
            return e.what();
        }
        // Matches no expected text, so a folder that loads by mistake fails the caller's check and
        // shows this word as the message.
        return "(loaded)";
    }
};

}  // namespace

// Each row puts one broken file into an otherwise sound folder, so the file named in the message
// can only be that one.
TEST_F(ContentFolder, EachBrokenFileIsNamed) {
    struct FileRow {
        std::string file, text, expected;
    };
    const std::string good = R"({"objects": []})";
    // Rows lean on the sound files around them. The second `a1` clashes with the one in
    // templates/a.json, and the last row bases its object on that same `a1`, which leaves the
    // position as its only fault.
    const std::vector<FileRow> files = {
        {"build.json", R"({"scenes": ["a.json", 3]})", "build.json: scenes[1]: expected a file name, got 3"},
        {"build.json", R"(["a.json"])", "build.json: expected {\"scenes\": [file...]}"},
        {"build.json", R"({"scenes": [1e400]})", "build.json: [json.exception.out_of_range.406]"},
        {"templates/b.json", R"({"x": {"base": "nowhere"}})",
         "templates/b.json: template 'x': base: no template named 'nowhere'"},
        {"templates/b.json", R"({"x": {"base": 1}})", "templates/b.json: template 'x': base: expected a template name"},
        {"templates/b.json", R"({"a1": {}})", "templates/b.json: template 'a1' is also in"},
        {"templates/b.json", nested("[", "]", 5000), "templates/b.json: nested deeper than 200 levels"},
        {"templates/b.json", "[1]", "templates/b.json: expected {name: object}, got [1]"},
        // A template's values are checked when the content loads, not when the first copy is built.
        {"templates/b.json",
         R"({"x": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "Recorder", "operation": "nope"}]}}}})",
         "templates/b.json: template 'x': ~: Button.onClick: Recorder has no operation 'nope'"},
        {"templates/b.json", R"({"x": {"components": {"Button": {"onClick": [{"show": "~", "hide": "~"}]}}}})",
         "templates/b.json: template 'x': ~: Button.onClick: unknown key 'hide' in a click action"},
        {"templates/b.json", R"({"x": {"components": {"Animator": {"poses": [{"parameter": "run"}]}}}})",
         "templates/b.json: template 'x': ~: Animator.poses: entry 0: gives no bob, lean, stretch or wiggle"},
        {"a.json", R"({"objects": [{"name": "A", "base": "a1", "position": [0, "x"]}]})",
         "a.json: /A: position: expected numbers"},
    };
    for (const FileRow& row : files) {
        // Without a fresh folder, the templates/b.json of one row would still be there for the
        // next and be refused in its place.
        fs::remove_all(folder);
        fs::create_directories(folder / "templates");
        write("build.json", R"({"scenes": ["a.json"]})");
        write("a.json", good);
        write("templates/a.json", R"({"a1": {"tag": "one"}})");
        // Written last on purpose. Rows for build.json and a.json replace the sound version, which
        // an earlier write would have lost again.
        write(row.file, row.text);
        const std::string message = loadError();
        EXPECT_NE(message.find(row.expected), std::string::npos) << row.file << ": " << message;
    }
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. A loader that opened the file before looking at its kind would hang rather than fail.
TEST_F(ContentFolder, SpecialFilesAreRefusedByNameWithoutWaiting) {
    write("build.json", R"({"scenes": ["a.json", "dir.json"]})");
    // An assertion, because without the FIFO the first half of the test would check nothing.
    ASSERT_EQ(::mkfifo((folder / "a.json").c_str(), 0644), 0);
    fs::create_directories(folder / "dir.json");
    // Must succeed with both entries unreadable: scene files are looked at when a scene is
    // prepared.
    auto c = Content::load(folder.string());
    try {
        c->prepareScene(0);
        ADD_FAILURE() << "a FIFO was read as a scene";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("a.json: cannot be read (it is not a regular file)"), std::string::npos)
            << e.what();
    }
    try {
        // Uses the same content again, so the first refusal must leave it fit for preparing
        // another scene.
        c->prepareScene(1);
        ADD_FAILURE() << "a folder was read as a scene";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("dir.json: cannot be read (it is a folder)"), std::string::npos)
            << e.what();
    }
}
