#pragma once

#include "pages/LessonPageFrame.h"

#include <array>

namespace qelmora::platform {
class Label;
}

namespace qelmora::pages {

// The poet introduction page: a heading with the poet's name and a short
// biography. Nothing on it changes but the return image.
class SubFrm final : public LessonPageFrame {
public:
    SubFrm(const platform::PageContext& context, const common::SharedPictures& shared);
    // The page keeps the start page's pictures by reference.
    SubFrm(const platform::PageContext&, const common::SharedPictures&&) = delete;

    // 0 the heading, 1 the biography; valid while the page is loaded.
    platform::Label& lblChangshi(int index) const { return *lblChangshi_.at(index); }

protected:
    void createLessonControls(QWidget* inside) override;

private:
    std::array<platform::Label*, 2> lblChangshi_{};
};

} // namespace qelmora::pages
