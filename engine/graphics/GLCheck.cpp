// Sprite and texture code reports OpenGL errors and texture memory through the OpenGL utility.
#include "engine/graphics/GLCheck.h"

#include "engine/graphics/OpenGLUtility.h"

#include <GL/glx.h>

namespace lumora
{
// Forwards to the process-wide OpenGL utility, which does the reading and logging.
bool CheckGLError(const char* file, int line, const char* context)
{
    return OpenGLUtility::Get().CheckError(file, line, context);
}

bool HasCurrentGLContext()
{
    // GLX returns null when no context is current on the calling thread.
    return glXGetCurrentContext() != nullptr;
}

void AddTextureMemory(int width, int height)
{
    OpenGLUtility::Get().AddTextureMemory(width, height);
}

void ReleaseTextureMemory(int width, int height)
{
    OpenGLUtility::Get().ReleaseTextureMemory(width, height);
}

void UseClampedLinearFiltering()
{
    // These settings apply to whatever texture is bound to GL_TEXTURE_2D when called, and nothing
    // here checks for errors.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

bool NonPowerOfTwoTexturesAvailable()
{
    return OpenGLUtility::Get().SupportsNonPowerOfTwoTextures();
}

// The tally and its peak live in the OpenGL utility; these functions only forward to it.
long long GetTextureMemory()
{
    return OpenGLUtility::Get().GetTextureBytes();
}

long long GetPeakTextureMemory()
{
    return OpenGLUtility::Get().GetPeakTextureBytes();
}
} // namespace lumora
