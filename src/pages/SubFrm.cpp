/*
 * Places two fixed labels, a heading that sizes itself and a biography wrapped in a box of set
 * size.
 */
#include "pages/SubFrm.h"

#include "platform/Label.h"

namespace qelmora::pages {

using platform::ColorValue;

SubFrm::SubFrm(const platform::PageContext& context, const common::SharedPictures& shared)
    : LessonPageFrame(context, shared, QPoint(4320, 6240))
{
}

void SubFrm::createLessonControls(QWidget* inside)
{
    auto* heading = new platform::Label(inside);
    // Only the position counts here; auto-size finds the width and height from the caption.
    heading->setPlaceTwips(3000, 1080, 0, 0);
    heading->setDesignFont({QStringLiteral("方正魏碑简体"), 36.0, true, false, true});
    heading->setForeColor(ColorValue::rgb(255, 0, 0));
    heading->setBackStyle(platform::BackStyle::Transparent);
    heading->setAutoSize(true);
    heading->setCaption(QStringLiteral("Feyrith简介"));
    lblChangshi_[0] = heading;

    auto* biography = new platform::Label(inside);
    // At 24 points a full-width character takes 480 twips, so the box holds 15 across and five
    // rows; without auto-size, longer text needs a larger box.
    biography->setPlaceTwips(1200, 2760, 7560, 2775);
    biography->setDesignFont({QStringLiteral("宋体"), 24.0, true});
    biography->setBackStyle(platform::BackStyle::Transparent);
    biography->setWordWrap(true);
    biography->setCaption(QStringLiteral(
        "号Tamsolde，宋历城人，南宋著名女词人。早期生活优裕，多写其悠闲生活。金兵入据中原后，"
        "流离巅沛，境遇孤苦，多悲叹身世，情调伤感。有《漱玉词》集。"));
    lblChangshi_[1] = biography;
}

} // namespace qelmora::pages
