#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace platform {

/// Room for items of type T in chunks of `perChunk`, one cell per index: a cell's address never
/// moves as the slab grows, and items with neighbouring indices sit side by side, so a pass over
/// them in index order walks memory in order. The owner constructs and destroys the items; a
/// cell without an item is poisoned for the address sanitizer, so reading a freed item is caught.
template <class T, std::size_t perChunk = 256>
class Slab {
public:
    Slab() = default;
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;
    ~Slab() {
        for (auto& chunk : chunks_) ASAN_UNPOISON_MEMORY_REGION(chunk.get(), sizeof(Cell) * perChunk);
    }

    /// The storage of the cell at `index`, ready for an item to be constructed in it.
    void* acquire(std::size_t index) {
        while (index / perChunk >= chunks_.size()) {
            chunks_.push_back(std::make_unique<Cell[]>(perChunk));
            ASAN_POISON_MEMORY_REGION(chunks_.back().get(), sizeof(Cell) * perChunk);
        }
        void* at = cell(index);
        ASAN_UNPOISON_MEMORY_REGION(at, sizeof(T));
        return at;
    }
    /// Destroys the item at `index` and poisons its cell.
    void destroy(std::size_t index) {
        void* at = cell(index);
        std::launder(static_cast<T*>(at))->~T();
        ASAN_POISON_MEMORY_REGION(at, sizeof(T));
    }

private:
    struct alignas(T) Cell {
        std::byte bytes[sizeof(T)];
    };
    void* cell(std::size_t index) const { return chunks_[index / perChunk].get() + index % perChunk; }

    std::vector<std::unique_ptr<Cell[]>> chunks_;
};

namespace detail {
/// Component storage: cells of one size each come from the same chunks, in creation order.
void* allocateComponent(std::size_t size);
void releaseComponent(void* p, std::size_t size);
}  // namespace detail

}  // namespace platform
