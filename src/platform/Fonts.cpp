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
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               QStringList() << QStringLiteral("AR PL UMing CN") << QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               QStringList() << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("WenQuanYi Zen Hei"));
    QFont::insertSubstitutions(QStringLiteral("方正魏碑简体"),
                               QStringList() << QStringLiteral("AR PL UKai CN") << QStringLiteral("Noto Serif CJK SC"));
}

QFont designFont(const FontSpec& spec)
{
    installFontSubstitutions();
    QFont font(spec.face);
    font.setPixelSize(pointsToPixels(spec.points));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace qelmora::platform
