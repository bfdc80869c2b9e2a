#include "engine/base/block_pool.h"

#include <algorithm>
#include <utility>

namespace Vorn {

BlockPool::~BlockPool() {
    while (free) ::operator delete(std::exchange(free, free->next));
}

void* BlockPool::Take(size_t size) {
    if (blockSize == 0) blockSize = SizeOf(size);
    if (SizeOf(size) != blockSize) return ::operator new(size);
    return free ? std::exchange(free, free->next) : ::operator new(blockSize);
}

void BlockPool::Give(void* block, size_t size) noexcept {
    if (SizeOf(size) != blockSize) return ::operator delete(block);
    free = new (block) Free{free};
}

// A free block holds the link to the next.
size_t BlockPool::SizeOf(size_t size) {
    return std::max(size, sizeof(Free));
}

}  // namespace Vorn
