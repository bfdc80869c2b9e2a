#include "engine/base/block_pool.h"

#include <algorithm>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace Vorn {
namespace {

// A block that waits in the pool is out of bounds to the address sanitiser, so that a record used after it was given
// back is still caught.
void Seal(void* block, size_t size, bool sealed) {
#ifdef __SANITIZE_ADDRESS__
    sealed ? ASAN_POISON_MEMORY_REGION(block, size) : ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block, (void)size, (void)sealed;
#endif
}

}  // namespace

BlockPool::~BlockPool() {
    while (free) {
        Seal(free, blockSize, false);
        ::operator delete(std::exchange(free, free->next));
    }
}

void* BlockPool::Take(size_t size) {
    if (blockSize == 0) blockSize = SizeOf(size);
    if (SizeOf(size) != blockSize) return ::operator new(size);
    if (!free) return ::operator new(blockSize);
    Seal(free, blockSize, false);
    return std::exchange(free, free->next);
}

void BlockPool::Give(void* block, size_t size) noexcept {
    if (SizeOf(size) != blockSize) return ::operator delete(block);
    free = new (block) Free{free};
    Seal(block, blockSize, true);
}

// A free block holds the link to the next.
size_t BlockPool::SizeOf(size_t size) {
    return std::max(size, sizeof(Free));
}

}  // namespace Vorn
