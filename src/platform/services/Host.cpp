#include "platform/services/Host.hpp"

namespace platform {

namespace {
const Host* installed = nullptr;
}  // namespace

const Host& host() {
    static const Host none;
    return installed ? *installed : none;
}

const Host* installHost(const Host* h) {
    const Host* previous = installed;
    installed = h;
    return previous;
}

}  // namespace platform
