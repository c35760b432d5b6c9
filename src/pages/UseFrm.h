#pragma once

#include "pages/LessonPageFrame.h"
#include "pages/ReadmeLayout.h"

#include <vector>

class QPainter;

namespace qelmora::pages {

// The instructions page: prints readme.txt, its first line as the heading
// and every further line below it. It keeps nothing of the file: every
// paint reads it anew and prints it all again.
class UseFrm final : public LessonPageFrame {
public:
    UseFrm(const platform::PageContext& context, const common::SharedPictures& shared);
    // The page keeps the start page's pictures by reference.
    UseFrm(const platform::PageContext&, const common::SharedPictures&&) = delete;

    void Paint(QPainter& painter) const;
    // What one paint prints, read from readme.txt in the program's
    // directory; nothing when the file is gone or cannot be read.
    std::vector<ReadmePrint> PrintReadme() const;

protected:
    void createLessonControls(QWidget* inside) override;
};

} // namespace qelmora::pages
