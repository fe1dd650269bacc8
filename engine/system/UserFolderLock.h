// Keeps one game at a time on a user's data folder.
#pragma once

#include <string>

namespace lumora
{
class UserFolderLock
{
public:
    UserFolderLock() = default;
    // Releases the lock; the file stays, so the next start finds it and locks it again.
    ~UserFolderLock();
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;

    enum class Result
    {
        Acquired,
        // Another process holds the folder: it is running a game on it.
        HeldElsewhere,
        // The lock file cannot be made or locked; GetError says why.
        Failed,
    };

    // Creates the folder if need be and takes an exclusive lock on its lock file for as long as this
    // object lives. The lock belongs to the open file, so a crashed game never leaves it held.
    Result Acquire(const std::string& folder);
    void Release();
    const std::string& GetPath() const { return path; }
    const std::string& GetError() const { return error; }

    static constexpr const char* FileName = "GameInstance.lock";

private:
    int descriptor = -1;
    std::string path;
    std::string error;
};
} // namespace lumora
