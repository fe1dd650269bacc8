// Linux implementation of the platform layer.
#include "engine/system/Platform.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace lumora
{
namespace platform
{
std::string GetUserDataBase()
{
    // A relative path is not a base folder: it would put the files under whatever folder the game was
    // started in, so it is ignored as an empty one is.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is returned, as it is, with no "/.local/share" added.
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the home folder in the password database entry for the
    // real user id.
    if (home == nullptr || *home == '\0')
    {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr ? pw->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0')
        return std::string();
    return std::string(home) + "/.local/share";
}

bool CreateDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0755) == 0)
        return true;
    struct stat info;
    // errno is read before stat can change it. An existing path counts only when it is a folder,
    // so a plain file of that name gives false.
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectories(const std::string& path)
{
    // Each slash after the first character marks a parent: "/a/b/c" tries "/a" and "/a/b", then
    // "/a/b/c". Starting at 1 skips the root slash, which would give an empty path. The parent
    // results are not kept; the last call alone decides.
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        if (path[i] == '/')
            CreateDirectory(path.substr(0, i));
    }
    return CreateDirectory(path);
}

std::string GetExecutablePath()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string is built from the returned length; one byte of
    // the buffer is held back.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}
namespace
{
// Xlib is loaded at run time: the error box is the engine's only direct use of it, and a machine without
// it still gets the message on standard error.
struct Xlib
{
    void* library = nullptr;
    decltype(&::XOpenDisplay) XOpenDisplay = nullptr;
    decltype(&::XCloseDisplay) XCloseDisplay = nullptr;
    decltype(&::XDefaultScreen) XDefaultScreen = nullptr;
    decltype(&::XRootWindow) XRootWindow = nullptr;
    decltype(&::XBlackPixel) XBlackPixel = nullptr;
    decltype(&::XWhitePixel) XWhitePixel = nullptr;
    decltype(&::XDefaultGC) XDefaultGC = nullptr;
    decltype(&::XCreateSimpleWindow) XCreateSimpleWindow = nullptr;
    decltype(&::XDestroyWindow) XDestroyWindow = nullptr;
    decltype(&::XStoreName) XStoreName = nullptr;
    decltype(&::XSelectInput) XSelectInput = nullptr;
    decltype(&::XMapRaised) XMapRaised = nullptr;
    decltype(&::XNextEvent) XNextEvent = nullptr;
    decltype(&::XDrawString) XDrawString = nullptr;
    decltype(&::XDrawRectangle) XDrawRectangle = nullptr;
    decltype(&::XInternAtom) XInternAtom = nullptr;
    decltype(&::XSetWMProtocols) XSetWMProtocols = nullptr;
    decltype(&::XLookupKeysym) XLookupKeysym = nullptr;
    decltype(&::XLoadQueryFont) XLoadQueryFont = nullptr;
    decltype(&::XFreeFont) XFreeFont = nullptr;
    decltype(&::XSetFont) XSetFont = nullptr;
    decltype(&::XTextWidth) XTextWidth = nullptr;
    decltype(&::XFlush) XFlush = nullptr;
    decltype(&::XAllocSizeHints) XAllocSizeHints = nullptr;
    decltype(&::XSetWMNormalHints) XSetWMNormalHints = nullptr;
    decltype(&::XFree) XFree = nullptr;
    decltype(&::XSetIOErrorHandler) XSetIOErrorHandler = nullptr;

