// Renaming without replacing, on filesystems with the exclusive rename, with hard links only, and with
// neither: another file's name is never taken over, and a failed rename leaves both names as they were.
#include "engine/system/ExclusiveRename.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using lumora::ExclusiveRename;

// Each call the rename makes, by name, so a case shows which route it took.
std::string trail;
// unlink fails for this path, standing for a source folder that refuses removal.
std::string undeletable;

void Note(const char* call)
{
    trail += trail.empty() ? call : std::string(" ") + call;
}

int RenameNoReplace(const char* from, const char* to)
{
    Note("renameNoReplace");
    return ExclusiveRename::SystemCalls().renameNoReplace(from, to);
}

int NoExclusiveRename(const char*, const char*)
{
    Note("renameNoReplace");
    errno = EINVAL;
    return -1;
}

int Link(const char* from, const char* to)
{
    Note("link");
    return ::link(from, to);
}

int NoLinks(const char*, const char*)
{
    Note("link");
    errno = EPERM;
    return -1;
}

int Unlink(const char* path)
{
    Note("unlink");
    if (undeletable == path)
    {
        errno = EACCES;
        return -1;
    }
    return ::unlink(path);
}

int Lstat(const char* path, struct stat* info)
{
    Note("lstat");
    return ::lstat(path, info);
}

int Rename(const char* from, const char* to)
{
    Note("rename");
    return std::rename(from, to);
}

const ExclusiveRename::Calls kFullFilesystem{RenameNoReplace, Link, Unlink, Lstat, Rename};
const ExclusiveRename::Calls kLinksOnly{NoExclusiveRename, Link, Unlink, Lstat, Rename};
const ExclusiveRename::Calls kNeither{NoExclusiveRename, NoLinks, Unlink, Lstat, Rename};

class ExclusiveRenameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumora-rename-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        from = folder + "/Ace.cfg";
        to = folder + "/Baron.cfg";
        trail.clear();
        undeletable.clear();
    }
    void TearDown() override
    {
        ::unlink(from.c_str());
        ::unlink(to.c_str());
        ::rmdir(folder.c_str());
    }

    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // The file's text, or "(none)" when there is no such file.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        if (!in)
            return "(none)";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
    std::string from;
    std::string to;
};

TEST_F(ExclusiveRenameTest, EachRouteRenamesAndNoneReplacesAnExistingFile)
{
    const struct
    {
        const char* filesystem;
        const ExclusiveRename::Calls& calls;
        bool targetExists;
        const char* route;
    } cases[] = {
        {"exclusive rename", kFullFilesystem, false, "renameNoReplace"},
        {"exclusive rename", kFullFilesystem, true, "renameNoReplace"},
        {"hard links only", kLinksOnly, false, "renameNoReplace link unlink"},
        {"hard links only", kLinksOnly, true, "renameNoReplace link"},
        {"neither", kNeither, false, "renameNoReplace link lstat rename"},
        {"neither", kNeither, true, "renameNoReplace link lstat"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.filesystem) + (c.targetExists ? ", target exists" : ", no target"));
        trail.clear();
        Write(from, "ace");
        ::unlink(to.c_str());
        if (c.targetExists)
            Write(to, "baron");
        errno = 0;
        const bool renamed = ExclusiveRename::Rename(from, to, c.calls);
        const int reason = errno;
        EXPECT_EQ(c.route, trail);
        if (c.targetExists)
        {
            EXPECT_FALSE(renamed);
            EXPECT_EQ(EEXIST, reason) << std::strerror(reason);
            EXPECT_EQ("ace", Read(from));
            EXPECT_EQ("baron", Read(to));
        }
        else
        {
            EXPECT_TRUE(renamed) << std::strerror(reason);
            EXPECT_EQ("(none)", Read(from));
            EXPECT_EQ("ace", Read(to));
        }
    }
}

// A link made but an old name that cannot be removed: the new name is taken back and the reason kept.
TEST_F(ExclusiveRenameTest, AnOldNameThatCannotGoLeavesTheFileUnderIt)
{
    Write(from, "ace");
    undeletable = from;
    EXPECT_FALSE(ExclusiveRename::Rename(from, to, kLinksOnly));
    EXPECT_EQ(EACCES, errno);
    EXPECT_EQ("renameNoReplace link unlink unlink", trail);
    EXPECT_EQ("ace", Read(from));
    EXPECT_EQ("(none)", Read(to));
}

// A file that is not there is reported as such on every route, and no new name appears.
TEST_F(ExclusiveRenameTest, AMissingFileFailsOnEveryRoute)
{
    for (const ExclusiveRename::Calls* calls : {&kFullFilesystem, &kLinksOnly, &kNeither})
    {
        trail.clear();
        EXPECT_FALSE(ExclusiveRename::Rename(from, to, *calls));
        EXPECT_EQ(ENOENT, errno) << trail;
        EXPECT_EQ("(none)", Read(to));
    }
}
} // namespace
