// Runs the art generator on a few sprite sets and checks the pictures the build turns into sprite files.
#include "game/assets/GameResources.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The generator is built beside the game: <build>/bin/quorvane and <build>/tools/art/quorvane_artgen.
fs::path GeneratorPath()
{
    return fs::path(QUORVANE_BINARY_PATH).parent_path().parent_path() / "tools" / "art" / "quorvane_artgen";
}

int RunGenerator(const fs::path& outDir, const std::vector<std::string>& sets)
{
    std::string command = "'" + GeneratorPath().string() + "' '" + outDir.string() + "'";
    for (const std::string& s : sets)
    {
        command += " " + s;
    }
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 32-bit uncompressed TGA as the generator writes it, rows turned top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

::testing::AssertionResult ReadPicture(const fs::path& path, Picture& picture)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    if (bytes.size() < 18)
    {
        return ::testing::AssertionFailure() << path << " is too short";
    }
    picture.width = bytes[12] | bytes[13] << 8;
    picture.height = bytes[14] | bytes[15] << 8;
    if (bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 2 || bytes[16] != 32)
    {
        return ::testing::AssertionFailure() << path << " is not an uncompressed 32-bit TGA";
    }
    // Eight alpha bits, bottom-left origin: the order every TGA reader takes for granted.
    if (bytes[17] != 8)
    {
        return ::testing::AssertionFailure() << path << " has descriptor " << int(bytes[17]);
    }
    const size_t size = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width < 1 || picture.height < 1 || bytes.size() != 18 + size)
    {
        return ::testing::AssertionFailure() << path << " has a size that does not match its header";
    }
    picture.rgba.resize(size);
    for (int y = 0; y < picture.height; ++y)
    {
        const std::uint8_t* row =
            &bytes[18 + static_cast<size_t>(picture.height - 1 - y) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x)
        {
            std::uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            out[0] = row[x * 4 + 2];
            out[1] = row[x * 4 + 1];
            out[2] = row[x * 4 + 0];
            out[3] = row[x * 4 + 3];
        }
    }
    return ::testing::AssertionSuccess();
}

struct Bounds
{
    int minX, minY, maxX, maxY;
};

// Inclusive box of the pixels the converter keeps when it trims a picture.
Bounds VisibleBounds(const Picture& p)
{
    Bounds b{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
    {
        for (int x = 0; x < p.width; ++x)
        {
            if (p.Alpha(x, y) != 0)
            {
                b.minX = std::min(b.minX, x);
                b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x);
                b.maxY = std::max(b.maxY, y);
            }
        }
    }
    return b;
}

// Mean difference per byte over the pixels visible in either picture; two renderings of one pose
// differ only by rounding.
double MeanDifference(const Picture& a, const Picture& b)
{
    double sum = 0;
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    {
        if (a.rgba[i + 3] == 0 && b.rgba[i + 3] == 0)
        {
            continue;
        }
        for (size_t k = 0; k < 4; ++k)
        {
            sum += std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
        }
        count += 4;
    }
    return count ? sum / count : 0.0;
}

class ArtworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(GeneratorPath()))
        {
            GTEST_SKIP() << "the art generator is not built: " << GeneratorPath();
        }
        root = fs::temp_directory_path() / ("quorvane_artwork_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override
    {
        if (!root.empty())
        {
            fs::remove_all(root);
        }
    }

    std::vector<Picture> Frames(const fs::path& dir, const std::string& set)
    {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir / set))
        {
            files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        std::vector<Picture> pictures(files.size());
        for (size_t i = 0; i < files.size(); ++i)
        {
            EXPECT_EQ(files[i].filename().string(), set + "_" +
                                                        std::string(4 - std::to_string(i).size(), '0') +
                                                        std::to_string(i) + ".tga");
            EXPECT_TRUE(ReadPicture(files[i], pictures[i]));
        }
        return pictures;
    }

    fs::path root;
};

