#include "platform/FontConfigurationPreload.h"
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qelmora::platform;

namespace {
QImage drawn(const QFont& font, const QString& text)
{
    QImage image(640, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 44), text);
    return image;
}
} // namespace

// The letters are drawn from the stand-in face opened directly, where Qt
// used to come to it through the substitutes of the design face: the same
// face, the same letters, pixel for pixel; the font keeps the design name.
TEST(DrawingFont, DrawsWhatTheDesignFaceDrewThroughItsSubstitutes)
{
    installFontSubstitutions();
    const FontStyle cases[] = {
        {QStringLiteral("宋体"), 9.0},
        {QStringLiteral("宋体"), 10.5},
        {QStringLiteral("宋体"), 15.75},
        {QStringLiteral("宋体"), 18.0, true},
        {QStringLiteral("黑体"), 14.25, true},
        {QStringLiteral("黑体"), 12.0},
        {QStringLiteral("方正魏碑简体"), 24.0},
        {QStringLiteral("方正魏碑简体"), 36.0, true, false, true},
        {QStringLiteral("宋体"), 12.0, false, true},
    };
    const QString text = QStringLiteral("创　　意：Sarkelin 常记溪亭日暮，Version 1.10 ǎé");
    for (const FontStyle& style : cases) {
        SCOPED_TRACE(style.face.toStdString() + " " + std::to_string(style.points));
        const QFont design = designFont(style);
        const QFont drawing = drawingFont(design);
        EXPECT_EQ(design.family(), style.face);
        EXPECT_NE(drawing.family(), style.face) << "a stand-in is installed";
        EXPECT_EQ(QFontInfo(drawing).family(), QFontInfo(design).family());
        EXPECT_EQ(QFontInfo(drawing).bold(), QFontInfo(design).bold());
        EXPECT_EQ(drawing.pixelSize(), design.pixelSize());
        EXPECT_TRUE(drawn(drawing, text) == drawn(design, text));
    }
}

TEST(DrawingFont, OtherFacesAreTheirOwn)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    EXPECT_EQ(drawingFont(font), font);
    EXPECT_EQ(standInFace(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}

// The program reads the font configuration on a thread of its own while Qt
// connects to the display, and waits for it before its first font.
TEST(FontConfigurationPreload, OnceWaitedForTheStandInsResolveAsWithoutIt)
{
    FontConfigurationPreload preload;
    preload.wait();
    preload.wait();
    EXPECT_EQ(standInFace(QStringLiteral("宋体")), QStringLiteral("AR PL UMing CN"));
    EXPECT_EQ(QFontInfo(drawingFont(designFont({QStringLiteral("黑体"), 14.25, true}))).family(),
              QStringLiteral("Noto Sans Mono CJK SC"));
}

TEST(FontConfigurationPreload, NotWaitedForItWaitsAtItsEnd)
{
    {
        // A thread still running at the end would end the process.
        FontConfigurationPreload preload;
    }
    EXPECT_EQ(standInFace(QStringLiteral("方正魏碑简体")), QStringLiteral("AR PL UKai CN"));
}
