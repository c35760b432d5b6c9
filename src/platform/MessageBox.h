#pragma once

#include <QString>

namespace qelmora::platform {

// The program's message boxes: ModalMessageBox shows them, tests record them.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    // An error message box captioned with the program's title: the error
    // icon and one OK button, modal to the application. Returns once it has
    // been answered.
    void showError(const QString& text);

protected:
    virtual void present(const QString& caption, const QString& text) = 0;
};

} // namespace qelmora::platform
