// The counting replacement of the global operator new and delete behind
// AllocationCounter. Include it from one source file per test program only:
// it defines the replaceable functions.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include "harness/AllocationCounter.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

long TestSupport::AllocationsSoFar() { return g_allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