    bool Load()
    {
        // RTLD_NOW resolves every symbol when the library opens; RTLD_LOCAL keeps its symbols out
        // of the global lookup.
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return false;
        bool ok = true;
        // Each bind casts the looked-up address to the member's own pointer type. Every bind runs
        // even after one fails, so the functions that were found stay set, and ok tells whether
        // all were.
        auto bind = [&](auto& function, const char* name)
        {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            ok = ok && function != nullptr;
        };
        bind(XOpenDisplay, "XOpenDisplay");
        bind(XSetIOErrorHandler, "XSetIOErrorHandler");
        bind(XCloseDisplay, "XCloseDisplay");
        bind(XDefaultScreen, "XDefaultScreen");
        bind(XRootWindow, "XRootWindow");
        bind(XBlackPixel, "XBlackPixel");
        bind(XWhitePixel, "XWhitePixel");
        bind(XDefaultGC, "XDefaultGC");
        bind(XCreateSimpleWindow, "XCreateSimpleWindow");
        bind(XDestroyWindow, "XDestroyWindow");
        bind(XStoreName, "XStoreName");
        bind(XSelectInput, "XSelectInput");
        bind(XMapRaised, "XMapRaised");
        bind(XNextEvent, "XNextEvent");
        bind(XDrawString, "XDrawString");
        bind(XDrawRectangle, "XDrawRectangle");
        bind(XInternAtom, "XInternAtom");
        bind(XSetWMProtocols, "XSetWMProtocols");
        bind(XLookupKeysym, "XLookupKeysym");
        bind(XLoadQueryFont, "XLoadQueryFont");
        bind(XFreeFont, "XFreeFont");
        bind(XSetFont, "XSetFont");
        bind(XTextWidth, "XTextWidth");
        bind(XFlush, "XFlush");
        bind(XAllocSizeHints, "XAllocSizeHints");
        bind(XSetWMNormalHints, "XSetWMNormalHints");
        bind(XFree, "XFree");
        return ok;
    }

    // The library is unloaded when the loader goes away, so the bound functions are usable only
    // while it lives.
    ~Xlib()
    {
        if (library != nullptr)
            dlclose(library);
    }
};

bool ModalBoxesSuppressed()
{
    const char* value = std::getenv("QUORVANE_NO_MODAL");
    // Boxes are suppressed when the variable is set to a non-empty value other than "0".
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    // getline makes no empty line from a final newline: "a\nb\n" gives two lines and "" gives
    // none.
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

// A plain Xlib dialog: the text, and an OK button below it. Returns once dismissed.
void RunErrorWindow(Xlib& x, Display* display, const std::string& title, const std::string& text)
{
    const int screen = x.XDefaultScreen(display);
    XFontStruct* font = x.XLoadQueryFont(display, "fixed");
    // Without the "fixed" font the layout falls back to 15-pixel lines, an 11-pixel ascent and 6
    // pixels per character.
    const int lineHeight = font != nullptr ? font->ascent + font->descent + 2 : 15;
    const int ascent = font != nullptr ? font->ascent : 11;
    const std::vector<std::string> lines = SplitLines(text);
    auto textWidth = [&](const std::string& s)
    {
        // Each line is measured, and later drawn, on its first 1000 characters only.
        const int length = static_cast<int>(std::min<std::size_t>(s.size(), 1000));
        return font != nullptr ? x.XTextWidth(font, s.c_str(), length) : length * 6;
    };
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(line));
    const int margin = 20;
    const int buttonWidth = 80;
    const int buttonHeight = 26;
    // Example: with a widest line of 100 pixels, width = max(100, 240) + 40 = 280, capped at 1200,
    // and the button starts at (280 - 80) / 2 = 100.
    const int width = std::min(std::max(widest, 240) + 2 * margin, 1200);
    // At most 60 lines are laid out and drawn. Three lines of 15 pixels give a height of 20 + 45 +
    // 20 + 26 + 20 = 131.
    const int textHeight = static_cast<int>(std::min<std::size_t>(lines.size(), 60)) * lineHeight;
    const int height = margin + textHeight + margin + buttonHeight + margin;
    const int buttonX = (width - buttonWidth) / 2;
    const int buttonY = height - margin - buttonHeight;

    const Window window = x.XCreateSimpleWindow(
        display, x.XRootWindow(display, screen), 100, 100, static_cast<unsigned>(width),
        static_cast<unsigned>(height), 1, x.XBlackPixel(display, screen), x.XWhitePixel(display, screen));
    x.XStoreName(display, window, title.c_str());
    if (XSizeHints* hints = x.XAllocSizeHints())
    {
        // Equal minimum and maximum sizes ask the window manager for a window of fixed size.
        hints->flags = PMinSize | PMaxSize;
        hints->min_width = hints->max_width = width;
        hints->min_height = hints->max_height = height;
        x.XSetWMNormalHints(display, window, hints);
        x.XFree(hints);
    }
    // Once WM_DELETE_WINDOW is registered, the window manager's close button sends a ClientMessage
    // instead of closing the connection.
    Atom deleteWindow = x.XInternAtom(display, "WM_DELETE_WINDOW", False);
    x.XSetWMProtocols(display, window, &deleteWindow, 1);
    // These masks decide which of the event cases below can arrive.
    x.XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
    x.XMapRaised(display, window);
    GC gc = x.XDefaultGC(display, screen);
    if (font != nullptr)
        x.XSetFont(display, gc, font->fid);

    bool done = false;
    while (!done)
    {
        XEvent event;
        x.XNextEvent(display, &event);
        switch (event.type)
        {
        case Expose:
            // A nonzero count means more exposures follow, so the whole window is drawn once, on
            // the last one.
            if (event.xexpose.count != 0)
                break;
            for (std::size_t i = 0; i < lines.size() && i < 60; ++i)
            {
                const std::string& line = lines[i];
                x.XDrawString(display, window, gc, margin, margin + ascent + static_cast<int>(i) * lineHeight,
                              line.c_str(), static_cast<int>(std::min<std::size_t>(line.size(), 1000)));
            }
            x.XDrawRectangle(display, window, gc, buttonX, buttonY, buttonWidth, buttonHeight);
            // The label is centred across the button; half the button height plus half the ascent
            // puts its baseline near the middle.
            x.XDrawString(display, window, gc, buttonX + (buttonWidth - textWidth("OK")) / 2,
                          buttonY + (buttonHeight + ascent) / 2 - 1, "OK", 2);
            break;
        case ButtonPress:
            // Only a click inside the button's rectangle ends the loop; a click anywhere else
            // leaves done false.
            done = event.xbutton.x >= buttonX && event.xbutton.x < buttonX + buttonWidth &&
                   event.xbutton.y >= buttonY && event.xbutton.y < buttonY + buttonHeight;
            break;
        case KeyPress:
        {
            // Index 0 takes the unshifted keysym, so held modifiers do not change which key
            // matches.
            const KeySym key = x.XLookupKeysym(&event.xkey, 0);
            done = key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
            break;
        }
        case ClientMessage:
            done = static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
            break;
        case DestroyNotify:
            done = true;
            break;
        default:
            break;
        }
    }
    x.XDestroyWindow(display, window);
    if (font != nullptr)
        x.XFreeFont(display, font);
    x.XFlush(display);
}
} // namespace

