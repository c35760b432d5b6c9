#pragma once

#include "platform/Form.h"
#include "platform/Int16.h"

#include <QPoint>
#include <QPointer>

class QWidget;

namespace qelmora::common {
class SharedPictures;
}

namespace qelmora::platform {
class Image;
}

namespace qelmora::pages {

// What every lesson page has: its window, the return image Imgexit with its
// hover flag, and the four handlers that go with them. The page object lives
// from its first showing to the end of the run; its window and controls are
// created anew at every showing and go when the page unloads itself.
class LessonPageFrame {
public:
    // The return image's size before it is given its picture.
    static constexpr int kImgexitDesignWidthTwips = 1335;
    static constexpr int kImgexitDesignHeightTwips = 495;

    virtual ~LessonPageFrame();
    LessonPageFrame(const LessonPageFrame&) = delete;
    LessonPageFrame& operator=(const LessonPageFrame&) = delete;

    // Creates the window and controls, runs Load and shows the page modally;
    // returns once the page has unloaded itself.
    void Show();
    // Creates the window and controls and runs Load, without showing them.
    void loadWindow();
    // True from loadWindow until the page has unloaded itself.
    bool isLoaded() const;

    virtual void Load();
    virtual void Form_MouseMove();
    void Imgexit_MouseMove();
    void Imgexit_Click();

    // Valid while the page is loaded.
    platform::Form& form() const { return *form_; }
    platform::Image& Imgexit() const { return *imgexit_; }
    platform::Flag BlnImgexit() const { return blnImgexit_; }

protected:
    LessonPageFrame(const common::SharedPictures& shared, QPoint imgexitPlaceTwips);

    // Creates the page's own controls on the inside of its new window.
    virtual void createControls(QWidget* inside) = 0;

    const common::SharedPictures& shared() const { return shared_; }

private:
    const common::SharedPictures& shared_;
    QPoint imgexitPlaceTwips_;
    QPointer<platform::Form> form_;
    platform::Image* imgexit_ = nullptr;
    platform::Flag blnImgexit_ = platform::kFalse;
};

} // namespace qelmora::pages
