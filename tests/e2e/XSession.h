#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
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

// A client connection to the X server through which the cases act as a
// user would: a real pointer and keyboard through XTest, and screenshots of
// the root window.
class XSession {
public:
    // Opens the display; check isOpen() and error().
    explicit XSession(const QString& displayName);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    QString error() const { return error_; }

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

    std::optional<CursorImage> cursor() const;

private:
    _XDisplay* display_ = nullptr;
    QString error_;
};

} // namespace qelmora::e2e
