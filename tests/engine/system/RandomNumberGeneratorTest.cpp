// The generator's sequence is fixed: every owner starts from the same state and sees the same values.
#include "engine/system/RandomNumberGenerator.h"

#include <gtest/gtest.h>

using lumora::RandomNumberGenerator;

TEST(RandomNumberGeneratorTest, FirstValuesFromTheInitialState)
{
    RandomNumberGenerator generator;
    EXPECT_FLOAT_EQ(generator.Range(0.0f, 1.0f), 93135646.0f / 999999999.0f);
    EXPECT_FLOAT_EQ(generator.Range(0.0f, 1.0f), 971044064.0f / 999999999.0f);
}

TEST(RandomNumberGeneratorTest, ScalesOntoTheRangeAndRepeatsAcrossInstances)
{
    RandomNumberGenerator first;
    for (int i = 0; i < 1000; ++i)
        first.Range(0.0f, 1.0f);
    RandomNumberGenerator reference;
    RandomNumberGenerator scaled;
    RandomNumberGenerator second;
    for (int i = 0; i < 1000; ++i)
    {
        const float unit = reference.Range(0.0f, 1.0f);
        const float value = scaled.Range(-50.0f, 150.0f);
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        ASSERT_NEAR(value, -50.0f + 200.0f * unit, 1e-3f);
        second.Range(0.0f, 1.0f);
    }
    // A generator made later gives exactly the same sequence.
    EXPECT_EQ(first.Range(0.0f, 1.0f), second.Range(0.0f, 1.0f));
}
