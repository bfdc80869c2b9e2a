// Opens a library whose thread-local block the loader allocates on the heap, once in a child of its own for each of a
// run of heap layouts, so that in one of them the block begins 16 bytes into a page. The leak check at each child's
// exit must end as it does for any other program, and find no leak in what only the block holds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uintptr_t PAGE = 4096;
constexpr std::uintptr_t HARMFUL_OFFSET = 16;
constexpr int LAYOUTS = 130;

// Blocks of the thread-local block's size, taken before the library is opened, move where it falls.
void* taken[LAYOUTS];

int OpenAfter(const char* library, int blocks, int report) {
    for (int i = 0; i < blocks; ++i) taken[i] = std::malloc(48);
    void* handle = dlopen(library, RTLD_NOW);
    if (!handle) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* touch = reinterpret_cast<void* (*)()>(dlsym(handle, "TouchThreadLocalBlock"));
    if (!touch) return 2;
    const auto at = reinterpret_cast<std::uintptr_t>(touch());
    return write(report, &at, sizeof at) == sizeof at ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: test-thread-locals LIBRARY\n", stderr);
        return 2;
    }
    int reached = 0;
    int failed = 0;
    for (int blocks = 0; blocks < LAYOUTS; ++blocks) {
        int channel[2];
        if (pipe(channel) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(channel[0]);
            std::exit(OpenAfter(argv[1], blocks, channel[1]));
        }
        close(channel[1]);
        std::uintptr_t at = 0;
        const bool told = read(channel[0], &at, sizeof at) == sizeof at;
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (told && at % PAGE == HARMFUL_OFFSET) ++reached;
        if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::fprintf(stderr,
                         "After %d blocks the thread-local block was at %#zx, and the program ended with %s %d.\n",
                         blocks, static_cast<size_t>(at), WIFEXITED(status) ? "status" : "signal",
                         WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        }
    }
    if (reached == 0) {
        std::fputs("No layout put the thread-local block 16 bytes into a page, so the check was never tried.\n",
                   stderr);
        return 1;
    }
    std::printf("%d of %d layouts put the block 16 bytes into a page; %d programs failed.\n", reached, LAYOUTS, failed);
    return failed == 0 ? 0 : 1;
}
