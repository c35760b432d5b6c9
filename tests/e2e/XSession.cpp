#include "e2e/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <map>
#include <mutex>
#include <utility>

namespace qelmora::e2e {

// What the driver's handlers saw on one connection.
struct XErrorLog {
    std::mutex mutex;
    QStringList unexpected;
    bool lost = false;
};

namespace {
// Xlib's error handler is one for the whole process; it finds the log of
// the connection that the error came on here.
std::mutex registryMutex;
std::map<Display*, XErrorLog*> registry;

// These codes on a window id mean that the window has gone: the call that
// asked about it answers empty, which is all the caller needs to know.
bool meansVanishedWindow(unsigned char code)
{
    return code == BadWindow || code == BadDrawable || code == BadMatch;
}

int recordError(Display* display, XErrorEvent* event)
{
    if (meansVanishedWindow(event->error_code))
        return 0;
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    const QString entry = QStringLiteral("X error %1 (code %2) of request %3.%4 on resource 0x%5")
                              .arg(QString::fromLocal8Bit(text))
                              .arg(event->error_code)
                              .arg(event->request_code)
                              .arg(event->minor_code)
                              .arg(event->resourceid, 0, 16);
    const std::lock_guard lock(registryMutex);
    if (const auto found = registry.find(display); found != registry.end()) {
        const std::lock_guard logLock(found->second->mutex);
        found->second->unexpected << entry;
    }
    return 0;
}

// Xlib's default I/O error handler prints and its exit handler ends the
// process; here the handler only returns, and the connection's own exit
// handler marks it lost instead of exiting.
int ignoreIoError(Display*)
{
    return 0;
}

void markLost(Display*, void* log)
{
    auto* errors = static_cast<XErrorLog*>(log);
    const std::lock_guard lock(errors->mutex);
    errors->lost = true;
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        XSetErrorHandler(recordError);
        XSetIOErrorHandler(ignoreIoError);
    });
}

// The window's name: _NET_WM_NAME, or WM_NAME.
QString readNameProperty(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] : {std::pair{netWmName, utf8}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long items = 0;
        unsigned long bytesAfter = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                                              &actualFormat, &items, &bytesAfter, &data);
        const bool found = status == Success && data && actualFormat == 8 && items > 0;
        const QString name = found ? QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(items))
                                   : QString();
        if (data)
            XFree(data);
        // A window that has gone answers with an error status: no name.
        if (found || status != Success)
            return name;
    }
    return {};
}

KeySym keySym(Key key)
{
    switch (key) {
    case Key::Return:
        return XK_Return;
    case Key::Escape:
        return XK_Escape;
    case Key::Tab:
        return XK_Tab;
    case Key::Space:
        return XK_space;
    }
    return XK_space;
}
} // namespace

XSession::XSession(const QString& displayName)
    : log_(std::make_unique<XErrorLog>())
{
    installHandlers();
    display_ = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (!display_) {
        error_ = QStringLiteral("cannot open display ") + displayName;
        return;
    }
    XSetIOErrorExitHandler(display_, markLost, log_.get());
    {
        const std::lock_guard lock(registryMutex);
        registry[display_] = log_.get();
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        error_ = QStringLiteral("the X server has no XTest extension");
    } else if (!XFixesQueryExtension(display_, &eventBase, &errorBase)) {
        error_ = QStringLiteral("the X server has no XFixes extension");
    } else {
        major = 4;
        minor = 0;
        XFixesQueryVersion(display_, &major, &minor);
        return;
    }
    closeDisplay();
}

XSession::~XSession()
{
    closeDisplay();
}

void XSession::closeDisplay()
{
    if (!display_)
        return;
    // After a lost connection Xlib only frees the display here.
    XCloseDisplay(display_);
    const std::lock_guard lock(registryMutex);
    registry.erase(display_);
    display_ = nullptr;
}

QString XSession::error() const
{
    if (connectionLost())
        return QStringLiteral("the connection to the X server was lost (the server ended or closed it)");
    return error_;
}

bool XSession::connectionLost() const
{
    const std::lock_guard lock(log_->mutex);
    return log_->lost;
}

QStringList XSession::takeUnexpectedErrors()
{
    const std::lock_guard lock(log_->mutex);
    return std::exchange(log_->unexpected, {});
}

bool XSession::usable() const
{
    return display_ && !connectionLost();
}

void XSession::movePointer(QPoint screen)
{
    if (!usable())
        return;
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), CurrentTime);
    XSync(display_, False);
}

QPoint XSession::pointer() const
{
    if (!usable())
        return {};
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return {rootX, rootY};
}

void XSession::click()
{
    if (!usable())
        return;
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    if (!usable())
        return;
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XSession::pressKey(Key key)
{
    if (!usable())
        return;
    const KeyCode code = XKeysymToKeycode(display_, keySym(key));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XSync(display_, False);
    if (!usable())
        return;
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

QImage XSession::grab(const QRect& screen) const
{
    if (!usable())
        return {};
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), screen.x(), screen.y(),
                             static_cast<unsigned>(screen.width()), static_cast<unsigned>(screen.height()),
                             AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(screen.width(), screen.height(), QImage::Format_RGB32);
    const bool direct = shot->bits_per_pixel == 32 && shot->byte_order == LSBFirst && shot->red_mask == 0xff0000
                     && shot->green_mask == 0xff00 && shot->blue_mask == 0xff;
    for (int y = 0; y < screen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (direct) {
            const auto* source = reinterpret_cast<const quint32*>(shot->data + y * shot->bytes_per_line);
            for (int x = 0; x < screen.width(); ++x)
                line[x] = 0xff000000u | source[x];
        } else {
            for (int x = 0; x < screen.width(); ++x)
                line[x] = 0xff000000u | static_cast<QRgb>(XGetPixel(shot, x, y) & 0xffffff);
        }
    }
    XDestroyImage(shot);
    return image;
}

std::vector<TopWindow> XSession::topWindows() const
{
    std::vector<TopWindow> windows;
    if (!usable())
        return windows;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return windows;
    // Any of them may be destroyed before it is looked at.
    for (unsigned int i = 0; i < count; ++i) {
        if (std::optional<TopWindow> window = topWindow(children[i]))
            windows.push_back(*window);
    }
    if (children)
        XFree(children);
    return windows;
}

std::optional<TopWindow> XSession::topWindow(unsigned long id) const
{
    if (!usable())
        return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, id, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    TopWindow window;
    window.id = id;
    window.geometry = QRect(attributes.x + attributes.border_width, attributes.y + attributes.border_width,
                            attributes.width, attributes.height);
    window.name = readNameProperty(display_, id);
    window.overrideRedirect = attributes.override_redirect != 0;
    return window;
}

std::optional<CursorImage> XSession::cursor() const
{
    if (!usable())
        return std::nullopt;
    XFixesCursorImage* cursor = XFixesGetCursorImage(display_);
    if (!cursor)
        return std::nullopt;
    CursorImage result;
    result.image = QImage(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cursor->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.image.scanLine(y));
        for (int x = 0; x < cursor->width; ++x)
            line[x] = static_cast<QRgb>(cursor->pixels[y * cursor->width + x] & 0xffffffffu);
    }
    result.hotSpot = QPoint(cursor->xhot, cursor->yhot);
    XFree(cursor);
    return result;
}

} // namespace qelmora::e2e
