/*
 * Builds Qt fonts from design styles, registering the substitute faces before the first such font
 * is made.
 */
#include "platform/Fonts.h"

#include "platform/Units.h"

#include <QStringList>

namespace qelmora::platform {

void installFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt tries the substitutes in list order when the named face is not installed.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               QStringList() << QStringLiteral("AR PL UMing CN") << QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               QStringList() << QStringLiteral("Noto Sans Mono CJK SC") << QStringLiteral("Noto Sans CJK SC"));
    QFont::insertSubstitutions(QStringLiteral("方正魏碑简体"),
                               QStringList() << QStringLiteral("AR PL UKai CN") << QStringLiteral("Noto Serif CJK SC"));
}

QFont designFont(const FontStyle& style)
{
    installFontSubstitutions();
    QFont font(style.face);
    // A size in pixels keeps Qt from scaling the font by the screen's logical DPI.
    font.setPixelSize(pointsToPixels(style.points));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Unhinted glyphs keep their outlines instead of being fitted to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace qelmora::platform
