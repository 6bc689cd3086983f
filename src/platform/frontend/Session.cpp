/*
 * Prepares an engine for one run and steps it a frame at a time. Both constructors end in start,
 * which sets the engine up and loads the scene; after that runFrame passes the input on, lets the
 * script act, records and advances the engine. frame_ counts the finished frames and tells the
 * script where it is, while last_ keeps the previous input so that changes can be told from held
 * state.
 */
#include "platform/frontend/Session.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Button.hpp"
#include "platform/Content.hpp"
#include "platform/DataFolder.hpp"
#include "platform/InputField.hpp"
#include "platform/Simulator.hpp"
#include "platform/frontend/ObjectPath.hpp"

namespace platform::frontend {

namespace {

std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Session::Session(const SessionOptions& options) {
    start(Content::load(options.contentDir.empty() ? defaultContentFolder() : options.contentDir), options);
}

Session::Session(std::shared_ptr<Content> content, const SessionOptions& options) { start(std::move(content), options); }

// Defined here because Script is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Session::~Session() = default;

void Session::start(std::shared_ptr<Content> content, const SessionOptions& options) {
    // The registry is shared by the process, so values left by an earlier session must go before
    // the scene loads.
    ClassRegistry::instance().resetStatics();
    engine.log.setEcho(options.echoLog);
    seed_ = options.seed;
    scene_ = options.scene;
    engine.random.seed(options.seed);
    engine.adverts.setFollowing(options.followRecording);
    engine.dataFolder = resolveDataFolder(options.dataDir);
    engine.setContent(std::move(content));
    if (!options.scriptFile.empty())
        script_ = std::make_unique<Script>(Script::parse(readText(options.scriptFile), options.scriptFile));
    // Comes last, so the scene loads with the seed, data folder, content and script already set.
    engine.loadSceneNow(options.scene);
}

void Session::record(const std::string& path) {
    if (frame_ != 0) throw std::logic_error("a recording starts before the first frame");
    recorder_ = std::make_unique<InputRecorder>(path, seed_, scene_, engine.dataFolder);
}

void Session::apply(const FrameInput& in) {
    // Keys and axes change only where the player changed them, so a script's held key or axis
    // ("until changed") survives the frames in which the player does nothing.
    // What the advertising service did before the frame comes first, as it did when recorded.
    for (const AdvertEvent& a : in.adverts) engine.adverts.apply(a);
    Input& input = engine.input;
    // With A and B held before and B and C held now, A is released, C is pressed and B gets no
    // call.
    for (const std::string& k : last_.keys)
        if (std::find(in.keys.begin(), in.keys.end(), k) == in.keys.end()) input.setKey(k, false);
    for (const std::string& k : in.keys)
        if (std::find(last_.keys.begin(), last_.keys.end(), k) == last_.keys.end()) input.setKey(k, true);
    if (in.horizontal != last_.horizontal) input.setAxis(Axis::Horizontal, in.horizontal);
    if (in.vertical != last_.vertical) input.setAxis(Axis::Vertical, in.vertical);
    last_ = in;
    if (in.fire1) input.pressButton(VirtualButton::Fire1);
    if (in.jump) input.pressButton(VirtualButton::Jump);
    // Texts go in before the clicks, so a button clicked in the same frame finds its field filled.
    // A path that leads to no object or no field is skipped.
    for (const auto& [path, text] : in.texts)
        if (Object* o = findByPath(engine, path))
            if (auto* f = o->find<InputField>()) f->setText(text);
    for (const std::string& path : in.clicks)
        if (Object* o = findByPath(engine, path))
            if (auto* b = o->find<Button>()) b->click();
}

void Session::runFrame(const FrameInput& input) {
    apply(input);
    // Runs after the player's input, so where both set the same key the script's value stands.
    if (script_) script_->apply(engine, frame_);
    std::vector<AdvertEvent> ownAdverts = engine.adverts.takeOwnEvents();
    if (recorder_) {
        FrameInput recorded = input;
        recorded.adverts.insert(recorded.adverts.end(), ownAdverts.begin(), ownAdverts.end());
        recorder_->write(recorded);
    }
    engine.runFrame(input.dt);
    ++frame_;
}

}  // namespace platform::frontend
