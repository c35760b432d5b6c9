/*
 * Adds the skip-taskbar atom to a window's _NET_WM_STATE property on X11. It looks up both atoms,
 * reads the current list, appends the new atom unless it is there, and writes the whole list back.
 * Without an X11 connection, or in a build without xcb, it does nothing.
 */
#include "platform/TaskbarHint.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace qelmora::platform {

#if QT_CONFIG(xcb)
namespace {
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // Sends the request and blocks for its reply, which xcb allocates with malloc, hence free as
    // the deleter. The 0 has the server create the atom if it does not exist.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
} // namespace
#endif

void leaveOutOfTaskbar(QWidget& window)
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isWindow())
        return;
    // winId() creates the native window if there is none yet, so there is something to set the
    // property on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // Keep the states already asked for; Qt merges its own with these.
    std::vector<xcb_atom_t> states;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    // A property that was never set comes back with another type, and the list then starts empty.
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 12 bytes are three atoms.
        states.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    }
    if (std::find(states.begin(), states.end(), skipTaskbar) != states.end())
        return;
    states.push_back(skipTaskbar);
    // Replacing overwrites the whole property, so a state left out of the list would be lost.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

} // namespace qelmora::platform
