// What the newsletter form reports about the program and the machine it runs on.
#pragma once

#include <string>

namespace lumora
{
class ISystemDescription
{
public:
    virtual ~ISystemDescription() = default;
    virtual std::string GetProductName() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetOperatingSystemInfo() = 0;
    // The current OpenGL context's strings; asked only while the display exists.
    virtual std::string GetOpenGLVendor() = 0;
    virtual std::string GetOpenGLRenderer() = 0;
    virtual std::string GetOpenGLVersion() = 0;
    virtual int GetMaximumTextureSize() = 0;
};
} // namespace lumora
