#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Xlib's headers stay in the source: their macros clash with Qt and gtest.
struct _XDisplay;

namespace qelmora::e2e {

// A mapped top-level window of a client. Without a window manager it is a
// direct child of the root window; under one, the client window that the
// manager has put into a frame of its own (the window with WM_STATE).
struct TopWindow {
    unsigned long id = 0;
    // The child of the root window that holds it: the stack orders these.
    unsigned long frame = 0;
    QRect geometry; // in screen pixels, border excluded
    QString name;   // _NET_WM_NAME, or WM_NAME
    // Tooltips and popups bypass window management; pages and message
    // boxes do not.
    bool overrideRedirect = false;
};

// The cursor the X server shows now.
struct CursorImage {
    QImage image; // ARGB32, premultiplied
    QPoint hotSpot;
};

// Keys the cases press.
enum class Key { Return, Escape, Tab, Space, Alt, F4 };

struct XErrorLog;

// A client connection to the X server through which the cases act as a
// user would: a real pointer and keyboard through XTest, and screenshots of
// the root window.
//
// A window may vanish between any two calls: a call about a window that
// has gone answers "no such window" (an empty answer). No call ends the
// process: X errors go to the session's own log, and a lost connection
// (the server died) leaves every later call answering empty and
// connectionLost() true.
class XSession {
public:
    // Opens the display; check isOpen() and error().
    explicit XSession(const QString& displayName);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    QString error() const;

    // The server closed the connection or died.
    bool connectionLost() const;
    // X errors that no vanished window explains, as text, since the last
    // call of this; a case fails on them.
    QStringList takeUnexpectedErrors();

    // Moves the pointer in one jump: the server reports one motion, at the
    // end point, and none on the way.
    void movePointer(QPoint screen);
    QPoint pointer() const;
    // The child of the root window that holds the pointer: the one that
    // takes its next motion. A window manager's frame outlives its client's
    // unmapping a moment and takes motions meanwhile.
    unsigned long rootChildUnderPointer() const;
    void click();
    void pressKey(Key key);
    // Presses the keys in order and releases them the other way round:
    // {Key::Alt, Key::F4} is Alt+F4.
    void pressChord(std::initializer_list<Key> keys);
    // A key held down until it is released, as Alt while Alt+Tab switches.
    void holdKey(Key key);
    void releaseKey(Key key);

    // The screen's pixels in the rectangle, as RGB32.
    QImage grab(const QRect& screen) const;

    // The mapped top-level windows, from the bottom of the stack to its top.
    std::vector<TopWindow> topWindows() const;
    // The top-level window of that id while it is mapped.
    std::optional<TopWindow> topWindow(unsigned long id) const;
    // Whether the window exists at all, mapped or not: a program destroys
    // a window that it is done with, and only hides one that it keeps.
    bool windowExists(unsigned long id) const;

    // The atoms' names in a window's _NET_WM_STATE and _NET_WM_WINDOW_TYPE;
    // empty for a window that has gone.
    QStringList windowStates(unsigned long id) const;
    QStringList windowTypes(unsigned long id) const;
    // The class part of WM_CLASS; empty for a window that has gone.
    QString windowClass(unsigned long id) const;
    // The window that the window manager has given the focus
    // (_NET_ACTIVE_WINDOW); 0 without one.
    unsigned long activeWindow() const;
    // The name of the running EWMH window manager, as its check window
    // gives it; empty while none runs.
    QString windowManagerName() const;
    // Whether the window manager answers requests yet: asks it, through
    // _NET_REQUEST_FRAME_EXTENTS for an unmapped window of the driver's
    // own, and tells whether an earlier asking has been answered. A manager
    // that names itself may still be starting, and drops what comes then:
    // a window mapped in that time is never managed.
    bool windowManagerAnswers();

    // Sends WM_DELETE_WINDOW as a window manager does for a close request.
    // False when the window has gone or takes no such request.
    bool sendCloseRequest(unsigned long id);

    std::optional<CursorImage> cursor() const;

private:
    // False, doing nothing, once the connection is lost.
    bool usable() const;
    void closeDisplay();
    unsigned long atom(const char* name) const;
    // The client window at or below a child of the root window.
    unsigned long clientWindow(unsigned long frame) const;
    std::optional<TopWindow> describe(unsigned long id, unsigned long frame) const;
    QStringList atomListProperty(unsigned long id, const char* property) const;
    unsigned long windowProperty(unsigned long id, const char* property) const;
    unsigned long vanishedCount() const;

    _XDisplay* display_ = nullptr;
    unsigned long probe_ = 0;
    std::unique_ptr<XErrorLog> log_;
    QString error_;
};

} // namespace qelmora::e2e
