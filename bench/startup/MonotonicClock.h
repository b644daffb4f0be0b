#pragma once

#include <ctime>

// The monotonic clock in nanoseconds: the same clock in every process of
// the machine, so that a child's moments compare with its parent's.
inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
