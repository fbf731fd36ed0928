#include "platform/sdl/memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace mg::sdl {
namespace {

constexpr std::size_t largeFrom = 256U << 10U, pageSize = 4U << 10U, hugePage = 2U << 20U;
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14; older systems refuse it and fill pages as touched
#endif

/// The large blocks handed out, by their start, with the length of each mapping. Blocks that SDL had of the
/// C library before, or small ones, are not in it and go back there.
struct Blocks {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> lengths;

    static Blocks& all() {
        static auto* blocks = new Blocks;  // never destroyed: SDL may free after static destruction
        return *blocks;
    }

    std::size_t lengthOf(void* block) {
        const std::scoped_lock lock(mutex);
        const auto found = lengths.find(block);
        return found == lengths.end() ? 0 : found->second;
    }
};

void* mapBlock(std::size_t size) {
    const std::size_t length = (size + pageSize - 1) / pageSize * pageSize;
    const bool huge = length >= hugePage;
    const std::size_t reserved = length + (huge ? hugePage : 0);
    void* made = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (made == MAP_FAILED) return nullptr;
    auto* base = static_cast<char*>(made);
    char* start = base;
    if (huge) {
        // Huge pages lie on their own boundaries, so the block starts on one and the rest is given back.
        const auto address = reinterpret_cast<std::uintptr_t>(base);
        start = base + ((hugePage - address % hugePage) % hugePage);
        if (start > base) munmap(base, start - base);
        if (char* end = start + length; end < base + reserved) munmap(end, base + reserved - end);
        madvise(start, length, MADV_HUGEPAGE);
    }
    madvise(start, length, MADV_POPULATE_WRITE);
    Blocks& blocks = Blocks::all();
    const std::scoped_lock lock(blocks.mutex);
    blocks.lengths.emplace(start, length);
    return start;
}

void release(void* block) {
    if (!block) return;
    Blocks& blocks = Blocks::all();
    std::size_t length = 0;
    {
        const std::scoped_lock lock(blocks.mutex);
        const auto found = blocks.lengths.find(block);
        if (found != blocks.lengths.end()) length = found->second, blocks.lengths.erase(found);
    }
    if (length > 0) {
        munmap(block, length);
    } else {
        std::free(block);
    }
}

void* allocate(std::size_t size) {
    return size >= largeFrom ? mapBlock(size) : std::malloc(size);
}

void* allocateZeroed(std::size_t count, std::size_t size) {
    if (count == 0 || size == 0) count = size = 1;  // as SDL's own would
    if (count > SIZE_MAX / size) return nullptr;
    // A fresh mapping is zeroed already.
    return count * size >= largeFrom ? mapBlock(count * size) : std::calloc(count, size);
}

void* reallocate(void* block, std::size_t size) {
    if (!block) return allocate(size);
    const std::size_t had = Blocks::all().lengthOf(block);
    if (had == 0 && size < largeFrom) return std::realloc(block, size);
    if (had >= size && size >= largeFrom) return block;
    void* moved = allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(size, had > 0 ? had : malloc_usable_size(block)));
    release(block);
    return moved;
}

}  // namespace

void keepLargeBlocksApart() {
    static std::once_flag done;
    std::call_once(done, [] { SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release); });
}

}  // namespace mg::sdl
