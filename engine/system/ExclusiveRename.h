// Renames a file without ever replacing a file that already has the new name.
#pragma once

#include <string>

struct stat;

namespace lumora
{
class ExclusiveRename
{
public:
    // The system calls a rename is made of. Tests replace them to stand for filesystems that lack the
    // exclusive rename or hard links.
    struct Calls
    {
        int (*renameNoReplace)(const char* from, const char* to);
        int (*link)(const char* from, const char* to);
        int (*unlink)(const char* path);
        int (*lstat)(const char* path, struct stat* info);
        int (*rename)(const char* from, const char* to);
    };
    static const Calls& SystemCalls();

    // True once the file is known by the new name only. False with errno set otherwise (EEXIST: the new
    // name is taken), and then both names are as they were. Linux's rename silently replaces its target,
    // so the exclusive rename is tried first, then a hard link (which also refuses an existing target)
    // for filesystems without it, then a check followed by a plain rename for filesystems with neither.
    static bool Rename(const std::string& from, const std::string& to, const Calls& calls = SystemCalls());
};
} // namespace lumora
