#include "platform/Fonts.h"

#include "platform/Units.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <array>

namespace qelmora::platform {

namespace {
struct StandIns {
    const char* designFace;
    std::array<const char*, 2> faces; // in the order of preference
};

constexpr std::array<StandIns, 3> kStandIns{{
    {"宋体", {"AR PL UMing CN", "Noto Serif CJK SC"}},
    {"黑体", {"Noto Sans Mono CJK SC", "Noto Sans CJK SC"}},
    {"方正魏碑简体", {"AR PL UKai CN", "Noto Serif CJK SC"}},
}};

const StandIns* standInsOf(const QString& face)
{
    for (const StandIns& standIns : kStandIns) {
        if (face == QString::fromUtf8(standIns.designFace))
            return &standIns;
    }
    return nullptr;
}

// Empty when none is installed.
QString firstInstalled(const StandIns& standIns)
{
    for (const char* face : standIns.faces) {
        const QString name = QString::fromLatin1(face);
        // Answered from the font list without opening a face, unlike a
        // family lookup through the desktop's aliases.
        if (QFontDatabase::isSmoothlyScalable(name))
            return name;
    }
    return {};
}
} // namespace

void installFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const StandIns& standIns : kStandIns) {
        QStringList faces;
        for (const char* face : standIns.faces)
            faces << QString::fromLatin1(face);
        QFont::insertSubstitutions(QString::fromUtf8(standIns.designFace), faces);
    }
}

QFont designFont(const FontStyle& style)
{
    installFontSubstitutions();
    QFont font(style.face);
    font.setPixelSize(pointsToPixels(style.points));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString standInFace(const QString& face)
{
    const StandIns* standIns = standInsOf(face);
    if (!standIns)
        return face;
    static QMutex mutex;
    static QHash<QString, QString> found;
    const QMutexLocker lock(&mutex);
    auto it = found.constFind(face);
    if (it == found.constEnd())
        it = found.insert(face, firstInstalled(*standIns));
    // With none installed, Qt's own search through the substitutes and
    // beyond finds what it can.
    return it->isEmpty() ? face : *it;
}

QFont drawingFont(const QFont& font)
{
    const QString face = standInFace(font.family());
    if (face == font.family())
        return font;
    QFont drawing(font);
    drawing.setFamily(face);
    return drawing;
}

} // namespace qelmora::platform
