// The OpenGL error check's log lines and the texture-memory tally.
#include "engine/graphics/GLCheck.h"

#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumora
{
namespace
{
TEST(GLCheckTest, TextureMemoryTallyCountsFourBytesPerPixelAndKeepsItsPeak)
{
    // The tally is process-wide and held at the top of its 32-bit range once it gets there.
    const long long before = GetTextureMemory();
    AddTextureMemory(128, 64);
    EXPECT_EQ(GetTextureMemory(),
              std::min<long long>(before + 128 * 64 * 4, std::numeric_limits<std::int32_t>::max()));
    EXPECT_GE(GetPeakTextureMemory(), GetTextureMemory());
}

TEST(GLCheckTest, ErrorsAreLoggedWithWhereTheyWereFound)
{
    sprite_test::GLTestWindow* window = sprite_test::GLTestWindow::Get();
    if (window == nullptr)
        GTEST_SKIP() << "no display";
    window->Clear(0, 0, 0);
    sprite_test::LogCapture log;
    EXPECT_FALSE(CheckGLError("Here.cpp", 12, "Test - glNothing"));
    EXPECT_EQ(log.Text(), "");

    glEnable(0x7FFF); // not a capability: GL_INVALID_ENUM
    EXPECT_TRUE(CheckGLError("Here.cpp", 34, "Test - glEnable"));
    EXPECT_EQ(log.Text().rfind("OpenGL Error: Here.cpp - 34\n", 0), 0u) << log.Text();
    EXPECT_TRUE(log.Contains(" - Test - glEnable\n")) << log.Text();
    EXPECT_FALSE(CheckGLError("Here.cpp", 56, nullptr)) << "reading the error cleared it";
}
} // namespace
} // namespace lumora
