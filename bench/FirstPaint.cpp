// Times a program from its start to the first paint of its first window of a
// given size, on the X display in DISPLAY (an Xvfb started with -br, whose
// black root the window covers until the program paints it):
//
//   qelmora_first_paint [--size WxH] [--timeout-ms N] program [arguments...]
//
// Prints "map_ms paint_ms": when the window was mapped and when its inside
// first showed anything but the root's black, both from the fork. The
// program is then ended (SIGTERM, then SIGKILL after a second).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// True once any pixel of a row through the middle of the window is not black.
bool showsAnything(Display* display, Window window, int width, int height)
{
    XImage* row = XGetImage(display, window, 0, height / 2, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!row)
        return false;
    bool painted = false;
    for (int x = 0; x < width && !painted; ++x)
        painted = (XGetPixel(row, x, 0) & 0xffffff) != 0;
    XDestroyImage(row);
    return painted;
}

int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: qelmora_first_paint [--size WxH] [--timeout-ms N] program [arguments...]\n");
    return 2;
}
} // namespace

int main(int argc, char* argv[])
{
    int width = 661;
    int height = 508;
    double timeoutMs = 20000;
    int first = 1;
    while (first < argc && std::strncmp(argv[first], "--", 2) == 0) {
        if (std::strcmp(argv[first], "--size") == 0 && first + 1 < argc) {
            if (std::sscanf(argv[first + 1], "%dx%d", &width, &height) != 2)
                return usage();
            first += 2;
        } else if (std::strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc) {
            timeoutMs = std::atof(argv[first + 1]);
            first += 2;
        } else {
            return usage();
        }
    }
    if (first >= argc)
        return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "qelmora_first_paint: cannot open the display\n");
        return 1;
    }
    // A window may go away while it is looked at.
    XSetErrorHandler(ignoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }

    Window window = 0;
    double mapMs = -1;
    double paintMs = -1;
    while (paintMs < 0 && millisecondsSince(start) < timeoutMs) {
        if (!window) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            if (XPending(display) == 0)
                poll(&connection, 1, 5);
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != MapNotify || window)
                    continue;
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width == width &&
                    attributes.height == height) {
                    window = event.xmap.window;
                    mapMs = millisecondsSince(start);
                }
            }
            if (int status = 0; waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "qelmora_first_paint: the program ended before it showed its window\n");
                return 1;
            }
        } else if (showsAnything(display, window, width, height)) {
            paintMs = millisecondsSince(start);
        } else {
            usleep(200);
        }
    }

    // Ended politely first; a program that keeps running (SDL turns SIGTERM
    // into a quit request it may never read) is killed.
    kill(child, SIGTERM);
    int status = 0;
    const Clock::time_point ending = Clock::now();
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (millisecondsSince(ending) > 1000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        usleep(1000);
    }
    XCloseDisplay(display);
    if (paintMs < 0) {
        std::fprintf(stderr, "qelmora_first_paint: no painted window within %.0f ms\n", timeoutMs);
        return 1;
    }
    std::printf("%.2f %.2f\n", mapMs, paintMs);
    return 0;
}
