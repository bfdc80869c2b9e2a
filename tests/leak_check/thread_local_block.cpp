// A library whose thread-local block is small enough to be given the heap's narrowest red zone. What the block holds
// is held nowhere else.

#include <cstdlib>

namespace {

struct Block {
    void* held;
    char rest[40];
};

thread_local Block block;

}  // namespace

extern "C" void* TouchThreadLocalBlock() {
    block.held = std::malloc(100);
    return &block;
}
