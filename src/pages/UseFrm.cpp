#include "pages/UseFrm.h"

#include "common/DataFileNames.h"
#include "pages/ReadmeFile.h"
#include "platform/EmText.h"
#include "platform/Form.h"
#include "platform/Units.h"

#include <QPainter>
#include <algorithm>

namespace qelmora::pages {

UseFrm::UseFrm(const platform::PageContext& context, const common::SharedPictures& shared)
    : LessonPageFrame(context, shared, QPoint(4320, 6600))
{
}

void UseFrm::createLessonControls(QWidget*)
{
    form().setPaintHandler([this](QPainter& painter) { Paint(painter); });
}

void UseFrm::Paint(QPainter& painter) const
{
    // Only what can show is drawn: no line below the page's inside, and no
    // more of a line than the characters that fit across the rest of the
    // page, taking each at least one pixel wide. Laying out text that never
    // shows could take seconds for a long file in many scripts.
    for (const ReadmePrint& print : PrintReadme()) {
        const QPointF topLeft(platform::twipsToPixels(print.topLeftTwips.x()),
                              platform::twipsToPixels(print.topLeftTwips.y()));
        if (topLeft.y() >= platform::Form::kInsideHeight)
            continue;
        const auto room = static_cast<qsizetype>(platform::Form::kInsideWidth - topLeft.x());
        QString shown = print.text.left(std::max<qsizetype>(room, 0));
        if (!shown.isEmpty() && shown.back().isHighSurrogate())
            shown.chop(1);
        platform::EmText::drawLine(painter, topLeft, shown, platform::designFont(print.font),
                                   print.color.resolve());
    }
}

std::vector<ReadmePrint> UseFrm::PrintReadme() const
{
    return layoutReadme(readReadme(context().dataFiles.filePath(common::kReadmeFile), kReadmePlaceableLines).lines);
}

} // namespace qelmora::pages
