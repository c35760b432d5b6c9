#pragma once

#include <QString>
#include <functional>

namespace qelmora::platform {

// An error message box: the error icon, one OK button that is the default,
// modal to the application, captioned with the program's title.
void showErrorMessage(const QString& text);

// Tests record the messages instead of showing them (null restores the box).
using MessageHandler = std::function<void(const QString& caption, const QString& text)>;
void setMessageHandlerForTesting(MessageHandler handler);

} // namespace qelmora::platform
