#include <cstdlib>

#include "protocol/records.h"
#include "protocol/wire.h"

namespace Vorn {
namespace {

// Any bytes are refused or read; and what was read is written in a form that reads back to the same.
template <class T>
void CheckRoundTrip(std::span<const uint8_t> bytes) {
    Ref<T> record;
    try {
        record = Decode<T>(bytes);
    } catch (const DecodeError&) {
        return;
    }
    const auto written = Encode(record);
    if (Encode(Decode<T>(written)) != written) std::abort();
}

}  // namespace
}  // namespace Vorn

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vorn::CheckRoundTrip<Vorn::BaseRes>({data, size});
    Vorn::CheckRoundTrip<Vorn::GameData>({data, size});
    return 0;
}
