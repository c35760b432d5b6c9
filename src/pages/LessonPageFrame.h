#pragma once

#include "common/HoverFlag.h"
#include "platform/Int16.h"
#include "platform/Page.h"

#include <QPoint>

class QWidget;

namespace qelmora::common {
class SharedPictures;
}

namespace qelmora::platform {
class Image;
}

namespace qelmora::pages {

// What every lesson page has: the return image Imgexit with its hover flag,
// and the four handlers that go with them. The flag belongs to the page
// object; the image to the window of a showing.
class LessonPageFrame : public platform::Page {
public:
    // The return image's size before it is given its picture.
    static constexpr int kImgexitDesignWidthTwips = 1335;
    static constexpr int kImgexitDesignHeightTwips = 495;

    void Load() override;
    virtual void Form_MouseMove();
    void Imgexit_MouseMove();
    void Imgexit_Click();

    // Valid while the page is loaded.
    platform::Image& Imgexit() const { return *imgexit_; }
    platform::Flag BlnImgexit() const { return blnImgexit_.value(); }

protected:
    LessonPageFrame(const platform::PageContext& context, const common::SharedPictures& shared,
                    QPoint imgexitPlaceTwips);

    // Makes the page's own controls on the inside of its new window.
    virtual void createLessonControls(QWidget* inside) = 0;

private:
    void createControls(platform::Form& form) final;

    QPoint imgexitPlaceTwips_;
    platform::Image* imgexit_ = nullptr;
    common::HoverFlag blnImgexit_;
};

} // namespace qelmora::pages
