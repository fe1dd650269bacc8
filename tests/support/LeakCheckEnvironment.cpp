// Checks the test process for leaks once every test has run, before the libraries' own teardown.
#include "engine/system/LeakCheck.h"

#include <gtest/gtest.h>

namespace
{
class LeakCheckEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { lumora::CheckForLeaksNow(); }
};

::testing::Environment* const leakCheck = ::testing::AddGlobalTestEnvironment(new LeakCheckEnvironment);
} // namespace

// The leak checker's scan of thread-local storage crashes now and then ("Tracer caught signal 11") once
// the OpenGL driver has been loaded at run time, after every test passed. No memory of ours is held only
// through thread-local storage, so the scan leaves it out; LSAN_OPTIONS still overrides this.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}
