// Whole-file writes: complete under the name, or not there at all, with the reason.
#include "engine/system/AtomicFileWriter.h"

#include "tests/engine/system/ScopedFileSizeLimit.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using lumora::AtomicFileWriter;
using lumora_test::ScopedFileSizeLimit;
using lumora_test::TemporaryFolder;

std::string ReadAll(const std::string& path)
{
    // Read in binary so the bytes compare exactly with what was written.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int EntryCount(const std::string& folder)
{
    int count = 0;
    // Counts every entry, so a temporary file left behind raises the count above 1.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        (void)entry;
        ++count;
    }
    return count;
}

TEST(AtomicFileWriterTest, WritesTheWholeFileAndLeavesNothingElse)
{
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    const std::string content(100000, 'x');
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(path, content.data(), content.size(), error)) << error;
    EXPECT_EQ(content, ReadAll(path));
    // Only the target remains: no temporary file is left beside it.
    EXPECT_EQ(1, EntryCount(folder.Path()));
    // 0644 is read and write for the owner and read for group and others.
    EXPECT_EQ(0644u, static_cast<unsigned>(std::filesystem::status(path).permissions()));
}

// Before, a full disk left a cut-off picture (and then an empty one) that was reported as saved.
TEST(AtomicFileWriterTest, ARefusedWriteLeavesTheOldFileAndNoTemporaryOne)
{
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    // An existing file whose content must survive every failed write.
    std::ofstream(path) << "earlier";
    const std::string content(100000, 'x');
    const struct
    {
        const char* name;
        std::string path;
        // A file size limit set for the scope; RLIM_INFINITY leaves writes unlimited, so the
        // missing-folder case fails for its own reason.
        rlim_t limit;
        const char* error;
    } cases[] = {
        {"full disk", path, 1000, "write failed: File too large"},
        {"nothing fits", path, 0, "write failed: File too large"},
        {"missing folder", folder.Path() + "/none/picture.png", RLIM_INFINITY,
         "cannot create a temporary file: No such file or directory"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        {
            // The limit holds only inside this block, so the reading and counting afterwards are
            // not limited.
            ScopedFileSizeLimit limit(c.limit);
            EXPECT_FALSE(AtomicFileWriter::Write(c.path, content.data(), content.size(), error));
        }
        EXPECT_EQ(c.error, error);
        EXPECT_EQ("earlier", ReadAll(path));
        // One entry: the old file, with no temporary file beside it.
        EXPECT_EQ(1, EntryCount(folder.Path()));
    }
}
// Two writers of one file never share a temporary file, and each keeps the target's extension (a picture
// library picks the format by it).
TEST(AtomicFileWriterTest, TemporaryFilesAreUniqueAndKeepTheExtension)
{
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/font.png";
    std::string first, second, error;
    // WriteTemporary writes the data to a new temporary file and returns its path in first,
    // leaving the target untouched.
    ASSERT_TRUE(AtomicFileWriter::WriteTemporary(path, "a", 1, first, error)) << error;
    ASSERT_TRUE(AtomicFileWriter::WriteTemporary(path, "b", 1, second, error)) << error;
    EXPECT_NE(first, second);
    for (const std::string& temporary : {first, second})
    {
        // rfind from position 0 checks that the name starts with the folder, the target's stem and
        // ".tmp-".
        EXPECT_EQ(0u, temporary.rfind(folder.Path() + "/font.tmp-", 0)) << temporary;
        EXPECT_EQ(".png", temporary.substr(temporary.size() - 4)) << temporary;
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is replaced before Replace";
    ASSERT_TRUE(AtomicFileWriter::Replace(second, path, error)) << error;
    EXPECT_EQ("b", ReadAll(path));
    // A temporary that does not exist, renamed into a missing folder, must fail with the rename's
    // reason.
    EXPECT_FALSE(AtomicFileWriter::Replace(folder.Path() + "/absent.tmp", folder.Path() + "/none/x", error));
    EXPECT_EQ("rename failed: No such file or directory", error);
    // The first temporary was never moved onto the target, so it is removed here.
    std::filesystem::remove(first);
}
} // namespace
