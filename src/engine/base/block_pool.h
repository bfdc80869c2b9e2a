#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace Vorn {

// Keeps the blocks of one size that it gave out and got back, to give them out again: for the small records that a
// frame makes and drops by the dozen. A block of another size comes from the heap and goes back to it. One thread only.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    void* Take(size_t size);
    void Give(void* block, size_t size) noexcept;

private:
    struct Free {
        Free* next;
    };

    static size_t SizeOf(size_t size);

    size_t blockSize = 0;  // Fixed by the first block taken.
    Free* free = nullptr;
};

// Lets std::allocate_shared draw its blocks from a pool. Every copy holds the pool, so a weak reference that outlives
// the pool's first owner can still give its block back.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(std::shared_ptr<BlockPool> pool) : pool(std::move(pool)) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : pool(other.pool) {}

    T* allocate(size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(pool->Take(count * sizeof(T)));
    }
    void deallocate(T* block, size_t count) noexcept { pool->Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return pool == other.pool;
    }

private:
    template <class U>
    friend class PoolAllocator;

    std::shared_ptr<BlockPool> pool;
};

}  // namespace Vorn
