/*
 * Records the active window at construction and reactivates it at destruction.
 */
#include "platform/FocusReturn.h"

#include <QApplication>

namespace qelmora::platform {

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow())
{
}

FocusReturn::~FocusReturn()
{
    // The QPointer reads null once the window is deleted.
    if (window_ && window_->isVisible())
        window_->activateWindow();
}

} // namespace qelmora::platform
