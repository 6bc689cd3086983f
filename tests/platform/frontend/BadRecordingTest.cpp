// Broken input recordings: each row a file and the one message it is refused with, naming the
// file, the line and the field. Nothing of a refused recording is written anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/core/Errors.hpp"
#include "platform/frontend/InputRecord.hpp"

using platform::ContentError;
using platform::frontend::InputRecording;
using platform::frontend::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

// A good first line and, below it, a good frame. Rows put them before the broken line, so that
// line holds the only fault.
const std::string header = R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {}})";
const std::string frame = R"({"dt": 0.016, "axes": [0, 0]})";

// `expected` is a part of the message, looked for with find(), so a row can leave out the folder
// before the file name and any long tail.
struct Row {
    std::string text;
    std::string expected;
};

// Gives the refusal's text, or "(read)" for a file that was accepted, which matches no row and so
// shows up as a failure. Exceptions of other types are not caught and fail the test themselves.
std::string readError(const std::string& path) {
    try {
        InputRecording::read(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(read)";
}

}  // namespace

TEST(BadRecording, EachBrokenFileIsRefusedWithTheLineAndField) {
    TemporaryFolder folder;
    const std::string path = folder.path() + "/r.txt";
    // The number after r.txt is the line at fault: 1 for a broken header, 2 for a line after a
    // good header, 3 when a good frame stands between them. The empty file has no line to name.
    const std::vector<Row> rows = {
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": ["x"]})",
         "r.txt:1: \"files\": expected {name: base64 text}, got [\"x\"]"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {"herostats.txt": 5}})",
         "r.txt:1: \"files\": 'herostats.txt': expected base64 text, got 5"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {"a": "!!"}})",
         "r.txt:1: \"files\": 'a': bad base64 text"},
        {"[1, 2]", "r.txt:1: not an arcwood input recording"},
        {R"({"arcwood": "arcwood-input", "version": 1, "scene": 0})", "r.txt:1: needs \"seed\""},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": -1, "scene": 0})",
         "r.txt:1: \"seed\" must be a whole number from 0 to 4294967295, got -1"},
        {header + "\n" + R"({"axes": [0, 0]})", "r.txt:2: needs \"dt\""},
        {header + "\n" + R"({"dt": 0.016, "axes": [1e39, 0]})", "r.txt:2: an axis must be a number from -1"},
        {header + "\n" + R"({"dt": 0.016, "axes": 0})", "r.txt:2: \"axes\": expected [h, v], got 0"},
        {header + "\n" + R"({"dt": 1e400, "axes": [0, 0]})",
         "r.txt:2: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {header + "\n" + frame + "\n" + R"({"dt": 0.016, "axes": [0, 0], "keys": "a"})",
         "r.txt:3: \"keys\": expected a list, got \"a\""},
        {header + "\n" + R"({"dt": 0.016, "axes": [0, 0], "press": ["Fly"]})",
         "r.txt:2: \"press\": unknown virtual button 'Fly'"},
        {header + "\n" + R"({"dt": 0.016, "axes": [0, 0], "clicks": [1]})",
         "r.txt:2: \"clicks\": expected texts, got 1"},
        {header + "\n" + R"({"dt": 0.016, "axes": [0, 0], "texts": [{"object": "/A"}]})",
         "r.txt:2: \"texts\": expected {\"object\": path, \"text\": text}"},
        {header + "\n" + "[1]", "r.txt:2: a frame is an object, got [1]"},
        {header + "\n" + std::string(100000, '[') + std::string(100000, ']'), "r.txt:2: nested deeper than 200 levels"},
        {"", "r.txt: empty recording"},
    };
    for (const Row& row : rows) {
        // Truncating replaces the row before, and the temporary stream closes at the end of this
        // statement, so the text is on disk before it is read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << row.text;
        const std::string message = readError(path);
        EXPECT_NE(message.find(row.expected), std::string::npos)
            << row.expected << "\n  got: " << message.substr(0, 300);
        // A message may quote the input but not all of it: the nested row alone is over 200000
        // characters long.
        EXPECT_LT(message.size(), 400u) << row.expected;
    }
}

TEST(BadRecording, AFifoOrFolderIsRefusedWithoutWaiting) {
    TemporaryFolder folder;
    const std::string fifo = folder.path() + "/pipe.txt";
    // Opening a fifo to read normally blocks until someone opens it to write, and nobody does
    // here. The reader has to look at the kind of file first; if it did not, this test would hang
    // rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_NE(readError(fifo).find("pipe.txt: cannot be read (it is not a regular file)"), std::string::npos)
        << readError(fifo);
    // The folder itself is given as the recording, and gets a reason of its own, apart from the
    // fifo's.
    EXPECT_NE(readError(folder.path()).find("cannot be read (it is a folder)"), std::string::npos)
        << readError(folder.path());
}

TEST(BadRecording, AListOfFilesWritesNothingIntoTheDataFolder) {
    TemporaryFolder folder;
    const std::string path = folder.path() + "/r.txt";
    std::ofstream(path) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": ["x"]})"
                        << "\n"
                        << frame << "\n";
    EXPECT_THROW(InputRecording::read(path), ContentError);
    // Walking a JSON list as if it were an object gives its items the keys 0, 1 and so on, so "0"
    // is the name that "x" would have been written under.
    EXPECT_FALSE(fs::exists(folder.path() + "/0"));
}
