// Logs OpenGL errors and keeps the texture-memory tally.
#include "engine/graphics/GLCheck.h"

#include "engine/system/EventLogger.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace lumora
{
namespace
{
long long textureBytes = 0;
long long peakTextureBytes = 0;

// A context that keeps answering with errors must not hold the caller forever.
constexpr int kMaximumErrorsPerCheck = 32;
} // namespace

bool CheckGLError(const char* file, int line, const char* context)
{
    std::ostream& log = EventLogger::Get().Stream();
    bool anyError = false;
    GLenum previous = GL_NO_ERROR;
    for (int i = 0; i < kMaximumErrorsPerCheck; ++i)
    {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        anyError = true;
        if (error == GL_INVALID_OPERATION && previous == GL_INVALID_OPERATION)
        {
            log << "**** OPENGL WAS NOT INITIALISED **** - GL_INVALID_OPERATION received twice\n";
            break;
        }
        previous = error;
        const GLubyte* description = gluErrorString(error);
        log << "OpenGL Error: " << (file ? file : "") << " - " << line << "\n"
            << (description ? reinterpret_cast<const char*>(description) : "unknown error");
        if (context != nullptr)
            log << " - " << context << "\n";
        else
            log << "\n";
    }
    return anyError;
}

void AddTextureMemory(int width, int height)
{
    const long long bytes = static_cast<long long>(width) * height * 4;
    textureBytes += bytes;
    if (textureBytes > peakTextureBytes)
        peakTextureBytes = textureBytes;
    EventLogger& logger = EventLogger::Get();
    if (logger.IsVerbose())
        logger.Stream() << " TEXTURE MEMORY ALLOCATION: " << bytes << " bytes (" << width << "x" << height
                        << ", assumed 32 BPP)"
                        << "  TOTAL: " << textureBytes / 1024 << " K\n";
}

long long GetTextureMemory()
{
    return textureBytes;
}

long long GetPeakTextureMemory()
{
    return peakTextureBytes;
}
} // namespace lumora
