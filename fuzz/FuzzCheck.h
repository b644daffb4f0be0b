#pragma once

#include <cstdlib>

// A broken property: libFuzzer keeps the input that shows it.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}
