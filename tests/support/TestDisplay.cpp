// Starts a private Xvfb for tests that need a window or an OpenGL context.
#include "support/TestDisplay.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <link.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
pid_t xvfbPid = -1;

void StopXvfb()
{
    if (xvfbPid > 0)
    {
        kill(xvfbPid, SIGTERM);
        waitpid(xvfbPid, nullptr, 0);
        xvfbPid = -1;
    }
}

bool DisplayAnswers()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

bool StartXvfb()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
    {
        close(fds[0]);
        // The server goes with the test process, even when that process aborts.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", "+extension", "GLX", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number to the pipe once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return false;
    }
    xvfbPid = pid;
    std::atexit(StopXvfb);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return DisplayAnswers();
}

// Mesa's drivers keep memory in their own static data. When the last context goes, the loader unloads
// them, and the leak checker, which runs later at exit, finds that memory reachable from nothing and
// reports it as a leak of an "<unknown module>". Loading them once more, never to be unloaded, keeps
// that memory reachable, as it is in the game, whose window lives until exit.
void KeepOpenGLDriversLoaded()
{
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    if (glx == nullptr)
        return;
    char folder[4096] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0)
        return;
    for (const char* driver : {"/dri/swrast_dri.so", "/dri/kms_swrast_dri.so"})
        dlopen((std::string(folder) + driver).c_str(), RTLD_NOW | RTLD_NODELETE);
}
} // namespace

namespace lumora_test
{
bool EnsureDisplay()
{
    // The leak checker stops every thread of the process to scan it, and its tracer crashes now and then
    // on the software OpenGL renderer's worker and shader-cache threads. Without them the renderer draws
    // the same pictures on the calling thread. Set before the first context is made; a caller's own
    // choice stands.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    static const bool ready = DisplayAnswers() || StartXvfb();
    static const bool pinned = (KeepOpenGLDriversLoaded(), true);
    (void)pinned;
    return ready;
}
} // namespace lumora_test
