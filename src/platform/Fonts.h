#pragma once

#include <QFont>
#include <QString>

namespace qelmora::platform {

// A font as the page designs give it: a face, a size in points and its style.
struct FontStyle {
    QString face;
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The design faces are Windows faces; on this desktop they are mapped once
// to installed CJK faces of the same character whose Latin letters are half
// an em wide, as in the design faces: 宋体 to a Ming face, 黑体 to a sans
// face, 方正魏碑简体 to a brush script face. The text is laid out at the
// design faces' measures all the same (DesignTextLine).
void installFontSubstitutions();

// The Qt font for a design font, sized in pixels at the design resolution.
QFont designFont(const FontStyle& style);

// The face a label or printed text takes when the design names none.
inline const QString kDefaultFace = QStringLiteral("宋体");

} // namespace qelmora::platform
