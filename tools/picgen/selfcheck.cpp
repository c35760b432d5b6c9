// Reads back every file the generator wrote and checks the rules the
// program relies on: sizes and formats, flat green grounds, pure
// black-and-white masks with black image backgrounds, the palettes of the
// 16-colour pictures, the cursor's hot spot, the sound formats and the
// encoding of readme.txt. Each problem is printed; the count is returned.

#include "palette16.h"
#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QStringDecoder>
#include <cstdio>
#include <functional>

namespace picgen {
namespace {

// Shared by all checks, which add to it through problem(). selfCheck sets it back to zero, so a
// second run does not carry over the first one's count.
int g_problems = 0;

void problem(const QString &file, const QString &what)
{
    std::fprintf(stderr, "self-check: %s: %s\n", qPrintable(file), qPrintable(what));
    ++g_problems;
}

// The bytes pass through quint8 because a plain char may be signed, and 0x80 would otherwise turn
// negative. The bytes 0x24 0x02 give 0x0224 = 548. The caller must make sure that at + 1 lies
// inside the array.
int le16(const QByteArray &b, int at)
{
    return int(quint8(b[at])) | (int(quint8(b[at + 1])) << 8);
}

// The halves are joined as unsigned numbers and the result is then taken as signed, so four 0xFF
// bytes give -1.
qint32 le32(const QByteArray &b, int at)
{
    return qint32(quint32(le16(b, at)) | (quint32(le16(b, at + 2)) << 16));
}

// A file that cannot be opened gives the same empty array as an empty file; the callers' size
// tests report either one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Reports the failure itself and returns a null image, so callers can stop at isNull() without a
// second message. An empty format leaves the detection to Qt.
QImage readImage(const QString &path, const QByteArray &format = {})
{
    QImageReader r(path, format);
    QImage img = r.read();
    if (img.isNull())
        problem(path, QStringLiteral("Qt cannot read it: %1").arg(r.errorString()));
    return img;
}

// A BMP file: header fields, then the picture as Qt reads it.
QImage checkBmp(const QString &path, int w, int h, int bits)
{
    const QByteArray b = readAll(path);
    // 54 bytes are the 14-byte file header and the 40-byte information header, which covers the
    // fixed fields read below. The tests after this one report and carry on, so one run can show
    // several faults of the same file.
    if (b.size() < 54 || !b.startsWith("BM")) {
        problem(path, QStringLiteral("not a BMP file"));
        return {};
    }
    if (le32(b, 2) != b.size())
        problem(path, QStringLiteral("file size field %1, file has %2").arg(le32(b, 2)).arg(b.size()));
    // The fields are the header size at 14, width at 18, height at 22, bits per pixel at 28 and
    // compression at 30. A height stored as negative, for rows from top to bottom, does not match
    // h and is reported.
    if (le32(b, 14) != 40 || le32(b, 18) != w || le32(b, 22) != h || le16(b, 28) != bits ||
        le32(b, 30) != 0)
        problem(path, QStringLiteral("header is not %1 x %2 at %3 bits, uncompressed").arg(w).arg(h).arg(bits));
    if (bits == 4) {
        for (int i = 0; i < 16; ++i) {
            // The palette follows the headers directly, four bytes an entry in the order blue,
            // green, red, unused. Entry 2 therefore starts at 54 + 8 = 62.
            const int at = 54 + 4 * i;
            const QRgb c = qRgb(quint8(b[at + 2]), quint8(b[at + 1]), quint8(b[at]));
            if (c != kPalette16[i])
                problem(path, QStringLiteral("palette entry %1 is not the standard colour").arg(i));
        }
    }
    QImage img = readImage(path);
    if (!img.isNull() && img.size() != QSize(w, h))
        problem(path, QStringLiteral("Qt reads it as %1 x %2").arg(img.width()).arg(img.height()));
    // A null image stays null through the conversion, so callers can still recognise a failed
    // read.
    return img.convertToFormat(QImage::Format_RGB32);
}

// The colours passed on are made opaque by rgbAt, so a callback can compare them directly with
// qRgb values. A null image has no rows and the callback is not run.
void forEachPixel(const QImage &img, const std::function<void(int, int, QRgb)> &f)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            f(x, y, rgbAt(img, x, y));
}

void checkCornersGreen(const QString &path, const QImage &img)
{
    if (img.isNull())
        return;
    const int w = img.width() - 1, h = img.height() - 1;
    for (const QPoint &c : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        if (rgbAt(img, c.x(), c.y()) != kPageGreen)
            problem(path, QStringLiteral("corner (%1, %2) is not the page green").arg(c.x()).arg(c.y()));
}

// The lotus pictures are drawn in a few flat tones with hard edges, which
// keeps them crisp at their own size; smoothed edges and gradients would
// show as hundreds of blended colours.
void checkFlatTones(const QString &path, const QImage &img)
{
    constexpr int kMostTones = 32;
    QSet<QRgb> tones;
    // The set keeps one entry for each distinct colour, however many pixels share it; exactly 32
    // tones still pass.
    forEachPixel(img, [&](int, int, QRgb c) { tones.insert(c); });
    if (tones.size() > kMostTones)
        problem(path, QStringLiteral("%1 colours: not drawn in flat tones with hard edges").arg(tones.size()));
}

// Uniting with the initial null rectangle gives the other one, so the box starts at the first
// black pixel and stays empty if there is none. Grey does not count, which limits the box to the
// solid part of a soft-edged mask.
QRect blackBox(const QImage &mask)
{
    QRect box;
    forEachPixel(mask, [&](int x, int y, QRgb c) {
        if (c == qRgb(0, 0, 0))
            box = box.united(QRect(x, y, 1, 1));
    });
    return box;
}

void checkPureMask(const QString &path, const QImage &mask)
{
    int bad = 0;
    forEachPixel(mask, [&](int, int, QRgb c) {
        if (c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255))
            ++bad;
    });
    if (bad)
        problem(path, QStringLiteral("%1 pixels are neither pure black nor pure white").arg(bad));
}

void checkImageBlackOutside(const QString &path, const QImage &image, const QImage &mask)
{
    // Pixels are looked up in the image by the mask's coordinates, so the sizes must agree first.
    // A wrong size has already been reported by checkBmp.
    if (image.size() != mask.size())
        return;
    int bad = 0;
    forEachPixel(mask, [&](int x, int y, QRgb c) {
        // Grey mask pixels are left out on purpose of this test: the sun's image still has colour
        // where its edge fades.
        if (c == qRgb(255, 255, 255) && rgbAt(image, x, y) != qRgb(0, 0, 0))
            ++bad;
    });
    if (bad)
        problem(path, QStringLiteral("%1 pixels are not black where the mask is white").arg(bad));
}

void checkWithin(const QString &path, const QRect &box, const QRect &allowed)
{
    if (box.isEmpty())
        problem(path, QStringLiteral("the mask is empty"));
    else if (!allowed.contains(box))
        problem(path, QStringLiteral("figure spans columns %1..%2, rows %3..%4, outside %5..%6, %7..%8")
                          .arg(box.left()).arg(box.right()).arg(box.top()).arg(box.bottom())
                          .arg(allowed.left()).arg(allowed.right()).arg(allowed.top()).arg(allowed.bottom()));
}

void checkButtons(const QString &dir)
{
    // Lists for each button which colour may turn into which when it is highlighted. A colour may
    // appear twice: white in the exit picture may become red or blue.
    const struct {
        const char *name;
        QList<QPair<QRgb, QRgb>> changes;  // normal colour -> highlighted colour
    } pairs[] = {
        {"play", {{kPalette16[kGrey], kPalette16[kRed]}}},
        {"pause", {{kPalette16[kBlack], kPalette16[kRed]}, {kPalette16[kWhite], kPalette16[kRed]}}},
        {"stop", {{kPalette16[kGrey], kPalette16[kRed]}}},
        {"exit", {{kPalette16[kWhite], kPalette16[kRed]}, {kPalette16[kWhite], kPalette16[kBlue]}}},
    };
    for (const auto &pr : pairs) {
        const QString p0 = dir + QString("%1%2.bmp").arg(pr.name).arg(0);
        const QString p1 = dir + QString("%1%2.bmp").arg(pr.name).arg(1);
        const QImage a = checkBmp(p0, 32, 32, 4), b = checkBmp(p1, 32, 32, 4);
        if (a.isNull() || b.isNull())
            continue;
        for (const QImage *img : {&a, &b}) {
            const QString &path = img == &a ? p0 : p1;
            bool frame = true;
            const QRgb black = kPalette16[kBlack];
            for (int i = 0; i < 32; ++i)
                frame &= rgbAt(*img, i, 0) == black && rgbAt(*img, i, 31) == black &&
                     rgbAt(*img, 0, i) == black && rgbAt(*img, 31, i) == black;
            // The bevel is two pixels thick, white along the top and left and grey along the
            // bottom and right. Positions 3 to 27 stay clear of the corners, where the light and
            // dark sides meet.
            for (int i = 3; i < 28; ++i)
                frame &= rgbAt(*img, i, 1) == kPalette16[kWhite] && rgbAt(*img, i, 2) == kPalette16[kWhite] &&
                         rgbAt(*img, 1, i) == kPalette16[kWhite] && rgbAt(*img, 2, i) == kPalette16[kWhite] &&
                         rgbAt(*img, i, 29) == kPalette16[kGrey] && rgbAt(*img, i, 30) == kPalette16[kGrey] &&
                         rgbAt(*img, 29, i) == kPalette16[kGrey] && rgbAt(*img, 30, i) == kPalette16[kGrey];
            // The face is sampled at its two opposite inner corners, (3, 3) and (28, 28), just
            // inside the bevel.
            frame &= rgbAt(*img, 3, 3) == kPalette16[kSilver] && rgbAt(*img, 28, 28) == kPalette16[kSilver];
            if (!frame)
                problem(path, QStringLiteral("not a raised key: outline, bevel or face is off"));
        }
        int changed = 0;
        // Pixels equal in both pictures pass; each differing one must be a listed change from
        // normal to highlighted, in that direction. The count then catches a pair with no
        // difference at all.
        forEachPixel(a, [&](int x, int y, QRgb c) {
            const QRgb d = rgbAt(b, x, y);
            if (c == d)
                return;
            ++changed;
            if (!pr.changes.contains(qMakePair(c, d)))
                problem(p1, QStringLiteral("pixel (%1, %2) changes in a way the pair does not allow").arg(x).arg(y));
        });
        if (changed == 0)
            problem(p1, QStringLiteral("the highlighted picture equals the normal one"));
    }
}

void checkIcon(const QString &path)
{
    const QByteArray b = readAll(path);
    // The smallest size is the 6-byte file header, one 16-byte directory entry and the 40-byte
    // bitmap header. Type 1 at offset 2 means an icon, and the count at offset 4 must be one.
    if (b.size() < 6 + 16 + 40 || le16(b, 0) != 0 || le16(b, 2) != 1 || le16(b, 4) != 1) {
        problem(path, QStringLiteral("not an icon file with one image"));
        return;
    }
    const int off = le32(b, 18);
    // The bitmap header states twice the real height, 64 for 32 rows, because the colour rows and
    // the AND mask are counted together. The entry's data size at 14 must reach exactly to the end
    // of the file.
    if (quint8(b[6]) != 32 || quint8(b[7]) != 32 || quint8(b[8]) != 16 || le16(b, 12) != 4 ||
        le32(b, off + 4) != 32 || le32(b, off + 8) != 64 || le16(b, off + 14) != 4 ||
        le32(b, 14) != b.size() - off)
        problem(path, QStringLiteral("not a 32 x 32 16-colour icon with its AND mask"));
    const QImage img = readImage(path, "ico");
    if (img.isNull())
        return;
    // The corner pixels are read only after the size has been confirmed, so (31, 31) exists.
    if (img.size() != QSize(32, 32) || !img.hasAlphaChannel())
        problem(path, QStringLiteral("Qt reads no 32 x 32 picture with transparency"));
    else if (qAlpha(img.pixel(0, 0)) != 0 || qAlpha(img.pixel(31, 31)) != 0)
        problem(path, QStringLiteral("corners are not transparent"));
}

void checkCursor(const QString &path)
{
    const QByteArray b = readAll(path);
    if (b.size() < 6 + 16 + 40 || le16(b, 0) != 0 || le16(b, 2) != 2 || le16(b, 4) != 1) {
        problem(path, QStringLiteral("not a cursor file with one image"));
        return;
    }
    const int off = le32(b, 18);
    // In a cursor file, type 2, the entry's fields at 10 and 12 hold the hot spot's x and y; an
    // icon uses the same places for planes and bits per pixel.
    if (le16(b, 10) != 6 || le16(b, 12) != 0)
        problem(path, QStringLiteral("hot spot is not (6, 0)"));
    if (quint8(b[6]) != 32 || quint8(b[7]) != 32 || le32(b, off + 8) != 64 || le16(b, off + 14) != 1)
        problem(path, QStringLiteral("not a 32 x 32 1-bit cursor with its AND mask"));
    const QImage img = readImage(path, "cur").convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return;
    if (img.size() != QSize(32, 32)) {
        problem(path, QStringLiteral("Qt reads it as %1 x %2").arg(img.width()).arg(img.height()));
        return;
    }
    QRect box;
    int odd = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            box = box.united(QRect(x, y, 1, 1));
            // The alpha byte is masked off, so just the red, green and blue parts are compared
            // with black and white.
            if ((c & 0xffffffu) != 0 && (c & 0xffffffu) != 0xffffffu)
                ++odd;
        }
    // This is an exact match and not a limit: the opaque pixels must touch all four sides of the
    // box, which is 16 columns by 19 rows.
    if (box != QRect(QPoint(2, 0), QPoint(17, 18)))
        problem(path, QStringLiteral("the hand does not take columns 2..17 and rows 0..18"));
    if (odd)
        problem(path, QStringLiteral("opaque pixels that are neither black nor white"));
    if (qAlpha(img.pixel(6, 0)) == 0)
        problem(path, QStringLiteral("the hot spot lies on a transparent pixel"));
}

