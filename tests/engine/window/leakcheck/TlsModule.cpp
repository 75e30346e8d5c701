// A library loaded at run time with one thread-local word: each thread's block for it is
// allocated through malloc when that thread first touches it, and holds nothing else, so the
// word's address is the block's address.

namespace {

thread_local long word = 0;

}  // namespace

extern "C" __attribute__((visibility("default"))) long* LeakCheckTlsWord() { return &word; }
