#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>

// What this process holds, as the kernel and the heap account for it.
namespace Vorn::ProcessMemory {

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