// A maxBytes of 0 means that the file size is not limited.
void checkWav(const QString &path, double minSec, double maxSec, qint64 maxBytes = 0)
{
    const QByteArray b = readAll(path);
    // The fixed offsets accept just the 44-byte header with the data chunk directly after the
    // format chunk. A file with another chunk between them is reported.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data") {
        problem(path, QStringLiteral("not a plain RIFF WAVE file"));
        return;
    }
    // The RIFF size leaves out its own first 8 bytes and the data size the whole header, so a file
    // of 1000 bytes must state 992 and 956.
    if (le32(b, 4) != b.size() - 8 || le32(b, 40) != b.size() - 44)
        problem(path, QStringLiteral("chunk sizes do not match the file"));
    if (le16(b, 20) != 1 || le16(b, 22) != 1 || le32(b, 24) != kSampleRate || le16(b, 34) != 16)
        problem(path, QStringLiteral("not 16-bit PCM mono at 22050 Hz"));
    // A mono 16-bit sample takes two bytes, so one second is 44100 bytes at 22050 Hz.
    const double sec = double(le32(b, 40)) / (2.0 * kSampleRate);
    if (sec < minSec || sec > maxSec)
        problem(path, QStringLiteral("lasts %1 s").arg(sec));
    if (maxBytes && b.size() > maxBytes)
        problem(path, QStringLiteral("is %1 bytes").arg(b.size()));
    int peak = 0;
    // The cast to qint16 restores the sign of the sample: 0xFFFF counts as -1, not as 65535. The
    // bound i + 1 skips an odd last byte.
    for (int i = 44; i + 1 < b.size(); i += 2)
        peak = std::max(peak, std::abs(qint16(le16(b, i))));
    if (peak < 3000)
        problem(path, QStringLiteral("is nearly silent"));
}

