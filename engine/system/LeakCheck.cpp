// The leak check of sanitizer builds, run on request.
#include "engine/system/LeakCheck.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define LUMORA_HAS_LEAK_CHECKER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_HAS_LEAK_CHECKER 1
#endif

#if defined(LUMORA_HAS_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

#if defined(LUMORA_HAS_LEAK_CHECKER)
// Once the OpenGL driver has been loaded at run time, the checker's scan of the thread-local storage it
// recorded through __tls_get_addr (that of libraries opened at run time) crashes now and then ("Tracer
// caught signal 11"), after the program itself ran fine. Without those records the scan still reaches
// that storage through each thread's own, so nothing is reported falsely. ASAN_OPTIONS still overrides
// this.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace lumora
{
void CheckForLeaksNow()
{
#if defined(LUMORA_HAS_LEAK_CHECKER)
    __lsan_do_leak_check();
#endif
}
} // namespace lumora
