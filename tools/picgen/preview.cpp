/*
 * Compares the generated files with the pictures built into the program, then drives the program's
 * pages through a short session and saves what they show as PNG files, followed by a sheet of the
 * generated bitmaps. A mismatch, or a failure to set up the temporary program directory, ends the
 * work before a page is opened. Later save failures are gathered in one flag, so the remaining
 * previews are still attempted.
 */
#include "preview.h"

#include "app/MenuActions.h"
#include "app/ProgramContext.h"
#include "app/StartFrm.h"
#include "common/SharedPictures.h"
#include "pages/SikaoFrm.h"
#include "platform/DataDirectory.h"
#include "platform/Form.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace picgen {
namespace {

// The menu of a preview opens nothing.
class NoPages final : public qelmora::app::MenuActions {
public:
    void showPage(qelmora::app::MenuPage) override {}
    void endProgram() override {}
};

const QString kAssets = QStringLiteral("assets/");

// The pictures built into the program under ":/", by their path in assets/.
bool builtPicturesMatch(const std::vector<OutputFile> &files)
{
    // The loop goes on after a mismatch so that one run names all differing pictures.
    bool same = true;
    for (const OutputFile &f : files) {
        if (!f.path.startsWith(kAssets))
            continue;
        QFile built(QStringLiteral(":/") + f.path.mid(kAssets.size()));
        if (!built.open(QIODevice::ReadOnly) || built.readAll() != f.bytes) {
            std::fprintf(stderr, "preview: the program is built with another %s than the generator draws; "
                                 "build again after writing the files\n",
                         qPrintable(f.path));
            same = false;
        }
    }
    return same;
}

QImage grab(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every picture at its own size, and enlarged beside it: four times, the
// wide ones twice.
QImage pictureSheet(const std::vector<OutputFile> &files)
{
    std::vector<QImage> pictures;
    for (const OutputFile &f : files)
        if (f.path.startsWith(kAssets) && f.path.endsWith(QStringLiteral(".bmp")))
            pictures.push_back(QImage::fromData(f.bytes).convertToFormat(QImage::Format_RGB32));
    constexpr int kGap = 8;
    // A picture 45 wide takes 45 * 5 + 24 = 249 pixels of a row. One 548 wide takes 548 * 3 + 24 =
    // 1668 and so widens the sheet beyond 1400.
    auto scaleOf = [](const QImage &p) { return p.width() > 200 ? 2 : 4; };
    int width = 1400;
    for (const QImage &p : pictures)
        width = std::max(width, p.width() * (1 + scaleOf(p)) + 3 * kGap);
    int x = kGap, y = kGap, rowHeight = 0;
    // The places are worked out before anything is drawn, because the sheet's height is known only
    // after the last row has been filled.
    std::vector<QPoint> places;
    for (const QImage &p : pictures) {
        const int w = p.width() * (1 + scaleOf(p)) + 3 * kGap;
        if (x + w > width) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w;
        rowHeight = std::max(rowHeight, p.height() * scaleOf(p));
    }
    QImage sheet(width, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage &p = pictures[i];
        painter.drawImage(places[i], p);
        painter.drawImage(QRect(places[i] + QPoint(p.width() + kGap, 0), p.size() * scaleOf(p)), p);
    }
    return sheet;
}

} // namespace

bool writePreviews(const std::vector<OutputFile> &files, const QString &dir)
{
    if (!builtPicturesMatch(files))
        return false;
    // The pages read green.bmp from the program's directory; one made for
    // the preview holds nothing else, so that no sound plays.
    QTemporaryDir programDir;
    for (const OutputFile &f : files)
        if (f.path == QStringLiteral("data/green.bmp")) {
            // The file object closes at the end of this block, so the bytes are written out before
            // the program context is created. Comparing the count also catches a short write.
            QFile green(programDir.filePath(QStringLiteral("green.bmp")));
            if (!green.open(QIODevice::WriteOnly) || green.write(f.bytes) != f.bytes.size())
                return false;
        }
    qelmora::app::ProgramContext program(qelmora::platform::DataDirectory(programDir.path()));
    QDir().mkpath(dir);
    bool ok = true;
    {
        // The order of declaration matters: the start page uses pages, and the two later pages use
        // the start page's shared pictures. Destruction runs in reverse, so the users go first.
        NoPages pages;
        qelmora::app::StartFrm start(program.context(), pages);
        start.load();
        start.HighlightMenuEntry(1);
        // The &= still evaluates its right side when ok is already false, so an earlier failure
        // does not skip this save.
        ok &= grab(start.form()).save(dir + QStringLiteral("/start.png"));

        qelmora::scene::PlayFrm play(program.context(), start.sharedPictures());
        play.load();
        play.Form_MouseMove();
        play.Cmdplay_Click();
        for (int frame = 0; frame <= 120; ++frame) {
            play.Timer1_Timer();
            // The timer has already run for this frame, so frame 40 shows the state after 41
            // ticks. The number is padded to three digits, as in scene-frame040.png.
            if (frame == 40 || frame == 120) {
                play.Cmdplay_MouseMove();
                ok &= grab(play.window().form()).save(dir + QStringLiteral("/scene-frame%1.png").arg(frame, 3, 10, QLatin1Char('0')));
            }
        }

        qelmora::pages::SikaoFrm questions(program.context(), start.sharedPictures());
        questions.load();
        questions.Imgview_MouseMove();
        ok &= grab(questions.form()).save(dir + QStringLiteral("/questions.png"));
        questions.Imgexit_Click();
        play.CmdExit_Click();
    }
    ok &= pictureSheet(files).save(dir + QStringLiteral("/pictures.png"));
    if (!ok)
        std::fprintf(stderr, "preview: cannot write into %s\n", qPrintable(dir));
    return ok;
}

} // namespace picgen
