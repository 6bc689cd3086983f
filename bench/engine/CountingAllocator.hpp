#pragma once
#include <cstdint>

namespace bench {

/// Calls of the global operator new since the program started (the benchmark replaces it).
std::int64_t allocationCount();

}  // namespace bench