void checkReadme(const QString &path)
{
    const QByteArray b = readAll(path);
    if (b.isEmpty()) {
        problem(path, QStringLiteral("missing or empty"));
        return;
    }
    QStringDecoder dec("GB18030");
    const QString text = dec.decode(b);
    if (dec.hasError()) {
        problem(path, QStringLiteral("not valid GB18030"));
        return;
    }
    QString expected = readmeText();
    // The text uses bare line feeds, while the file must have CR LF and one more line end after
    // the last line.
    expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    expected += QStringLiteral("\r\n");
    if (text != expected)
        problem(path, QStringLiteral("does not decode to the instructions text"));
    // every character must lie in code page 936: no four-byte sequences
    for (int i = 0; i < b.size(); ++i) {
        const quint8 c = quint8(b[i]);
        if (c < 0x80)
            continue;
        // In GB18030 a second byte from 0x30 to 0x39 marks a four-byte sequence; the second byte
        // of a two-byte character starts at 0x40.
        if (i + 1 < b.size() && quint8(b[i + 1]) >= 0x30 && quint8(b[i + 1]) <= 0x39) {
            problem(path, QStringLiteral("a character outside code page 936 at byte %1").arg(i));
            break;
        }
        // Steps over the second byte so that it is not taken for a first one. In B0 A1 30, a
        // character followed by the digit 0, A1 and 30 would otherwise look like a four-byte
        // sequence.
        ++i;
    }
    // Equal counts mean that no CR or LF stands alone.
    if (b.count('\n') != b.count("\r\n") || b.count('\r') != b.count("\r\n"))
        problem(path, QStringLiteral("line ends are not all CR LF"));
    const QStringList lines = readmeText().split(QLatin1Char('\n'));
    if (lines.size() < 13 || lines.size() > 21)
        problem(path, QStringLiteral("%1 lines").arg(lines.size()));
    // Starts at 1 because the width limit is for body lines, not for the first line. Ten Chinese
    // characters and six ASCII ones measure 10 + 3 = 13.
    for (int i = 1; i < lines.size(); ++i) {
        double width = 0;  // in Chinese characters; ASCII counts half
        for (QChar ch : lines[i])
            width += ch.unicode() < 0x80 ? 0.5 : 1.0;
        if (width > 38)
            problem(path, QStringLiteral("body line %1 is %2 characters wide").arg(i).arg(width));
    }
}

} // namespace

