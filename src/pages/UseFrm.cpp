#include "pages/UseFrm.h"

#include "common/DataFileNames.h"
#include "pages/ReadmeFile.h"
#include "platform/DataFiles.h"
#include "platform/EmText.h"
#include "platform/Form.h"
#include "platform/Units.h"

#include <QPainter>
#include <cmath>

namespace qelmora::pages {

namespace {
QPointF twipsToPixels(QPoint twips)
{
    auto px = [](int value) { return std::round(value / double(platform::kTwipsPerPixel)); };
    return QPointF(px(twips.x()), px(twips.y()));
}
} // namespace

UseFrm::UseFrm(const common::SharedPictures& shared)
    : LessonPageFrame(shared, QPoint(4320, 6600))
{
}

void UseFrm::createControls(QWidget*)
{
    form().setPaintHandler([this](QPainter& painter) { Paint(painter); });
}

void UseFrm::Paint(QPainter& painter) const
{
    for (const ReadmePrint& print : PrintReadme()) {
        platform::EmText::drawLine(painter, twipsToPixels(print.topLeftTwips), print.text,
                                   platform::designFont(print.font), print.color.resolve());
    }
}

std::vector<ReadmePrint> UseFrm::PrintReadme() const
{
    const ReadmeBytes file =
        readReadmeBytes(platform::dataFilePath(common::kReadmeFile), kReadmePlaceableLines);
    return layoutReadme(readmeLines(file.bytes, kReadmePlaceableLines, file.end));
}

} // namespace qelmora::pages