TEST_F(ArtworkTest, SmallSetsHaveTheirFrameCountsOneSizeAndAVisibleSubject)
{
    // Frame counts are the game's: its animations index into them.
    const SpriteSetId cases[] = {
        SpritePixel,           SpriteStar,      SpriteMouse,      SpritePlayerShot,
        SpritePlayershotBlast, SpritePlayerJet, SpritePlasmaShot, SpritePlasmaShotHoming,
        SpriteFireballTiny,    SpriteEnergyPod, SpriteNebulae,    SpriteShrapnel};
    std::vector<std::string> names;
    for (SpriteSetId id : cases)
    {
        names.push_back(GameResources::spriteSets[id].name);
    }
    ASSERT_EQ(RunGenerator(root, names), 0);
    for (SpriteSetId id : cases)
    {
        const std::string set = GameResources::spriteSets[id].name;
        SCOPED_TRACE(set);
        const std::vector<Picture> frames = Frames(root, set);
        ASSERT_EQ(static_cast<int>(frames.size()), GameResources::spriteSets[id].frames);
        EXPECT_TRUE(fs::exists(root / "contact" / (set + ".png")));
        for (size_t i = 0; i < frames.size(); ++i)
        {
            EXPECT_EQ(frames[i].width, frames[0].width);
            EXPECT_EQ(frames[i].height, frames[0].height);
            // Even a faded-out last frame keeps a pixel, so no frame converts to an empty shape.
            EXPECT_GE(VisibleBounds(frames[i]).maxX, 0) << "frame " << i;
        }
    }
}

TEST_F(ArtworkTest, TwoRunsWriteTheSameBytes)
{
    const std::vector<std::string> sets = {"PlayerShot", "EnergyPod", "Shrapnel", "Nebulae", "GameLogo"};
    ASSERT_EQ(RunGenerator(root / "a", sets), 0);
    ASSERT_EQ(RunGenerator(root / "b", sets), 0);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root / "a"))
    {
        if (e.is_regular_file())
        {
            ++files;
            const fs::path other = root / "b" / fs::relative(e.path(), root / "a");
            EXPECT_EQ(ReadBytes(e.path()), ReadBytes(other)) << e.path();
        }
    }
    EXPECT_EQ(files, 4 + 9 + 48 + 5 + 1 + 5);
}

TEST_F(ArtworkTest, RoundSubjectsSitOnThePictureCentre)
{
    // The converter puts the handle on the picture's centre, so a round subject must be centred there.
    ASSERT_EQ(RunGenerator(root, {"EnergyPod", "PlasmaShot", "Star"}), 0);
    for (const char* set : {"EnergyPod", "PlasmaShot", "Star"})
    {
        SCOPED_TRACE(set);
        const std::vector<Picture> frames = Frames(root, set);
        ASSERT_FALSE(frames.empty());
        const Picture& p = frames[std::min<size_t>(frames.size() - 1, 4)];
        const Bounds b = VisibleBounds(p);
        EXPECT_NEAR((b.minX + b.maxX + 1) / 2.0, p.width / 2, 1.0);
        EXPECT_NEAR((b.minY + b.maxY + 1) / 2.0, p.height / 2, 1.0);
    }
}

TEST_F(ArtworkTest, MousePointerTipIsAtTheCentre)
{
    ASSERT_EQ(RunGenerator(root, {"Mouse"}), 0);
    const std::vector<Picture> frames = Frames(root, "Mouse");
    ASSERT_EQ(frames.size(), 1u);
    const Bounds b = VisibleBounds(frames[0]);
    const int cx = frames[0].width / 2, cy = frames[0].height / 2;
    // The arrow hangs down and to the right of its tip; only its outline may reach past the tip.
    EXPECT_NEAR(b.minX, cx, 2);
    EXPECT_NEAR(b.minY, cy, 2);
    EXPECT_GT(b.maxX, cx + 8);
    EXPECT_GT(b.maxY, cy + 16);
}

TEST_F(ArtworkTest, InterceptorSequencesMeetWhereTheStatesSwitchBetweenThem)
{
    ASSERT_EQ(RunGenerator(root, {"Interceptor"}), 0);
    const std::vector<Picture> f = Frames(root, "Interceptor");
    ASSERT_EQ(static_cast<int>(f.size()), GameResources::spriteSets[SpriteInterceptor].frames);
    // Poses the states expect to be alike: the ends of each full turn; the flip's end (16) and the
    // roll's start (82), both upside down climbing; the roll's end (98) and the climb (33); the dives
    // 0, 49 (the dive frame), 99 and 131.
    const std::pair<int, int> alike[] = {{0, 32},  {33, 65}, {66, 98}, {99, 131},
                                         {16, 82}, {98, 33}, {0, 49},  {49, 99}};
    for (const auto& [a, b] : alike)
    {
        EXPECT_LT(MeanDifference(f[a], f[b]), 1.0) << "frames " << a << " and " << b;
    }
    // And poses that must differ: climbing upright against upside down, diving against climbing.
    const std::pair<int, int> different[] = {{16, 33}, {0, 33}, {102, 129}};
    for (const auto& [a, b] : different)
    {
        EXPECT_GT(MeanDifference(f[a], f[b]), 4.0) << "frames " << a << " and " << b;
    }
}

