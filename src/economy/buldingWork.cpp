#include "economy/buldingWork.hpp"

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buldingWork);

void buldingWork::describe(platform::Describer<buldingWork>& d) { d.field("hs", &buldingWork::hs); }

void buldingWork::begin() {
    // Found by type, not by tag; with no record the handle stays empty and each tick fails.
    const heroStats* record = platform::engine().findFirst<heroStats>();
    hs = record ? platform::refTo(*record) : platform::Ref<heroStats>();
}

void buldingWork::tick() { hs->money = addSaturating(hs->money, 1); }

}  // namespace arcwood