void ShowErrorBox(const std::string& title, const std::string& text)
{
    // Both the C++ and the C buffers are flushed, so the message comes after earlier output, and
    // the console copy is written before any window can block.
    std::cerr.flush();
    std::fprintf(stderr, "%s\n\n%s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    const char* displayName = std::getenv("DISPLAY");
    // Returns before Xlib is touched, so a run with no display named never tries to connect.
    if (ModalBoxesSuppressed() || displayName == nullptr || *displayName == '\0')
        return;
    Xlib x;
    if (!x.Load())
        return;
    // With nullptr, XOpenDisplay uses $DISPLAY.
    Display* display = x.XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    RunErrorWindow(x, display, title, text);
    // The loader is destroyed on return, which unloads the library after the display is closed.
    x.XCloseDisplay(display);
}

bool IsDisplayAvailable()
{
    const char* displayName = std::getenv("DISPLAY");
    if (displayName == nullptr || *displayName == '\0')
        return false;
    // The answering connection stays open for the process's life: a server whose last client leaves resets
    // itself (as a bare Xvfb does), and the window library's own connection made during that reset fails.
    static Xlib* x = nullptr;
    static Display* held = nullptr;
    // While a connection is held, every later call answers true without opening another.
    if (held != nullptr)
        return true;
    // The loader is allocated once and never deleted, so the library stays loaded under the held
    // connection. After a failed Load later calls skip it and go on only if XOpenDisplay itself
    // was found.
    if (x == nullptr)
    {
        x = new Xlib();
        if (!x->Load())
            return false;
    }
    if (x->XOpenDisplay == nullptr)
        return false;
    held = x->XOpenDisplay(nullptr);
    return held != nullptr;
}

namespace
{
void (*displayLostHandler)() = nullptr;

// Xlib calls this when the X server connection breaks and ends the process if it returns; the game
// cannot go on without its window, but it says why before it goes.
int OnDisplayLost(Display*)
{
    if (displayLostHandler != nullptr)
        displayLostHandler();
    // No exit handlers: they would tear down the window library, which would call into the dead
    // connection again.
    _exit(1);
}
} // namespace

bool SetDisplayLostHandler(void (*handler)())
{
    // A separate loader, never deleted, so the library into which OnDisplayLost is registered
    // stays loaded. XSetIOErrorHandler is bound second, so it may be set even when Load failed on
    // a later symbol.
    static Xlib* x = nullptr;
    if (x == nullptr)
    {
        x = new Xlib();
        if (!x->Load())
            return false;
    }
    if (x->XSetIOErrorHandler == nullptr)
        return false;
    // The handler is stored before OnDisplayLost is registered, so a break right after
    // registration already finds it.
    displayLostHandler = handler;
    x->XSetIOErrorHandler(&OnDisplayLost);
    return true;
}

bool OpenUrl(const std::string& url)
{
    // An address starting with '-' would be read as an option by the launcher.
    if (url.empty() || url[0] == '-')
        return false;
    // fork and exec with no shell, so the address reaches xdg-open as a single argument whatever
    // characters it holds.
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
    {
        // The child's standard input comes from /dev/null, so neither xdg-open nor a browser reads
        // from the game's terminal.
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails; the parent sees status 127 as failure. _exit skips the
        // exit handlers and stdio buffers the child shares with the game.
        _exit(127);
    }
    // xdg-open usually hands over to the browser and exits; one still running after a few seconds is busy
    // opening the page, and the game does not wait for the browser to close.
    for (int i = 0; i < 100; ++i)
    {
        int status = 0;
        // WNOHANG returns 0 while the child still runs; 100 polls 50 ms apart wait about five
        // seconds at most.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // Exited in time: success only after a normal exit with status 0, so a failed exec (127)
        // gives false.
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Still running after the wait counts as success; the child goes on by itself.
    return true;
}

std::string GetLocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return "";
    char text[16];
    // "%Y-%m-%d" gives 10 characters for a four-digit year; any other length, such as for a
    // five-digit year, gives an empty result.
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) != 10)
        return "";
    return text;
}

