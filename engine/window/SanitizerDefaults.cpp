// Run-time defaults of the address-sanitizer build. This file is not part of the engine
// library: engine/CMakeLists.txt links it into every executable that links the engine, because
// the runtime looks the function up in the executable at start-up, before main.
//
// Why intercept_tls_get_addr=0: the runtime shipped with g++ 12 records the dynamic
// thread-local block that a library loaded at run time gets in each thread, so that the leak
// checker can scan it. It has to guess the block's extent. When a block starts 16 bytes past a
// page boundary it takes the 16 bytes before it for the block header that C libraries from
// before glibc 2.25 wrote there, and reads a start and a length from them. Ours writes none:
// those bytes are the allocator's own chunk header, so the range recorded is garbage (a start
// near zero, a length of gigabytes), and at exit the leak checker's tracer dies scanning it
// ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") after every test
// passed. Where the block lands depends on every allocation made before it, so the crash comes
// and goes with the length of the build folder's path and the arguments. Libraries that get
// such blocks here: LLVM, which the software OpenGL driver loads to compile shaders, and ALSA,
// which SDL loads for sound.
//
// Nothing is lost by turning the recording off: with this runtime and glibc 2.25 or later
// every correctly guessed block is recorded with length zero, so it was never scanned anyway.
// Leak checking itself stays on everywhere. ASAN_OPTIONS still overrides this default.
// tests/engine/window/leakcheck/ reproduces the bad guess on purpose and keeps it fixed.

#if defined(__SANITIZE_ADDRESS__)
#define BOLTYARD_ASAN_DEFAULTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOLTYARD_ASAN_DEFAULTS 1
#endif
#endif

#if defined(BOLTYARD_ASAN_DEFAULTS)
#include <sanitizer/asan_interface.h>

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
