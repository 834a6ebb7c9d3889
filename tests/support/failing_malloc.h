// Native lane only: malloc and free of the test program's own code (the
// part libraries it links included) pass through here, linked with
// -Wl,--wrap=malloc,--wrap=free, so that a test can make allocations fail
// and count the blocks still held.
#ifndef TESTS_SUPPORT_FAILING_MALLOC_H
#define TESTS_SUPPORT_FAILING_MALLOC_H

#include <stddef.h>

// Every malloc of at least bytes fails from now on; 0 lets all succeed.
void fail_mallocs_from(size_t bytes);
// Blocks malloc'ed through the wrapper and not yet freed.
long live_mallocs(void);
// The most bytes the blocks held at once since the last call, which starts
// the count again from the bytes they hold now.
size_t take_peak_malloc_bytes(void);

#endif
