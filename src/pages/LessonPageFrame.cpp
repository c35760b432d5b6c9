/*
 * Builds the return image on a page's window and routes mouse events to the hover flag and the
 * click handler. Controls must exist before Load, which dereferences the image. The flag outlives
 * each window, so Load also resets it for the new showing.
 */
#include "pages/LessonPageFrame.h"

#include "common/PageFrame.h"
#include "common/SharedPictures.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace qelmora::pages {

LessonPageFrame::LessonPageFrame(const platform::PageContext& context, const common::SharedPictures& shared,
                                 QPoint imgexitPlaceTwips)
    : Page(context)
    , imgexitPlaceTwips_(imgexitPlaceTwips)
    , blnImgexit_(shared.Imgexit(), shared.ImgMouse())
{
}

void LessonPageFrame::createControls(platform::Form& form)
{
    QWidget* inside = form.surface();
    createLessonControls(inside);

    imgexit_ = new platform::Image(inside);
    imgexit_->setPlaceTwips(imgexitPlaceTwips_.x(), imgexitPlaceTwips_.y(), kImgexitDesignWidthTwips,
                            kImgexitDesignHeightTwips);
    // The image is the connection's context object, so Qt drops the connection when the image is
    // destroyed; the captured page must live at least that long.
    QObject::connect(imgexit_, &platform::Image::mouseMoved, imgexit_, [this] { Imgexit_MouseMove(); });
    QObject::connect(imgexit_, &platform::Image::clicked, imgexit_, [this] { Imgexit_Click(); });
    QObject::connect(&form, &platform::Form::mouseMoved, &form, [this] { Form_MouseMove(); });
}

void LessonPageFrame::Load()
{
    common::CenterOnScreen(form(), context().screen);
    common::LoadBackground(form(), context().dataFiles);
    blnImgexit_.load(*imgexit_);
}

void LessonPageFrame::Form_MouseMove()
{
    blnImgexit_.pageMouseMove(*imgexit_);
}

void LessonPageFrame::Imgexit_MouseMove()
{
    blnImgexit_.imageMouseMove(*imgexit_);
}

void LessonPageFrame::Imgexit_Click()
{
    // Sound comes before the unload, while the page is still loaded.
    common::PlayClickSound(context());
    unload();
}

} // namespace qelmora::pages
