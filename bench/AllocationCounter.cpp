/*
 * Puts counting versions of the C allocation functions in front of glibc's: each allocation call
 * that gets as far as the heap adds one to a shared atomic counter and is then forwarded. free
 * leaves the counter alone, so it is a running total of requests, not of live blocks, and the cost
 * of a stretch of code is the difference between two reads. Under a sanitizer the replacements are
 * compiled out, isCounting() answers false and the total stays at 0.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

// A sanitizer brings its own malloc; counting is then left to it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QELMORA_BENCH_NO_MALLOC_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QELMORA_BENCH_NO_MALLOC_COUNT 1
#endif
#endif

namespace {
// Initialised at compile time, so it is ready for allocations made by static constructors before
// main.
std::atomic<std::uint64_t> allocations{0};
}

namespace qelmora::bench {

#ifdef QELMORA_BENCH_NO_MALLOC_COUNT
bool AllocationCounter::isCounting()
{
    return false;
}
#else
bool AllocationCounter::isCounting()
{
    return true;
}
#endif

std::uint64_t AllocationCounter::count()
{
    // Relaxed order loses no increment but orders no other memory between threads.
    return allocations.load(std::memory_order_relaxed);
}

} // namespace qelmora::bench

#ifndef QELMORA_BENCH_NO_MALLOC_COUNT
// glibc lets the executable define the allocation functions; these count
// and hand over to glibc's own allocator, so every pointer still comes from
// and goes back to the one heap.
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* pointer, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void __libc_free(void* pointer) noexcept;

void* malloc(size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) noexcept
{
    // Counts as one request even when the block shrinks or stays where it is.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) noexcept
{
    // An alignment of 24 is refused, since 24 & 23 is 16; 16 passes, since 16 & 15 is 0. A refused
    // call is not counted.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* pointer = __libc_memalign(alignment, size);
    // A failed request has been counted by now, and *result keeps its old value.
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

void free(void* pointer) noexcept
{
    __libc_free(pointer);
}
}
#endif
