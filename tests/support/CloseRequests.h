#pragma once

#include <QWidget>
#include <QWindow>

namespace qelmora::testing {

// The two ways a window is asked to close: through the window system, as Qt
// delivers Alt+F4 or a window manager's WM_DELETE_WINDOW (a spontaneous close
// event to the window), and the widget's own close().
enum class CloseRequest { WindowSystem, Widget };

inline const char* name(CloseRequest request)
{
    return request == CloseRequest::WindowSystem ? "window system" : "widget";
}

inline constexpr CloseRequest kCloseRequests[] = {CloseRequest::WindowSystem, CloseRequest::Widget};

// Asks a shown window to close; true when it did.
inline bool requestClose(QWidget& window, CloseRequest request)
{
    if (request == CloseRequest::WindowSystem)
        return window.windowHandle() && window.windowHandle()->close();
    return window.close();
}

} // namespace qelmora::testing
