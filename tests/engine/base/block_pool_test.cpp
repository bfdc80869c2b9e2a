/*
 * Takes blocks from a pool, directly or through shared pointers, and checks which addresses come
 * back and how long the pool lives.
 */
#include "engine/base/block_pool.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

struct Record {
    int value;
    char padding[40];
};

TEST(BlockPoolTest, GivesOutAgainTheBlockThatCameBack) {
    const auto pool = std::make_shared<BlockPool>();
    auto first = std::allocate_shared<Record>(PoolAllocator<Record>{pool}, Record{1});
    const Record* address = first.get();
    first.reset();
    const auto second = std::allocate_shared<Record>(PoolAllocator<Record>{pool}, Record{2});
    EXPECT_EQ(second.get(), address);
    EXPECT_EQ(second->value, 2);
}

// The record and its reference counts share one block, so the weak pointer keeps that block taken
// after the record has died. The allocator copy kept with the counts holds the pool alive until
// the block is returned.
TEST(BlockPoolTest, AWeakReferenceGivesItsBlockBackAfterThePoolsOwnerIsGone) {
    std::weak_ptr<Record> left;
    {
        auto pool = std::make_shared<BlockPool>();
        const auto record = std::allocate_shared<Record>(PoolAllocator<Record>{pool}, Record{1});
        left = record;
    }
    EXPECT_TRUE(left.expired());
    left.reset();  // Under the address sanitiser, a block given back to a dead pool fails here.
}

TEST(BlockPoolTest, ABlockOfAnotherSizeGoesToTheHeapAndBack) {
    BlockPool pool;
    void* small = pool.Take(sizeof(Record));
    void* large = pool.Take(4 * sizeof(Record));
    // A block goes back with the size it was taken with, since a bare pointer does not carry it.
    pool.Give(large, 4 * sizeof(Record));
    pool.Give(small, sizeof(Record));
    EXPECT_EQ(pool.Take(sizeof(Record)), small);
    pool.Give(small, sizeof(Record));
}

TEST(BlockPoolTest, ARecordUsedAfterItCameBackIsCaughtByTheAddressSanitiser) {
#ifdef __SANITIZE_ADDRESS__
    BlockPool pool;
    auto* record = static_cast<Record*>(pool.Take(sizeof(Record)));
    pool.Give(record, sizeof(Record));
    // The volatile access keeps the compiler from dropping a write that nothing reads.
    EXPECT_DEATH(static_cast<volatile Record*>(record)->value = 3, "use-after-poison");
#else
    GTEST_SKIP() << "Only the address sanitiser watches the pool";
#endif
}

}  // namespace
}  // namespace Vorn
