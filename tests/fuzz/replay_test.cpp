/*
 * Feeds each file of the "FuzzCorpus" folder to the fuzz target's entry point, so that an ordinary
 * test run repeats those inputs.
 */
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/resources/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Vorn {
namespace {

TEST(Corpus, ReplaysWithoutAFinding) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder() / "FuzzCorpus")) {
        const auto bytes = ReadFile(entry.path()).value();
        EXPECT_NO_THROW(LLVMFuzzerTestOneInput(bytes.data(), bytes.size())) << entry.path();
        ++inputs;
    }
    // An empty folder would otherwise pass without testing anything.
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace Vorn
