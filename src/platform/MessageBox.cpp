/*
 * Captions an error with the application's display name and leaves showing it to present().
 */
#include "platform/MessageBox.h"

#include <QGuiApplication>

namespace qelmora::platform {

void MessageBox::showError(const QString& text)
{
    present(QGuiApplication::applicationDisplayName(), text);
}

} // namespace qelmora::platform
