/*
 * Builds the whole set of pictures, sounds and texts in memory, writes it under a root directory
 * and compares the disk with it. Both other functions work from the list that makeAllFiles
 * returns: writeAllFiles stores its bytes, and compareWithCommitted reads the files back, then
 * searches the output directories for files the list doesn't name. A new entry in the list is
 * therefore written and checked without further code.
 */
#include "outputs.h"

#include "pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <cstdio>
#include <stdexcept>

namespace picgen {

// Entries keep the order of the add calls, which is also the order of writing and of the messages.
// An exception on the way leaves the caller with no partial list.
std::vector<OutputFile> makeAllFiles()
{
    std::vector<OutputFile> out;
    auto add = [&](const QString &path, QByteArray bytes) { out.push_back({path, std::move(bytes)}); };
    const QString start = QStringLiteral("assets/start/");
    const QString play = QStringLiteral("assets/play/");

    add(start + "banner.bmp", encodeBmp24(makeBanner()));
    add(start + "lotus.bmp", encodeBmp24(makeStartLotus()));
    {
        const IconPicture icon = makeKeyIcon();
        add(start + "icon.ico", encodeIco4(icon.colors, icon.transparent));
    }
    {
        const CursorPicture cur = makeHandCursor();
        add(start + "hand.cur", encodeCur1(cur.width, cur.height, cur.pixels, cur.hotX, cur.hotY));
    }
    add(start + "exit0.bmp", encodeBmp24(makeExitPicture(false)));
    add(start + "exit1.bmp", encodeBmp24(makeExitPicture(true)));
    add(start + "view0.bmp", encodeBmp24(makeViewPicture(false)));
    add(start + "view1.bmp", encodeBmp24(makeViewPicture(true)));

    const struct {
        const char *name;
        ButtonKind kind;
    } buttons[] = {{"play", ButtonKind::Play},
                   {"pause", ButtonKind::Pause},
                   {"stop", ButtonKind::Stop},
                   {"exit", ButtonKind::Exit}};
    // Two files per button, the digit giving the highlight argument: play0.bmp is made with false,
    // play1.bmp with true.
    for (const auto &b : buttons)
        for (int hi = 0; hi < 2; ++hi)
            add(play + QString("%1%2.bmp").arg(b.name).arg(hi), encodeBmp4(makeButton(b.kind, hi == 1)));
    {
        const MaskedPair bird = makeBird();
        add(play + "bird0.bmp", encodeBmp24(bird.mask));
        add(play + "bird1.bmp", encodeBmp24(bird.image));
    }
    {
        const MaskedPair boat = makeBoat();
        // Here the picture is number 0 and the mask number 1, the reverse of the bird and the sun.
        add(play + "chuan0.bmp", encodeBmp24(boat.image));
        add(play + "chuan1.bmp", encodeBmp24(boat.mask));
    }
    {
        const MaskedPair sun = makeSun();
        add(play + "son0.bmp", encodeBmp24(sun.mask));
        add(play + "son1.bmp", encodeBmp24(sun.image));
    }
    for (int i = 0; i < 5; ++i)
        add(play + QString("hehua%1.bmp").arg(i), encodeBmp24(makeLotus(i)));
    add(play + "ting.bmp", encodeBmp24(makePavilion()));

    add(QStringLiteral("assets/sound/default.wav"), encodeWav16(makeDing(), kSampleRate));
    add(QStringLiteral("data/butclick.wav"), encodeWav16(makeClick(), kSampleRate));
    add(QStringLiteral("data/play.wav"), encodeWav16(makeMusic(), kSampleRate));
    add(QStringLiteral("data/green.bmp"), encodeBmp24(makeGreenBackground()));
    QString error;
    QByteArray readme = encodeReadme(readmeText(), &error);
    // An empty result counts as failure, and the exception carries the encoder's message.
    if (readme.isEmpty())
        throw std::runtime_error("readme.txt: " + error.toStdString());
    add(QStringLiteral("data/readme.txt"), std::move(readme));
    return out;
}

bool writeAllFiles(const std::vector<OutputFile> &files, const QString &root)
{
    bool ok = true;
    // The call stands on the right of &=, so it runs even after a failure: one bad file doesn't
    // keep the rest from being written.
    for (const OutputFile &f : files)
        ok &= writeFile(root + '/' + f.path, f.bytes);
    return ok;
}

int compareWithCommitted(const std::vector<OutputFile> &files, const QString &root)
{
    int problems = 0;
    QSet<QString> made;
    for (const OutputFile &f : files) {
        // Entered before the file is opened or compared, so that a file which differs is not
        // reported again as a stray below.
        made.insert(f.path);
        QFile file(root + '/' + f.path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: missing; the generator makes it\n", qPrintable(f.path));
            ++problems;
            continue;
        }
        const QByteArray committed = file.readAll();
        if (committed == f.bytes)
            continue;
        // When one file is the beginning of the other, this stops at the shorter length. With 10
        // bytes against 12 and the first 10 equal, the message gives 0 differing bytes and offset
        // 10.
        qsizetype first = 0;
        while (first < committed.size() && first < f.bytes.size() && committed[first] == f.bytes[first])
            ++first;
        qsizetype changed = 0;
        for (qsizetype i = 0; i < std::min(committed.size(), f.bytes.size()); ++i)
            changed += committed[i] != f.bytes[i];
        std::fprintf(stderr,
                     "%s: differs from what the generator makes (%lld bytes against %lld, "
                     "%lld of them differ, the first at offset %lld)\n",
                     qPrintable(f.path), static_cast<long long>(committed.size()),
                     static_cast<long long>(f.bytes.size()), static_cast<long long>(changed),
                     static_cast<long long>(first));
        ++problems;
    }
    // The second pass finds strays, hidden files and subdirectories included; each adds one
    // problem.
    for (const char *dir : kOutputDirectories) {
        QDirIterator it(root + '/' + dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Made relative to root so that it has the same form as OutputFile::path; otherwise
            // the lookup in the set would fail.
            const QString path = QDir(root).relativeFilePath(it.next());
            if (!made.contains(path)) {
                std::fprintf(stderr, "%s: not made by the generator\n", qPrintable(path));
                ++problems;
            }
        }
    }
    return problems;
}

} // namespace picgen
