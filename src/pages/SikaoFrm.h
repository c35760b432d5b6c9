#pragma once

#include "pages/LessonPageFrame.h"

#include <array>

namespace qelmora::platform {
class Image;
class Label;
} // namespace qelmora::platform

namespace qelmora::pages {

// The questions page: three questions, each with its answer beneath it,
// hidden at every opening until the view-answers image is clicked.
class SikaoFrm final : public LessonPageFrame {
public:
    static constexpr int kThinkLabels = 6;

    SikaoFrm(const platform::PageContext& context, const common::SharedPictures& shared);
    // The page keeps the start page's pictures by reference.
    SikaoFrm(const platform::PageContext&, const common::SharedPictures&&) = delete;

    void Load() override;
    void Form_MouseMove() override;
    void Imgview_MouseMove();
    void Imgview_Click();

    void SetQuestions();
    void ShowAnswers();

    platform::Flag BlnImgview() const { return blnImgview_.value(); }
    // Valid while the page is loaded. Questions at the even indexes, the
    // answer to each at the next odd one.
    platform::Label& lblthink(int index) const { return *lblthink_.at(index); }
    platform::Image& Imgview() const { return *imgview_; }

protected:
    void createLessonControls(QWidget* inside) override;

private:
    common::HoverFlag blnImgview_;
    std::array<platform::Label*, kThinkLabels> lblthink_{};
    platform::Image* imgview_ = nullptr;
};

} // namespace qelmora::pages
