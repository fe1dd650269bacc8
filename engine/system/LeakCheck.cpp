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

namespace lumora
{
void CheckForLeaksNow()
{
#if defined(LUMORA_HAS_LEAK_CHECKER)
    __lsan_do_leak_check();
#endif
}
} // namespace lumora
