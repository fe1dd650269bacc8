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