TEST_F(ArtworkTest, TurretGroupsTurnTheBarrelClockwiseFromUp)
{
    ASSERT_EQ(RunGenerator(root, {"GunTurret"}), 0);
    const std::vector<Picture> f = Frames(root, "GunTurret");
    ASSERT_EQ(static_cast<int>(f.size()), GameResources::spriteSets[SpriteGunTurret].frames);
    const int cx = f[0].width / 2, cy = f[0].height / 2;
    struct Case
    {
        int group;
        int up, right, down, left; // which side reaches furthest: 1 for the barrel's side
    };
    // 64 steps of 5.625 degrees: group 16 points right (screen x), 32 down, 48 left.
    const Case cases[] = {{0, 1, 0, 0, 0}, {16, 0, 1, 0, 0}, {32, 0, 0, 1, 0}, {48, 0, 0, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        const Bounds b = VisibleBounds(f[c.group * 4]);
        const int reach[4] = {cy - b.minY, b.maxX - cx, b.maxY - cy, cx - b.minX};
        const int expected[4] = {c.up, c.right, c.down, c.left};
        const int longest = static_cast<int>(std::max_element(reach, reach + 4) - reach);
        EXPECT_EQ(expected[longest], 1);
    }
    // Within a group frame 1 is the full recoil: the barrel is pulled in.
    EXPECT_LT(cy - VisibleBounds(f[1]).minY, cy - VisibleBounds(f[0]).minY);
}

TEST_F(ArtworkTest, UnknownSetNameFailsWithoutWriting)
{
    EXPECT_NE(RunGenerator(root / "out", {"Pixel", "NoSuchSet"}), 0);
    EXPECT_FALSE(fs::exists(root / "out" / "Pixel"));
}
TEST_F(ArtworkTest, UnwritableOutputFolderFails)
{
    // A file where the output folder should be: nothing can be written, and the build must hear of it.
    std::ofstream(root / "blocked") << "not a folder";
    EXPECT_NE(RunGenerator(root / "blocked", {"Pixel"}), 0);
    const int status = std::system(("'" + GeneratorPath().string() + "' >/dev/null 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "no output folder given";
}

// The desktop icons: one PNG per size of the icon theme, the ship filling it on a transparent ground.
TEST_F(ArtworkTest, IconsShowTheShipCentredAndFillingEverySize)
{
    const fs::path dir = root / "icons";
    const std::string command =
        "'" + GeneratorPath().string() + "' --icons '" + dir.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int size : {16, 32, 48, 64, 128, 256})
    {
        SCOPED_TRACE(size);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(
            (dir / (std::to_string(size) + "x" + std::to_string(size) + ".png")).string()));
        ASSERT_EQ(image.getSize(), sf::Vector2u(size, size));
        Picture p;
        p.width = p.height = size;
        p.rgba.assign(image.getPixelsPtr(), image.getPixelsPtr() + size * size * 4);
        // The theme shows icons on any background: the corners stay clear.
        for (int corner : {0, size - 1})
        {
            EXPECT_EQ(p.Alpha(corner, 0), 0);
            EXPECT_EQ(p.Alpha(corner, size - 1), 0);
        }
        const Bounds b = VisibleBounds(p);
        ASSERT_GE(b.maxX, 0) << "empty icon";
        // A small margin at most along the ship's longer side, and centred both ways.
        EXPECT_GE(std::max(b.maxX - b.minX, b.maxY - b.minY) + 1, size * 0.85);
        EXPECT_NEAR((b.minX + b.maxX + 1) / 2.0, size / 2.0, 1.0);
        EXPECT_NEAR((b.minY + b.maxY + 1) / 2.0, size / 2.0, 1.0);
        // A solid hull, not a faint haze, even at the smallest size.
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += p.Alpha(x, y) >= 250;
        EXPECT_GE(opaque, size * size / 10);
    }
}

TEST_F(ArtworkTest, IconsFailWhenTheirFolderCannotBeMade)
{
    std::ofstream(root / "file") << "x";
    const std::string generator = "'" + GeneratorPath().string() + "'";
    EXPECT_NE(
        std::system(
            (generator + " --icons '" + (root / "file" / "icons").string() + "' >/dev/null 2>&1").c_str()),
        0);
    // The folder operand is required.
    EXPECT_NE(std::system((generator + " --icons >/dev/null 2>&1").c_str()), 0);
}
} // namespace
