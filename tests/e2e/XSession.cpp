#include "e2e/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

namespace qelmora::e2e {

namespace {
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
        if (status == Success && data && actualFormat == 8 && items > 0) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(items));
            XFree(data);
            return name;
        }
        if (data)
            XFree(data);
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
{
    display_ = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (!display_) {
        error_ = QStringLiteral("cannot open display ") + displayName;
        return;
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
    XCloseDisplay(display_);
    display_ = nullptr;
}

XSession::~XSession()
{
    if (display_)
        XCloseDisplay(display_);
}

void XSession::movePointer(QPoint screen)
{
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), CurrentTime);
    XSync(display_, False);
}

QPoint XSession::pointer() const
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return {rootX, rootY};
}

void XSession::click()
{
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XSession::pressKey(Key key)
{
    const KeyCode code = XKeysymToKeycode(display_, keySym(key));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XSync(display_, False);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

QImage XSession::grab(const QRect& screen) const
{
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
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        TopWindow window;
        window.id = children[i];
        window.geometry = QRect(attributes.x + attributes.border_width, attributes.y + attributes.border_width,
                                attributes.width, attributes.height);
        window.name = readNameProperty(display_, children[i]);
        window.overrideRedirect = attributes.override_redirect != 0;
        windows.push_back(window);
    }
    if (children)
        XFree(children);
    return windows;
}

std::optional<CursorImage> XSession::cursor() const
{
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
