#include "e2e/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace qelmora::e2e {

// What the driver's handlers saw on one connection.
struct XErrorLog {
    std::mutex mutex;
    QStringList unexpected;
    // Errors on windows that had gone, counted so that a call can tell
    // whether its own window went.
    unsigned long vanished = 0;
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

XErrorLog* logOf(Display* display)
{
    const auto found = registry.find(display);
    return found == registry.end() ? nullptr : found->second;
}

int recordError(Display* display, XErrorEvent* event)
{
    if (meansVanishedWindow(event->error_code)) {
        const std::lock_guard lock(registryMutex);
        if (XErrorLog* log = logOf(display)) {
            const std::lock_guard logLock(log->mutex);
            ++log->vanished;
        }
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    const QString entry = QStringLiteral("X error %1 (code %2) of request %3.%4 on resource 0x%5")
                              .arg(QString::fromLocal8Bit(text))
                              .arg(event->error_code)
                              .arg(event->request_code)
                              .arg(event->minor_code)
                              .arg(event->resourceid, 0, 16);
    const std::lock_guard lock(registryMutex);
    if (XErrorLog* log = logOf(display)) {
        const std::lock_guard logLock(log->mutex);
        log->unexpected << entry;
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

// One read of a window property, its data freed with it.
class PropertyRead {
public:
    // Reads up to length 32-bit units of the property in the given type
    // (AnyPropertyType: whatever it holds).
    PropertyRead(Display* display, Window window, Atom property, long length, Atom type)
        : status_(XGetWindowProperty(display, window, property, 0, length, False, type, &type_, &format_, &items_,
                                     &bytesAfter_, &data_))
    {
    }
    ~PropertyRead()
    {
        if (data_)
            XFree(data_);
    }
    PropertyRead(const PropertyRead&) = delete;
    PropertyRead& operator=(const PropertyRead&) = delete;

    // False for a window that has gone.
    bool succeeded() const { return status_ == Success; }
    // The window has the property, in whatever type.
    bool exists() const { return type_ != None; }
    // The items, when the read found some of that format (8, 16 or 32
    // bits); null otherwise.
    unsigned char* items(int format) const
    {
        return succeeded() && data_ && format_ == format && items_ > 0 ? data_ : nullptr;
    }
    unsigned long itemCount() const { return items_; }

private:
    // Last: the read in its initializer writes the members above, which
    // are initialised before it.
    Atom type_ = None;
    int format_ = 0;
    unsigned long items_ = 0;
    unsigned long bytesAfter_ = 0;
    unsigned char* data_ = nullptr;
    int status_;
};

// A window's place in the tree: its root, its parent and its children from
// the bottom of their stack to its top; nothing for a window that has gone.
struct TreePlace {
    Window root = 0;
    Window parent = 0;
    std::vector<Window> children;
};

std::optional<TreePlace> queryTree(Display* display, Window window)
{
    TreePlace place;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &place.root, &place.parent, &children, &count))
        return std::nullopt;
    if (children) {
        place.children.assign(children, children + count);
        XFree(children);
    }
    return place;
}

// A client message of 32-bit items about the window, as ICCCM and EWMH
// requests are sent.
XEvent clientMessage(Window window, Atom type, long first = 0, long second = 0)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    return event;
}

// The window's name: _NET_WM_NAME, or WM_NAME.
QString readNameProperty(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] : {std::pair{netWmName, utf8}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        const PropertyRead read(display, window, property, 1024, type);
        if (const unsigned char* text = read.items(8))
            return QString::fromUtf8(reinterpret_cast<const char*>(text), static_cast<int>(read.itemCount()));
        // A window that has gone answers with an error status: no name.
        if (!read.succeeded())
            return {};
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
    case Key::Alt:
        return XK_Alt_L;
    case Key::F4:
        return XK_F4;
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
    if (probe_ != 0 && usable())
        XDestroyWindow(display_, probe_);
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

unsigned long XSession::rootChildUnderPointer() const
{
    if (!usable())
        return 0;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask))
        return 0;
    return child;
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

void XSession::pressChord(std::initializer_list<Key> keys)
{
    std::vector<KeyCode> pressed;
    for (Key key : keys) {
        if (!usable())
            break;
        const KeyCode code = XKeysymToKeycode(display_, keySym(key));
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XSync(display_, False);
        pressed.push_back(code);
    }
    for (auto code = pressed.rbegin(); code != pressed.rend() && usable(); ++code) {
        XTestFakeKeyEvent(display_, *code, False, CurrentTime);
        XSync(display_, False);
    }
}

void XSession::holdKey(Key key)
{
    if (!usable())
        return;
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keySym(key)), True, CurrentTime);
    XSync(display_, False);
}

void XSession::releaseKey(Key key)
{
    if (!usable())
        return;
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keySym(key)), False, CurrentTime);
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
    const std::optional<TreePlace> root = queryTree(display_, DefaultRootWindow(display_));
    if (!root)
        return windows;
    // Any of them may be destroyed before it is looked at.
    for (Window child : root->children) {
        if (!usable())
            break;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, child, &attributes) || attributes.map_state != IsViewable)
            continue;
        if (std::optional<TopWindow> window = describe(clientWindow(child), child))
            windows.push_back(*window);
    }
    return windows;
}

