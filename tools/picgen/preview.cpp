// Composite previews, to judge how the pictures look together: the start
// page and one frame of the animated scene, drawn the way the program draws
// them (opaque copies, and AND / OR copies for masked figures).

#include "palette16.h"
#include "pictures.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <cstdio>

namespace picgen {
namespace {

QImage load(const QString &path)
{
    QImageReader r(path);
    QImage img = r.read();
    if (img.isNull())
        std::fprintf(stderr, "preview: cannot read %s\n", qPrintable(path));
    return img.convertToFormat(QImage::Format_RGB32);
}

enum class Rop { Copy, And, Or };

void blit(QImage &dst, int x, int y, const QImage &src, Rop rop, int rows = -1)
{
    const int h = rows < 0 ? src.height() : std::min(rows, src.height());
    for (int sy = 0; sy < h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height())
            continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width())
                continue;
            const QRgb s = src.pixel(sx, sy) | 0xff000000u;
            QRgb &d = reinterpret_cast<QRgb *>(dst.scanLine(dy))[dx];
            switch (rop) {
            case Rop::Copy: d = s; break;
            case Rop::And: d = (d & s) | 0xff000000u; break;
            case Rop::Or: d = (d | s) | 0xff000000u; break;
            }
        }
    }
}

void masked(QImage &dst, int x, int y, const QImage &mask, const QImage &image, int rows = -1)
{
    blit(dst, x, y, mask, Rop::And, rows);
    blit(dst, x, y, image, Rop::Or, rows);
}

} // namespace

bool writePreviews(const QString &root, const QString &dir)
{
    QDir().mkpath(dir);
    const QString play = root + "/assets/play/";
    const QString start = root + "/assets/start/";
    const QImage green = load(root + "/data/green.bmp");

    // --- the animated scene at about frame 140
    QImage scene = green.copy();
    {
        QPainter p(&scene);
        int red = 0, blue = 255;
        for (int y = 0; y <= 253; y += 3) {
            const int g = y == 0 ? 0 : 10;
            p.fillRect(0, y, 660, 4, QColor(red, g, blue));
            if (red < 250)
                red += 3;
            if (blue > 10)
                blue -= 7;
        }
    }
    blit(scene, 418, 378, load(play + "ting.bmp"), Rop::Copy);
    QImage hehua[5];
    for (int i = 0; i < 5; ++i)
        hehua[i] = load(play + QString("hehua%1.bmp").arg(i));
    const int calls[20][3] = {{0, 50, 280},  {1, 100, 330}, {4, 20, 400},  {1, 120, 300},
                              {1, 590, 320}, {0, 200, 260}, {0, 300, 310}, {2, 350, 340},
                              {0, 410, 320}, {3, 460, 400}, {2, 10, 390},  {4, 300, 400},
                              {3, 220, 430}, {2, 100, 460}, {3, 150, 405}, {4, 60, 480},
                              {0, 200, 360}, {4, 160, 460}, {3, 40, 450},  {4, 80, 360}};
    for (const auto &c : calls)
        blit(scene, c[1], c[2], hehua[c[0]], Rop::Copy);
    masked(scene, 300, 333, load(play + "chuan1.bmp"), load(play + "chuan0.bmp"));
    const QImage birdMask = load(play + "bird0.bmp"), birdImage = load(play + "bird1.bmp");
    const int birds[9][2] = {{181, 272}, {308, 379}, {365, 192}, {378, 349}, {385, 145},
                             {485, 346}, {458, 289}, {408, 212}, {351, 269}};
    for (const auto &b : birds)
        masked(scene, b[0] - 120, b[1] - 60, birdMask, birdImage);
    masked(scene, 345, 190, load(play + "son0.bmp"), load(play + "son1.bmp"), 65);
    {
        // the poem, as the page prints it into its text pictures
        QImage textMask(168, 144, QImage::Format_RGB32), textImage(168, 144, QImage::Format_RGB32);
        textMask.fill(Qt::white);
        textImage.fill(Qt::black);
        const char16_t *lines[6] = {u"常记溪亭日暮，", u"沉醉不知归路，", u"兴尽晚回舟，",
                                    u"误入藕花深处。", u"争渡，争渡，",   u"惊起一滩鸥鹭。"};
        QFont f(QStringLiteral("Noto Serif CJK SC"));
        f.setPixelSize(24);
        f.setBold(true);
        for (int pass = 0; pass < 2; ++pass) {
            QImage &t = pass == 0 ? textMask : textImage;
            QPainter p(&t);
            p.setFont(f);
            p.setPen(pass == 0 ? Qt::black : Qt::white);
            for (int k = 0; k < 6; ++k)
                p.drawText(QRect(0, 24 * k, 168, 24), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromUtf16(lines[k]));
        }
        masked(scene, 420, 20, textMask, textImage);
    }
    bool ok = scene.save(dir + "/scene.png");

    // --- the start page
    QImage page = green.copy();
    {
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(0, 0, 255));
        p.drawRoundedRect(QRectF(17, 17, 95, 215), 8, 8);
        QFont menu(QStringLiteral("Noto Sans CJK SC"));
        menu.setPixelSize(19);
        menu.setBold(true);
        p.setFont(menu);
        const char16_t *entries[6] = {u"文学常识", u"动画演示", u"思考问题",
                                      u"小　　结", u"使用说明", u"退出系统"};
        const int ys[6] = {32, 64, 96, 128, 160, 200};
        for (int i = 0; i < 6; ++i) {
            p.setPen(i == 1 ? QColor(255, 0, 0) : QColor(255, 255, 255));
            p.drawText(QRect(24, ys[i], 81, 19), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf16(entries[i]));
        }
        QFont credit(QStringLiteral("Noto Serif CJK SC"));
        credit.setPixelSize(21);
        p.setFont(credit);
        p.setPen(Qt::black);
        p.drawText(288, 282, QString::fromUtf16(u"创　　意：Sarkelin"));
        p.drawText(288, 322, QString::fromUtf16(u"程序设计：Ulvenor"));
        p.drawText(288, 362, QString::fromUtf16(u"开发工具：Qt 6"));
        p.drawText(224, 410, QString::fromUtf16(u"Brakmoor  2001年1月6日"));
    }
    blit(page, 112, 64, load(start + "banner.bmp"), Rop::Copy);
    blit(page, 16, 424, load(start + "lotus.bmp"), Rop::Copy);
    blit(page, 500, 430, load(start + "exit0.bmp"), Rop::Copy);
    blit(page, 580, 430, load(start + "exit1.bmp"), Rop::Copy);
    blit(page, 500, 360, load(start + "view0.bmp"), Rop::Copy);
    blit(page, 580, 360, load(start + "view1.bmp"), Rop::Copy);
    for (int i = 0; i < 8; ++i) {
        const char *names[4] = {"play", "pause", "stop", "exit"};
        blit(page, 300 + 34 * (i / 2), 440 + 34 * (i % 2),
             load(play + QString("%1%2.bmp").arg(names[i / 2]).arg(i % 2)), Rop::Copy);
    }
    ok &= page.save(dir + "/start.png");
    if (!ok)
        std::fprintf(stderr, "preview: cannot write into %s\n", qPrintable(dir));
    return ok;
}

} // namespace picgen
