#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>

// What this process holds, as the kernel and the heap account for it.
namespace Vorn::ProcessMemory {

// Whether what the process holds means what it would without the address sanitiser, which keeps what is freed, shadows
// what is not and has a heap of its own. Under it, a test of memory only does what it measures.
#ifdef __SANITIZE_ADDRESS__
constexpr bool MEASURED = false;
#else
constexpr bool MEASURED = true;
#endif

// A line of /proc/self/status, such as "VmHWM:", in MB.
inline double Megabytes(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

inline double ResidentMegabytes() {
    return Megabytes("VmRSS:");
}

inline double PeakMegabytes() {
    return Megabytes("VmHWM:");
}

// From here on the peak counts from what is resident now.
inline void ResetPeak() {
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

// What the program has been given by the heap and not yet given back, mapped blocks with it.
inline size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

inline double HeapMegabytes() {
    return static_cast<double>(HeapBytes()) / (1 << 20);
}

}  // namespace Vorn::ProcessMemory
