#pragma once

#include <cstdint>

namespace qelmora::bench {

// Counts every heap allocation of the process (malloc, calloc, realloc,
// aligned allocations and so every operator new, Qt's containers and
// images included), on every thread.
class AllocationCounter {
public:
    // False when a sanitizer owns malloc; the counts are then meaningless.
    static bool isCounting();
    static std::uint64_t count();
};

} // namespace qelmora::bench
