#include "platform/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace qelmora::platform {

namespace {
MessageHandler& handlerOverride()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void showErrorMessage(const QString& text)
{
    const QString caption = QGuiApplication::applicationDisplayName();
    if (handlerOverride()) {
        handlerOverride()(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void setMessageHandlerForTesting(MessageHandler handler)
{
    handlerOverride() = std::move(handler);
}

} // namespace qelmora::platform
