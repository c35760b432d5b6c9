#pragma once

#include "pages/LessonPageFrame.h"

#include <array>

namespace qelmora::platform {
class Label;
class Line;
} // namespace qelmora::platform

namespace qelmora::pages {

// The summary chart page: the poem's story in five vertical phrases joined
// by arrows, and the feeling it expresses in three lines held by a bracket.
class XiaojieFrm final : public LessonPageFrame {
public:
    XiaojieFrm(const platform::PageContext& context, const common::SharedPictures& shared);
    // The page keeps the start page's pictures by reference.
    XiaojieFrm(const platform::PageContext&, const common::SharedPictures&&) = delete;

    // Valid while the page is loaded.
    platform::Label& Label1(int index) const { return *label1_.at(index); }
    platform::Label& Label2(int index) const { return *label2_.at(index); }
    platform::Line& Line1() const { return *lines_[0]; }
    platform::Line& Line2() const { return *lines_[1]; }
    platform::Line& Line3() const { return *lines_[2]; }

protected:
    void createLessonControls(QWidget* inside) override;

private:
    std::array<platform::Label*, 2> label1_{};
    std::array<platform::Label*, 6> label2_{};
    std::array<platform::Line*, 3> lines_{};
};

} // namespace qelmora::pages
