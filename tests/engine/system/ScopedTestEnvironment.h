// Test helpers: a temporary folder removed afterwards, and environment variables restored afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lumora_test
{
// mkdtemp replaces the trailing six X characters in place with a unique suffix and creates the
// folder; pattern.data() is writable since C++17. If it fails, path stays empty, so Path() returns
// "" and the destructor removes nothing.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~TemporaryFolder()
    {
        // The error_code overload of remove_all does not throw, so a failed cleanup cannot escape
        // the destructor and terminate the test run.
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

// Sets (or, with nullptr, unsets) variables and puts the old values back on destruction.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const char* name, const char* value) { Set(name, value); }
    ~ScopedEnvironment()
    {
        // Restoring newest first means a name Set twice ends with its value from before the first
        // Set. For example, with HOME "/a", Set to "/b" saves "/a", and Set to "/c" saves "/b";
        // unwinding restores "/b", then "/a".
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        {
            if (it->second.first)
                setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied now because the setenv that follows may invalidate getenv's
        // pointer. The flag keeps a variable that existed but was empty distinct from one that was
        // unset.
        saved.push_back({name, {old != nullptr, old != nullptr ? old : ""}});
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};

inline std::string ReadWholeFile(const std::string& path)
{
    // Nothing is checked, so a missing file gives an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace lumora_test
