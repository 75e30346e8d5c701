#pragma once
// Mesa's software OpenGL driver makes allocations for the life of the process that the leak
// checker of sanitizer builds cannot see as reachable (they are held from memory it does not
// scan), so every run that opens a window would be reported as leaking. While a scope is
// alive, allocations made on this thread are not reported. Scopes go around calls into the
// window system and the driver only, never around our own bookkeeping. In other builds the
// scope is empty.

#if defined(__SANITIZE_ADDRESS__)
#define BOLTYARD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOLTYARD_LEAK_CHECKED 1
#endif
#endif

#if defined(BOLTYARD_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class DriverLeakScope {
 public:
#if defined(BOLTYARD_LEAK_CHECKED)
  DriverLeakScope() { __lsan_disable(); }
  ~DriverLeakScope() { __lsan_enable(); }
#else
  DriverLeakScope() {}  // user-provided, so a scope object is never an "unused variable"
  ~DriverLeakScope() {}
#endif
  DriverLeakScope(const DriverLeakScope&) = delete;
  DriverLeakScope& operator=(const DriverLeakScope&) = delete;
};

}  // namespace engine
