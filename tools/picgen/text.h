// Letters as outlines. The generator draws text only from the Debian
// packages' CJK faces, unhinted, so that the outlines are the fonts' own
// at every machine; a face that is not installed stops it with a message
// instead of drawing in whatever face stands in for it.
#pragma once

#include "path.h"

#include <QFont>
#include <QString>

namespace picgen {

QFont outlineFont(const QString &family, int pixelSize, QFont::Weight weight = QFont::Normal);

// The outline of a line of text with its baseline's start at origin.
Path textOutline(const QFont &font, const QString &text, QPointF origin = {});
// The same, moved so that its bounding box's top left is at (0, 0).
Path textOutlineAtOrigin(const QFont &font, const QString &text);
double textAdvance(const QFont &font, const QString &text);

} // namespace picgen
