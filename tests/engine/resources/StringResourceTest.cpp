// The string table: slots, unset slots, and identifiers beyond the table.
#include "engine/resources/StringResource.h"

#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

namespace lumora
{
namespace
{
// Slot 2 is set to empty text and slot 1 is never set; both read as empty, while identifiers from
// 3 up read the missing marker.
TEST(StringResourceTest, SetAndGetWithinAndBeyondTheTable)
{
    StringResource strings;
    strings.AllocateIdentifiers(3);
    strings.Set(0, "Start Game");
    strings.Set(2, "");
    EXPECT_EQ(strings.Get(0), "Start Game");
    EXPECT_EQ(strings.Get(1), "") << "an unset slot is empty";
    EXPECT_EQ(strings.Get(3), "<STRING MISSING>");
    // Both out-of-range reads return the same object, compared by address.
    EXPECT_EQ(&strings.Get(3), &strings.Get(4000000000u)) << "one shared text";

    strings.Set(0, "Continue");
    EXPECT_EQ(strings.Get(0), "Continue");

    sprite_test::LogCapture log;
    // Setting past the table logs the message and does not grow the table, so slot 3 stays
    // missing.
    strings.Set(3, "Too far");
    EXPECT_EQ(log.Text(),
              "Unable to initialise string resource \"Too far\" (id 3). String Resource array "
              "allocation not sufficient (size: 3). Ensure AllocateIdentifiers called with maximum "
              "string resource ID.\n");
    EXPECT_EQ(strings.Get(3), "<STRING MISSING>");

    strings.AllocateIdentifiers(1);
    EXPECT_EQ(strings.Get(0), "") << "reallocating empties every slot";
    EXPECT_EQ(strings.Get(1), "<STRING MISSING>");
}
} // namespace
} // namespace lumora
