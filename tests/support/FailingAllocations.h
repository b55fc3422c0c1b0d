#pragma once
// operator new of the whole test program, made to fail from a chosen allocation on: every
// allocation after the first `gAllocationsLeft` throws std::bad_alloc (-1: none fails).
// Include it in exactly one file of a program. A sanitizer keeps the allocation functions
// to itself: there nothing is replaced and KORV_REPLACES_OPERATOR_NEW is 0.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KORV_REPLACES_OPERATOR_NEW 0
#else
#define KORV_REPLACES_OPERATOR_NEW 1
#endif

namespace {
// Allocations that still succeed before every further one fails; -1 for no failure.
std::atomic<int64_t> gAllocationsLeft{-1};
// Allocations made, failed ones included.
std::atomic<uint64_t> gAllocations{0};

[[maybe_unused]] void* allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gAllocationsLeft.load(std::memory_order_relaxed) >= 0 &&
        gAllocationsLeft.fetch_sub(1, std::memory_order_relaxed) <= 0) {
        gAllocationsLeft.store(0, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

#if KORV_REPLACES_OPERATOR_NEW
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
