#include "platform/core/Slab.hpp"

#include <array>

namespace platform::detail {

namespace {

constexpr std::size_t cellAlign = alignof(std::max_align_t);
constexpr std::size_t largestCell = 1024;
constexpr std::size_t chunkBytes = 64 * 1024;

// One size of cell: handed out from the current chunk in order, freed cells reused first.
struct SizeClass {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::vector<void*> freed;
};

// Process-wide, as a component may outlive the engine that made it (a template's prototype);
// the chunks stay reachable from here for as long as the process runs.
struct Arena {
    std::array<SizeClass, largestCell / cellAlign + 1> classes;
    std::vector<std::unique_ptr<std::byte[]>> chunks;
};

Arena& arena() {
    static Arena* a = new Arena;
    return *a;
}

std::size_t classOf(std::size_t size) { return (size + cellAlign - 1) / cellAlign; }

}  // namespace

void* allocateComponent(std::size_t size) {
    if (size > largestCell) return ::operator new(size);
    Arena& a = arena();
    SizeClass& c = a.classes[classOf(size)];
    void* p;
    if (!c.freed.empty()) {
        p = c.freed.back();
        c.freed.pop_back();
    } else {
        const std::size_t cell = classOf(size) * cellAlign;
        if (static_cast<std::size_t>(c.end - c.next) < cell) {
            a.chunks.push_back(std::make_unique<std::byte[]>(chunkBytes));
            c.next = a.chunks.back().get();
            c.end = c.next + chunkBytes - chunkBytes % cell;
            ASAN_POISON_MEMORY_REGION(c.next, chunkBytes);
        }
        p = c.next;
        c.next += cell;
    }
    ASAN_UNPOISON_MEMORY_REGION(p, size);
    return p;
}

void releaseComponent(void* p, std::size_t size) {
    if (!p) return;
    if (size > largestCell) {
        ::operator delete(p, size);
        return;
    }
    ASAN_POISON_MEMORY_REGION(p, size);
    arena().classes[classOf(size)].freed.push_back(p);
}

}  // namespace platform::detail