std::string GetOperatingSystemInfo()
{
    utsname names;
    if (uname(&names) != 0)
        return "type=Linux (Unknown);;version=0.0;;build=0;;servicepack=0.0";
    unsigned major = 0, minor = 0, patch = 0;
    // Numbers missing from the start of the release stay 0: "6.1.0-13-amd64" gives major 6, minor
    // 1, patch 0, so version=6.1 and servicepack=0.0.
    std::sscanf(names.release, "%u.%u.%u", &major, &minor, &patch);
    std::ostringstream info;
    info << "type=" << names.sysname << " " << names.machine << ";;version=" << major << "." << minor
         << ";;build=" << names.version << ";;servicepack=" << patch << ".0";
    return info.str();
}

void PrepareConsole()
{
    std::fflush(stdout);
    // Both streams are unbuffered, so each write reaches the terminal at once and stdout and
    // stderr lines appear in the order they were written.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::ios::sync_with_stdio(true);
    std::cout << std::unitbuf;
    std::cerr << std::unitbuf;
}

bool IsInputTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

bool WaitForKey()
{
    if (!IsInputTerminal())
        return false;
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return false;
    termios raw = saved;
    // With ICANON off, input arrives per byte rather than per line; with ECHO off, the key is not
    // printed.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // VMIN 1 with VTIME 0 makes read block until one byte is there, with no timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0)
        return false;
    char key = 0;
    ssize_t result;
    // The read is retried when a signal interrupts it.
    do
        result = read(STDIN_FILENO, &key, 1);
    while (result < 0 && errno == EINTR);
    // The saved settings are restored whatever read returned, so the terminal never stays in raw
    // mode.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return result == 1;
}
} // namespace platform
} // namespace lumora
