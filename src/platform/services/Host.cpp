/*
 * Holds the installed host as a borrowed pointer and one chosen file as a one-place mailbox: a
 * second delivery before a take replaces the first, and a take empties it.
 */
#include "platform/services/Host.hpp"

#include <utility>

namespace platform {

namespace {
const Host* installed = nullptr;
std::optional<std::vector<std::uint8_t>> chosen;
}  // namespace

void deliverChosenFile(std::vector<std::uint8_t> bytes) { chosen = std::move(bytes); }

std::optional<std::vector<std::uint8_t>> takeChosenFile() { return std::exchange(chosen, std::nullopt); }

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
