/*
 * Shows the message in a Qt box and blocks in exec() until it is answered.
 */
#include "platform/ModalMessageBox.h"

#include "platform/FocusReturn.h"

#include <QMessageBox>

namespace qelmora::platform {

void ModalMessageBox::present(const QString& caption, const QString& text)
{
    // Declared before the box, so it is destroyed after it.
    const FocusReturn focusReturn;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace qelmora::platform