// The paths are joined to root with a slash, so root is given without one at its end. The checks
// run on after a problem, and 0 is returned when none was found.
int selfCheck(const QString &root)
{
    g_problems = 0;
    const QString start = root + "/assets/start/";
    const QString play = root + "/assets/play/";

    // start page
    checkCornersGreen(start + "banner.bmp", checkBmp(start + "banner.bmp", 548, 126, 24));
    {
        const QImage lotus = checkBmp(start + "lotus.bmp", 76, 61, 24);
        checkCornersGreen(start + "lotus.bmp", lotus);
        checkFlatTones(start + "lotus.bmp", lotus);
    }
    for (const char *n : {"exit0", "exit1"})
        checkCornersGreen(start + n + ".bmp", checkBmp(start + n + ".bmp", 75, 59, 24));
    for (const char *n : {"view0", "view1"})
        checkCornersGreen(start + n + ".bmp", checkBmp(start + n + ".bmp", 65, 56, 24));
    checkIcon(start + "icon.ico");
    checkCursor(start + "hand.cur");

    // animation page
    checkButtons(play);
    {
        const QImage mask = checkBmp(play + "bird0.bmp", 51, 35, 24);
        const QImage image = checkBmp(play + "bird1.bmp", 51, 35, 24);
        checkPureMask(play + "bird0.bmp", mask);
        checkWithin(play + "bird0.bmp", blackBox(mask), QRect(QPoint(7, 2), QPoint(46, 28)));
        int bad = 0;
        forEachPixel(mask, [&](int x, int y, QRgb c) {
            // The XOR flips the three colour bytes and leaves alpha alone, so black in the mask
            // asks for white in the image and the reverse.
            if (rgbAt(image, x, y) != (c ^ 0x00ffffffu))
                ++bad;
        });
        if (bad)
            problem(play + "bird1.bmp", QStringLiteral("%1 pixels are not the inverse of the mask").arg(bad));
    }
    {
        const QImage image = checkBmp(play + "chuan0.bmp", 110, 56, 24);
        const QImage mask = checkBmp(play + "chuan1.bmp", 110, 56, 24);
        checkPureMask(play + "chuan1.bmp", mask);
        checkImageBlackOutside(play + "chuan0.bmp", image, mask);
        const QRect box = blackBox(mask);
        checkWithin(play + "chuan1.bmp", box, QRect(QPoint(1, 4), QPoint(103, 52)));
        // Together with the limits above, this holds each side to a narrow band: left 1..2, right
        // 101..103, top 4..6 and bottom 50..52.
        if (!box.isEmpty() && (box.left() > 2 || box.right() < 101 || box.top() > 6 || box.bottom() < 50))
            problem(play + "chuan1.bmp", QStringLiteral("the boat does not fill its picture"));
    }
    {
        const QImage mask = checkBmp(play + "son0.bmp", 80, 80, 24);
        const QImage image = checkBmp(play + "son1.bmp", 80, 80, 24);
        checkImageBlackOutside(play + "son1.bmp", image, mask);
        // This mask has a soft edge, so it is tested for equal red, green and blue instead of pure
        // black and white.
        int color = 0;
        forEachPixel(mask, [&](int, int, QRgb c) {
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                ++color;
        });
        if (color)
            problem(play + "son0.bmp", QStringLiteral("the mask is not grey"));
        const QRect box = blackBox(mask);
        if (box.width() < 70 || box.width() > 79 || rgbAt(image, 40, 40) != qRgb(255, 120, 0))
            problem(play + "son1.bmp", QStringLiteral("not an orange disc about 78 pixels across"));
        // Two widths are measured: the black box above covers the solid disc, and this one also
        // takes in the grey edge pixels.
        QRect any;
        forEachPixel(mask, [&](int x, int y, QRgb c) {
            if (c != qRgb(255, 255, 255))
                any = any.united(QRect(x, y, 1, 1));
        });
        if (any.width() < 76 || any.width() > 80)
            problem(play + "son0.bmp", QStringLiteral("the disc with its edge is %1 pixels across").arg(any.width()));
    }
    {
        // The order and sizes must stay the same as in the table of makeLotus, since the index is
        // also the number in the file name.
        const QSize sizes[5] = {{45, 27}, {38, 31}, {54, 27}, {54, 43}, {74, 45}};
        for (int i = 0; i < 5; ++i) {
            const QString p = play + QString("hehua%1.bmp").arg(i);
            const QImage lotus = checkBmp(p, sizes[i].width(), sizes[i].height(), 24);
            checkCornersGreen(p, lotus);
            checkFlatTones(p, lotus);
        }
    }
    {
        const QString p = play + "ting.bmp";
        const QImage ting = checkBmp(p, 253, 128, 24);
        // The copy ends at row 59, so its lower corners are points on the picture's left and right
        // edges. The picture's real bottom corners are not tested for green.
        checkCornersGreen(p, ting.copy(0, 0, 253, 60));  // its top corners
        int green = 0, underLotus = 0;
        forEachPixel(ting, [&](int x, int y, QRgb c) {
            if (c == kPageGreen)
                ++green;
            else if (x >= 42 && x <= 95 && y >= 22 && y <= 64)
                ++underLotus;  // the scene's lotus at (460, 400) covers this
        });
        // Of the 32384 pixels, about 12954 to 21049 may be green. A picture that could not be read
        // counts as 0 and is reported here too.
        const double share = ting.isNull() ? 0 : double(green) / (253 * 128);
        if (share < 0.40 || share > 0.65)
            problem(p, QStringLiteral("%1% of the pixels are the page green").arg(int(share * 100)));
        if (underLotus)
            problem(p, QStringLiteral("drawing under the rectangle of the lotus at (460, 400)"));
    }

    // sounds and data files
    checkWav(root + "/assets/sound/default.wav", 0.2, 0.3);
    checkWav(root + "/data/butclick.wav", 0.04, 0.08);
    checkWav(root + "/data/play.wav", 30.0, 32.0, 1536 * 1024);
    {
        const QImage g = checkBmp(root + "/data/green.bmp", 659, 506, 24);
        double r = 0, gg = 0, b = 0;
        int far = 0;
        forEachPixel(g, [&](int, int, QRgb c) {
            r += qRed(c);
            gg += qGreen(c);
            b += qBlue(c);
            // The averages below hold the overall tone, while this test keeps each single pixel
            // within 8 of the ground colour, so a few strong spots cannot hide in the mean.
            if (std::abs(qGreen(c) - 128) > 8 || qRed(c) > 8 || qBlue(c) > 8)
                ++far;
        });
        const double n = 659.0 * 506.0;
        if (std::abs(gg / n - 128) > 3 || r / n > 4 || b / n > 4 || far)
            problem(root + "/data/green.bmp", QStringLiteral("not a quiet ground around RGB(0, 128, 0)"));
    }
    checkReadme(root + "/data/readme.txt");
    return g_problems;
}

} // namespace picgen
