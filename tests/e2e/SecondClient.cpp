/*
 * Opens its own connection to the display and creates and destroys windows over it, syncing before
 * each window method returns. isOpen() must be true before either is called, since only the
 * destructor tests display_ for null.
 */
#include "e2e/SecondClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qelmora::e2e {

SecondClient::SecondClient(const QString& displayName)
    : display_(XOpenDisplay(displayName.toLocal8Bit().constData()))
{
}

SecondClient::~SecondClient()
{
    if (display_)
        XCloseDisplay(display_);
}

unsigned long SecondClient::mapWindow(const QRect& geometry)
{
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), geometry.x(), geometry.y(),
                                              static_cast<unsigned>(geometry.width()),
                                              static_cast<unsigned>(geometry.height()), 0, 0, 0);
    // It takes the focus as an ordinary application window does.
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display_, window, &hints);
    XMapWindow(display_, window);
    // Waits until the server has processed the requests, so the returned id is already known to
    // other connections.
    XSync(display_, False);
    return window;
}

void SecondClient::destroyWindow(unsigned long id)
{
    XDestroyWindow(display_, id);
    XSync(display_, False);
}

} // namespace qelmora::e2e
