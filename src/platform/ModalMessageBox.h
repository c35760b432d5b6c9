#pragma once

#include "platform/MessageBox.h"

namespace qelmora::platform {

// The message boxes as the user sees them: Qt's, modal to the application,
// with OK as the default button.
class ModalMessageBox final : public MessageBox {
protected:
    void present(const QString& caption, const QString& text) override;
};

} // namespace qelmora::platform
