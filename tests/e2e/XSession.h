#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Xlib's headers stay in the source: their macros clash with Qt and gtest.
struct _XDisplay;

namespace qelmora::e2e {

// A mapped window that is a direct child of the root window. Without a
// window manager these are the program's top-level windows.
struct TopWindow {
    unsigned long id = 0;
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
enum class Key { Return, Escape, Tab, Space };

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
    void click();
    void pressKey(Key key);

    // The screen's pixels in the rectangle, as RGB32.
    QImage grab(const QRect& screen) const;

    // The mapped top-level windows, from the bottom of the stack to its top.
    std::vector<TopWindow> topWindows() const;
    // The top-level window of that id while it is mapped.
    std::optional<TopWindow> topWindow(unsigned long id) const;

    std::optional<CursorImage> cursor() const;

private:
    // False, doing nothing, once the connection is lost.
    bool usable() const;
    void closeDisplay();

    _XDisplay* display_ = nullptr;
    std::unique_ptr<XErrorLog> log_;
    QString error_;
};

} // namespace qelmora::e2e
