/*
 * Keeps the list of record kinds and finds records in the current engine's content.
 */
#include "platform/content/Record.hpp"

#include "platform/content/Content.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

namespace {
// Built on first use, so registrations made by static initialisers in other source files work in
// whatever order they run.
std::vector<RecordKind>& kinds() {
    static std::vector<RecordKind> all;
    return all;
}
}  // namespace

const std::vector<RecordKind>& recordKinds() { return kinds(); }

bool registerRecordKind(std::string folder, std::function<void(const RecordDesc&)> check) {
    kinds().push_back({std::move(folder), std::move(check)});
    return true;
}

const RecordDesc& findRecord(const std::string& path) {
    // Having no engine or no content is reported like a missing record.
    const Content* content = Engine::hasCurrent() ? Engine::current().content() : nullptr;
    const RecordDesc* found = content ? content->findRecord(path) : nullptr;
    if (!found) throw ContentError("no record '" + path + "'");
    return *found;
}

}  // namespace platform
