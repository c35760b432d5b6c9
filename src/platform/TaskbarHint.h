#pragma once

class QWidget;

namespace qelmora::platform {

// Asks the desktop to leave a top-level window out of its taskbar: on X11
// the window carries _NET_WM_STATE_SKIP_TASKBAR, which taskbars read. It
// must be given while the window is not yet mapped (from its show event);
// Qt keeps the state when it maps the window. Elsewhere it does nothing.
void leaveOutOfTaskbar(QWidget& window);

} // namespace qelmora::platform
