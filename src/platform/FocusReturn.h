#pragma once

#include <QPointer>
#include <QWidget>

namespace qelmora::platform {

// Hands the focus back to the window that had it when a modal window over
// it goes, as the owner of a modal window gets it back on the design's
// platform. Window managers pass the focus on only to the owners they know
// of, and the pages have none: without this the start page would be left
// without the keyboard, and Alt+F4 would reach nothing.
class FocusReturn {
public:
    // Remembers the window that has the focus now.
    FocusReturn();
    // Gives it the focus again, if it is still shown.
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace qelmora::platform
