#include "platform/frontend/Session.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/widgets/Button.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/frontend/ObjectPath.hpp"

namespace platform::frontend {

Session::Session(const LaunchOptions& options)
    : launch_(options), engine(launch_.engine), seed_(options.seed), scene_(options.scene) {}

Session::Session(std::shared_ptr<Content> content, const LaunchOptions& options)
    : launch_(std::move(content), options), engine(launch_.engine), seed_(options.seed), scene_(options.scene) {}

// Defined here because Script is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Session::~Session() = default;

void Session::record(const std::string& path) {
    if (launch_.frame() != 0) throw std::logic_error("a recording starts before the first frame");
    // A replay reseeds the generator from the header, so a run left at its own start has no seed to write.
    if (!seed_) throw std::logic_error("a recording needs a session started with a seed");
    recorder_ = std::make_unique<InputRecorder>(path, *seed_, scene_, engine.dataFolder);
}

void Session::apply(const FrameInput& in) {
    // Keys and axes change only where the player changed them, so a script's held key or axis
    // ("until changed") survives the frames in which the player does nothing.
    // What the advertising service did before the frame comes first, as it did when recorded.
    for (const AdvertEvent& a : in.adverts) {
        try {
            engine.adverts().apply(a);
        } catch (const ContentError& e) {
            if (in.origin.where.empty()) throw;
            throw ContentError(in.origin.where + ": \"adverts\": " + e.what());
        }
    }
    Input& input = engine.input;
    for (const std::string& k : last_.keys)
        if (std::find(in.keys.begin(), in.keys.end(), k) == in.keys.end()) input.setKey(k, false);
    for (const std::string& k : in.keys)
        if (std::find(last_.keys.begin(), last_.keys.end(), k) == last_.keys.end()) input.setKey(k, true);
    if (in.horizontal != last_.horizontal) input.setAxis(Axis::Horizontal, in.horizontal);
    if (in.vertical != last_.vertical) input.setAxis(Axis::Vertical, in.vertical);
    last_ = in;
    if (in.fire1) input.pressButton(VirtualButton::Fire1);
    if (in.jump) input.pressButton(VirtualButton::Jump);
    for (const auto& [path, text] : in.texts)
        if (Object* o = findByPath(engine, path))
            if (auto* f = o->find<InputField>()) f->setText(text);
    for (const std::string& path : in.clicks)
        if (Object* o = findByPath(engine, path))
            if (auto* b = o->find<Button>()) b->click();
}

void Session::runFrame(const FrameInput& input) {
    apply(input);
    launch_.applyScript();
    std::vector<AdvertEvent> ownAdverts = engine.adverts().takeOwnEvents();
    if (recorder_) {
        FrameInput recorded = input;
        recorded.adverts.insert(recorded.adverts.end(), ownAdverts.begin(), ownAdverts.end());
        recorder_->write(recorded);
    }
    launch_.runFrame(input.dt);
}

}  // namespace platform::frontend
