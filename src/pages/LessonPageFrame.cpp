#include "pages/LessonPageFrame.h"

#include "common/PageFrame.h"
#include "common/SharedPictures.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace qelmora::pages {

LessonPageFrame::LessonPageFrame(const common::SharedPictures& shared, QPoint imgexitPlaceTwips)
    : shared_(shared)
    , imgexitPlaceTwips_(imgexitPlaceTwips)
{
}

LessonPageFrame::~LessonPageFrame()
{
    delete form_.data();
}

void LessonPageFrame::Show()
{
    loadWindow();
    form_->showModal();
}

void LessonPageFrame::loadWindow()
{
    // A window still up from an earlier showing would be a second page.
    if (isLoaded())
        form_->unload();

    form_ = new platform::Form();
    QWidget* inside = form_->surface();
    createControls(inside);

    imgexit_ = new platform::Image(inside);
    imgexit_->setPlaceTwips(imgexitPlaceTwips_.x(), imgexitPlaceTwips_.y(), kImgexitDesignWidthTwips,
                            kImgexitDesignHeightTwips);
    QObject::connect(imgexit_, &platform::Image::mouseMoved, imgexit_, [this] { Imgexit_MouseMove(); });
    QObject::connect(imgexit_, &platform::Image::clicked, imgexit_, [this] { Imgexit_Click(); });
    QObject::connect(form_, &platform::Form::mouseMoved, form_, [this] { Form_MouseMove(); });

    Load();
}

bool LessonPageFrame::isLoaded() const
{
    return form_ && !form_->isUnloaded();
}

void LessonPageFrame::Load()
{
    common::CenterOnScreen(*form_);
    common::LoadBackground(*form_);
    imgexit_->setPicture(shared_.Imgexit()[0]);
    blnImgexit_ = platform::kTrue;
}

void LessonPageFrame::Form_MouseMove()
{
    if (blnImgexit_ == platform::kFalse) {
        imgexit_->setPicture(shared_.Imgexit()[0]);
        blnImgexit_ = platform::kTrue;
    }
}

void LessonPageFrame::Imgexit_MouseMove()
{
    if (blnImgexit_ == platform::kTrue) {
        imgexit_->setPicture(shared_.Imgexit()[1]);
        blnImgexit_ = platform::kFalse;
    }
    imgexit_->setMousePointerPicture(shared_.ImgMouse());
}

void LessonPageFrame::Imgexit_Click()
{
    common::PlayClickSound();
    form_->unload();
}

} // namespace qelmora::pages
