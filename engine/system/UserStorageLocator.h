// Where per-user files live: <data base>/<company>/<application key>/<sub-folder>/.
#pragma once

#include <string>

namespace lumora
{
class UserStorageLocator
{
public:
    explicit UserStorageLocator(std::string subFolder) : subFolder(std::move(subFolder)) {}

    // Creates each folder on the way (failures show up when the caller opens its file).
    // The result ends in '/'; without a data base it is relative, starting with the company name.
    std::string GetPath(const std::string& companyName, const std::string& applicationKey) const;

private:
    std::string subFolder;
};
} // namespace lumora