std::optional<TopWindow> XSession::topWindow(unsigned long id) const
{
    // Its frame is the ancestor that is a child of the root.
    Window frame = id;
    for (;;) {
        if (!usable())
            return std::nullopt;
        const std::optional<TreePlace> place = queryTree(display_, frame);
        if (!place)
            return std::nullopt;
        if (place->parent == place->root || place->parent == None)
            break;
        frame = place->parent;
    }
    return describe(id, frame);
}

bool XSession::windowExists(unsigned long id) const
{
    XWindowAttributes attributes;
    return usable() && XGetWindowAttributes(display_, id, &attributes);
}

unsigned long XSession::atom(const char* name) const
{
    // Xlib keeps the atoms it has seen: one round trip for each name.
    return usable() ? XInternAtom(display_, name, False) : None;
}

unsigned long XSession::clientWindow(unsigned long frame) const
{
    const Atom wmState = atom("WM_STATE");
    // Breadth first, each level from the top of its stack: a frame holds
    // its client above its decorations.
    std::vector<Window> level{frame};
    while (!level.empty() && usable()) {
        std::vector<Window> next;
        for (Window window : level) {
            if (PropertyRead(display_, window, wmState, 0, AnyPropertyType).exists())
                return window;
            if (const std::optional<TreePlace> place = queryTree(display_, window))
                next.insert(next.end(), place->children.rbegin(), place->children.rend());
        }
        level = std::move(next);
    }
    // No window manager: the child of the root is the client itself.
    return frame;
}

std::optional<TopWindow> XSession::describe(unsigned long id, unsigned long frame) const
{
    XWindowAttributes attributes;
    if (!usable() || !XGetWindowAttributes(display_, id, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display_, id, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    TopWindow window;
    window.id = id;
    window.frame = frame;
    window.geometry = QRect(x, y, attributes.width, attributes.height);
    window.name = readNameProperty(display_, id);
    window.overrideRedirect = attributes.override_redirect != 0;
    return window;
}

QStringList XSession::atomListProperty(unsigned long id, const char* property) const
{
    QStringList names;
    if (!usable())
        return names;
    const PropertyRead read(display_, id, atom(property), 1024, XA_ATOM);
    // Xlib hands 32-bit items over as longs: here, atoms.
    if (unsigned char* atoms = read.items(32)) {
        std::vector<char*> texts(read.itemCount(), nullptr);
        if (XGetAtomNames(display_, reinterpret_cast<Atom*>(atoms), static_cast<int>(texts.size()), texts.data())) {
            for (char* text : texts) {
                names << QString::fromLatin1(text);
                XFree(text);
            }
        }
    }
    return names;
}

unsigned long XSession::windowProperty(unsigned long id, const char* property) const
{
    if (!usable())
        return 0;
    const PropertyRead read(display_, id, atom(property), 1, XA_WINDOW);
    const unsigned char* window = read.items(32);
    return window && read.itemCount() == 1 ? *reinterpret_cast<const unsigned long*>(window) : 0UL;
}

QStringList XSession::windowStates(unsigned long id) const
{
    return atomListProperty(id, "_NET_WM_STATE");
}

QStringList XSession::windowTypes(unsigned long id) const
{
    return atomListProperty(id, "_NET_WM_WINDOW_TYPE");
}

QString XSession::windowClass(unsigned long id) const
{
    if (!usable())
        return {};
    XClassHint hint{};
    if (!XGetClassHint(display_, id, &hint))
        return {};
    const QString name = QString::fromLatin1(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

unsigned long XSession::activeWindow() const
{
    return usable() ? windowProperty(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW") : 0;
}

QString XSession::windowManagerName() const
{
    if (!usable())
        return {};
    // The check window names itself too, so a property left behind by a
    // manager that has ended names no window.
    const unsigned long check = windowProperty(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK");
    if (check == 0 || windowProperty(check, "_NET_SUPPORTING_WM_CHECK") != check)
        return {};
    return readNameProperty(display_, check);
}

bool XSession::windowManagerAnswers()
{
    if (!usable())
        return false;
    const Atom extents = atom("_NET_FRAME_EXTENTS");
    if (probe_ == 0) {
        probe_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, 0);
    } else {
        if (PropertyRead(display_, probe_, extents, 4, XA_CARDINAL).exists())
            return true;
    }
    XEvent request = clientMessage(probe_, atom("_NET_REQUEST_FRAME_EXTENTS"));
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(display_, False);
    return false;
}

bool XSession::sendCloseRequest(unsigned long id)
{
    if (!usable())
        return false;
    const Atom deleteWindow = atom("WM_DELETE_WINDOW");
    Atom* protocols = nullptr;
    int count = 0;
    bool takesIt = false;
    if (XGetWMProtocols(display_, id, &protocols, &count)) {
        takesIt = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    if (!takesIt || !usable())
        return false;
    XEvent request = clientMessage(id, atom("WM_PROTOCOLS"), static_cast<long>(deleteWindow), CurrentTime);
    const unsigned long vanishedBefore = vanishedCount();
    XSendEvent(display_, id, False, NoEventMask, &request);
    XSync(display_, False);
    return usable() && vanishedCount() == vanishedBefore;
}

unsigned long XSession::vanishedCount() const
{
    const std::lock_guard lock(log_->mutex);
    return log_->vanished;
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
