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
// It keeps the design face's name.
QFont designFont(const FontStyle& style);

// The installed face that draws a design face's letters: the first of its
// stand-ins that is installed (looked up once). Any other face is its own.
QString standInFace(const QString& face);
// The font the letters are drawn from: the design font on its stand-in face,
// which Qt then opens directly; asked for by the design face's name, Qt would
// first look that face up among the installed ones and through the desktop's
// aliases, find nothing, and only then come to the substitutes.
QFont drawingFont(const QFont& font);

// The face a label or printed text takes when the design names none.
inline const QString kDefaultFace = QStringLiteral("宋体");

} // namespace qelmora::platform
