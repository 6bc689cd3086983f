// Broken scenario scripts: each row a script and the one message it stops with, naming the file,
// the step and the key. Nothing is accepted that would never run or would be ignored.
#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

using platform::ContentError;
using platform::Script;
using platform::Stage;

namespace {

// As with the content rows, `expected` is looked for anywhere in the message, so it may stop
// before the end.
struct Row {
    std::string script;
    std::string expected;
};

// A sound scene, so that each refusal comes from the script. With no gravity in the settings or on
// the body, the ball moves only if a script makes it.
const char* const scene = R"({"settings": {"gravity": [0, 0]}, "objects": [
    {"name": "Ball", "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle"}}}]})";

// Gives balanced brackets: depth 3 is `[[[]]]`. The round parentheses matter, as they pick the
// constructor taking a count and a character. The depth must not be negative, since the cast would
// turn it into a huge size.
std::string deep(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Parses the script and runs its first frames; the message of the first refusal, or "(ran)".
std::string firstRefusal(const std::string& text) {
    // Stands outside the try block so that trouble in the scene itself fails the test and is not
    // taken for a refusal of the script.
    Stage s(scene);
    try {
        // The second argument is the name the messages begin with; no such file is read.
        const Script script = Script::parse(text, "s.json");
        // Three frames are enough because the rows refused at run time use frames 0 and 1. A step
        // set for a later frame would not be reached, and the row would report "(ran)".
        for (std::int64_t f = 0; f < 3; ++f) {
            // The script acts before the frame is stepped, the order the scenario needs for its
            // changes to count in that frame.
            script.apply(s.engine, f);
            s.step();
        }
    } catch (const ContentError& e) {
        return e.what();
    }
    // Contains none of the expected texts, so a script that is wrongly accepted fails its row.
    return "(ran)";
}

}  // namespace

