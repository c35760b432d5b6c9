/*
 * Finds a font and checks it, then turns text set in it into paths or measures it. The font from
 * outlineFont goes into the other functions, which do not check the face again.
 */
#include "text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <stdexcept>

namespace picgen {

QFont outlineFont(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without NoFontMerging, a character the face lacks could be drawn from another font, which
    // the check below would not notice.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
    const QFontInfo found(f);
    if (found.family() != family || found.weight() != weight)
        throw std::runtime_error(QStringLiteral("the font \"%1\" (weight %2) is not installed; found \"%3\" (weight %4)")
                                     .arg(family).arg(int(weight)).arg(found.family()).arg(found.weight())
                                     .toStdString());
    return f;
}

Path textOutline(const QFont &font, const QString &text, QPointF origin)
{
    QPainterPath qt;
    qt.addText(origin, font, text);
    Path path = Path::fromQt(qt);
    path.setFillRule(FillRule::Winding);
    return path;
}

Path textOutlineAtOrigin(const QFont &font, const QString &text)
{
    const Path path = textOutline(font, text);
    // A box whose top left is (3, -12) moves by (-3, 12).
    return path.translated(-path.boundingRect().topLeft());
}

double textAdvance(const QFont &font, const QString &text) { return QFontMetricsF(font).horizontalAdvance(text); }

} // namespace picgen
