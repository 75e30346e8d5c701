// Places the thread-local block of a library loaded at run time 16 bytes past a page boundary,
// the one spot where the address sanitizer's runtime misreads the allocator's chunk header as
// the block's extent (see engine/window/SanitizerDefaults.cpp), then exits normally so the
// leak checker scans every thread. Passing means the process exits 0; with the misread range
// recorded, the leak checker's tracer crashes at exit instead.
//
// Needs the allocator's quarantine off (ASAN_OPTIONS=quarantine_size_mb=0:...), so that the
// chunk freed last is the next one handed out.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kMisreadOffset = 16;  // the offset of the header the runtime expects

std::uintptr_t PageOffset(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % kPage; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TLS_MODULE\n", argv[0]);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  using WordFn = long* (*)();
  auto word = reinterpret_cast<WordFn>(dlsym(module, "LeakCheckTlsWord"));
  if (!word) {
    std::fprintf(stderr, "%s has no LeakCheckTlsWord\n", argv[1]);
    return 2;
  }

  // Chunks of the block's size (one long) until one starts at the misread offset.
  std::vector<void*> others;
  others.reserve(1 << 16);
  void* chosen = nullptr;
  while (!chosen && others.size() < others.capacity()) {
    void* p = std::malloc(sizeof(long));
    if (PageOffset(p) == kMisreadOffset) {
      chosen = p;
    } else {
      others.push_back(p);
    }
  }
  for (void* p : others) std::free(p);
  if (!chosen) {
    std::fprintf(stderr, "no chunk of %zu bytes starts %zu bytes past a page boundary\n", sizeof(long),
                 static_cast<std::size_t>(kMisreadOffset));
    return 1;
  }
  std::free(chosen);  // freed last, so handed out first: the block's allocation gets it

  long* w = word();  // this thread's first touch allocates the block
  *w = 42;
  if (PageOffset(w) != kMisreadOffset) {
    std::fprintf(stderr, "the thread-local block landed at %p, not %zu bytes past a page boundary: "
                 "the allocator's quarantine is on, or the block is not allocated as assumed\n",
                 static_cast<void*>(w), static_cast<std::size_t>(kMisreadOffset));
    return 1;
  }
  std::printf("thread-local block at %p; the leak checker scans it at exit\n", static_cast<void*>(w));
  return 0;
}