// Most rows must fail in parse, before a frame runs. The last group parses well and fails in
// apply, because only the loaded scene can tell whether an object, field or operation exists. Both
// kinds must name the file and the step, counted from 0.
TEST(BadScript, EachBrokenScriptStopsWithOneMessageNamingTheStepAndKey) {
    // Some numbers sit at type limits. 18446744073709551615 is the largest unsigned 64-bit value
    // and would turn into -1 if squeezed into a signed one, yet the message must show it as
    // written. 1e39 is a valid double but too big for a float, while 1e400 is too big for a double
    // and stops the parser.
    const std::vector<Row> rows = {
        {R"([{"frame": -1, "dump": true}])",
         "s.json: step 0: frame: must be a whole number from 0 to 2147483647, got -1"},
        {R"([{"frame": 0}, {"frame": 18446744073709551615, "dump": true}])",
         "s.json: step 1: frame: must be a whole number from 0 to 2147483647, got 18446744073709551615"},
        {R"([{"frame": 1.5}])", "s.json: step 0: needs \"frame\": n"},
        {R"([{"frame": 0, "call": {"object": "/Ball", "behaviour": "RigidBody", "operation": "x", "args": [1]}}])",
         "s.json: step 0: call: unknown key 'args'"},
        {R"([{"frame": 0, "call": [{"object": "/Ball", "behaviour": "RigidBody", "operation": "x"}, {"object": "/Ball", "behaviour": "RigidBody"}]}])",
         "s.json: step 0: call[1]: needs \"operation\""},
        {R"([{"frame": 0, "call": "/Ball"}])", "s.json: step 0: call: expected an object, got \"/Ball\""},
        {R"([{"frame": 0, "axis": {"Horizontal": 1e39}}])",
         "s.json: step 0: axis.Horizontal: must be a number from -1.0 to 1.0, got 1e+39"},
        {R"([{"frame": 0, "axis": {"Vertical": "up"}}])",
         "s.json: step 0: axis.Vertical: must be a number from -1.0 to 1.0, got \"up\""},
        {R"([{"frame": 0, "axis": {"Sideways": 1}}])", "s.json: step 0: axis: unknown axis 'Sideways'"},
        {R"([{"frame": 0, "axis": [1, 0]}])",
         "s.json: step 0: axis: expected {\"Horizontal\": h, \"Vertical\": v}, got [1,0]"},
        {R"([{"frame": 0, "timeScale": 1e39}])",
         "s.json: step 0: timeScale: must be a number from 0.0 to 100.0, got 1e+39"},
        {R"([{"frame": 0, "timeScale": -1}])", "s.json: step 0: timeScale: must be a number from 0.0 to 100.0, got -1"},
        {R"([{"frame": 0, "keyDown": "a"}])", "s.json: step 0: keyDown: expected a list of names, got \"a\""},
        {R"([{"frame": 0, "keyUp": [3]}])", "s.json: step 0: keyUp: expected a key name, got 3"},
        {R"([{"frame": 0, "press": ["Fire2"]}])",
         "s.json: step 0: press: expected \"Fire1\" or \"Jump\", got \"Fire2\""},
        {R"([{"frame": 0, "dump": "yes"}])", "s.json: step 0: dump: expected true or false, got \"yes\""},
        {R"([{"frame": 0, "set": {"object": "/Ball", "component": "RigidBody", "field": "mass"}}])",
         "s.json: step 0: set: needs \"value\""},
        {R"([{"frame": 0, "static": {"key": 3, "value": 1}}])", "s.json: step 0: static.key: expected a text, got 3"},
        {R"([{"frame": 0, "click": 5}])", "s.json: step 0: click: expected a path, got 5"},
        {R"([{"frame": 0, "jump": true}])", "s.json: step 0: unknown key 'jump'"},
        {R"({"frame": 0})", "s.json: a script is a list of steps"},
        {deep(100000), "s.json: nested deeper than 200 levels"},
        {R"([{"frame": 0, "timeScale": 1e400}])",
         "s.json: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        // Refused when the step runs: the scene decides what the names mean.
        {R"([{"frame": 1, "set": {"object": "/Ball", "component": "RigidBody", "field": "velocity", "value": [1e39, 0]}}])",
         "s.json: step 0: \"set\": RigidBody.velocity: 1e+39 lies beyond the range of a float"},
        {R"([{"frame": 1, "set": {"object": "/Ball", "component": "RigidBody", "field": "mass", "value": "nan"}}])",
         "s.json: step 0: \"set\": RigidBody.mass: expected a number, got \"nan\""},
        {R"([{"frame": 0, "set": {"object": "/Nobody", "component": "RigidBody", "field": "mass", "value": 1}}])",
         "s.json: step 0: no object at '/Nobody'"},
        {R"([{"frame": 0, "call": {"object": "/Ball", "behaviour": "RigidBody", "operation": "fly"}}])",
         "s.json: step 0: RigidBody has no operation 'fly'"},
        {R"([{"frame": 0, "static": {"key": "No.such", "value": 1}}])", "s.json: step 0: no static 'No.such'"},
    };
    for (const Row& row : rows) {
        const std::string message = firstRefusal(row.script);
        EXPECT_NE(message.find(row.expected), std::string::npos)
            << row.expected << "\n  got: " << message.substr(0, 300);
        // Keeps the message short whatever the script's size: the row with 100,000 nested lists is
        // 200,000 characters long and must not be quoted back.
        EXPECT_LT(message.size(), 400u) << row.expected;
    }
}

// The velocity 1e30 fits a float, whose limit is about 3.4e38, so parse and apply both let it
// pass. The refusal has to come from physics, as a line in the log and not as an exception.
TEST(BadScript, AnAbsurdVelocityFromAScriptIsRefusedByPhysicsWithOneError) {
    Stage s(scene);
    const Script script = Script::parse(
        R"([{"frame": 0, "set": {"object": "/Ball", "component": "RigidBody", "field": "velocity", "value": [1e30, 0]}}])",
        "s.json");
    // The step acts in frame 0 only. The nine frames after it show that the error is not logged
    // again.
    for (std::int64_t f = 0; f < 10; ++f) {
        script.apply(s.engine, f);
        s.step();
    }
    // Asserted, since the next line reads entry 0.
    ASSERT_EQ(s.engine.log.lines().size(), 1u);
    EXPECT_NE(s.engine.log.lines()[0].text.find("physics on '/Ball' refused the velocity (1e+30, 0)"),
              std::string::npos);
    // The refused velocity must not have been used: at 1e30 even one tiny time step would carry
    // the ball far beyond 1.
    EXPECT_LT(std::abs(s.object("/Ball").position().x), 1.0f);
}
