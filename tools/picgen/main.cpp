// qelmora-picgen: draws all pictures and sounds that Qelmora carries, and the
// data files it reads from its own directory, then checks what it wrote.
//
//   qelmora-picgen <repository root> [--preview <dir>] [--check-only]

#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

using namespace picgen;

namespace {

bool writeAll(const QString &root)
{
    const QString start = root + "/assets/start/";
    const QString play = root + "/assets/play/";
    const QString sound = root + "/assets/sound/";
    const QString data = root + "/data/";
    bool ok = true;

    ok &= writeFile(start + "banner.bmp", encodeBmp24(makeBanner()));
    ok &= writeFile(start + "lotus.bmp", encodeBmp24(makeStartLotus()));
    {
        const IconPicture icon = makeKeyIcon();
        ok &= writeFile(start + "icon.ico", encodeIco4(icon.colours, icon.transparent));
    }
    {
        const CursorPicture cur = makeHandCursor();
        ok &= writeFile(start + "hand.cur",
                        encodeCur1(cur.width, cur.height, cur.pixels, cur.hotX, cur.hotY));
    }
    ok &= writeFile(start + "exit0.bmp", encodeBmp24(makeExitPicture(false)));
    ok &= writeFile(start + "exit1.bmp", encodeBmp24(makeExitPicture(true)));
    ok &= writeFile(start + "view0.bmp", encodeBmp24(makeViewPicture(false)));
    ok &= writeFile(start + "view1.bmp", encodeBmp24(makeViewPicture(true)));

    const struct {
        const char *name;
        ButtonKind kind;
    } buttons[] = {{"play", ButtonKind::Play},
                   {"pause", ButtonKind::Pause},
                   {"stop", ButtonKind::Stop},
                   {"exit", ButtonKind::Exit}};
    for (const auto &b : buttons)
        for (int hi = 0; hi < 2; ++hi)
            ok &= writeFile(play + QString("%1%2.bmp").arg(b.name).arg(hi),
                            encodeBmp4(makeButton(b.kind, hi == 1)));

    {
        const MaskedPair bird = makeBird();
        ok &= writeFile(play + "bird0.bmp", encodeBmp24(bird.mask));
        ok &= writeFile(play + "bird1.bmp", encodeBmp24(bird.image));
    }
    {
        const MaskedPair boat = makeBoat();
        ok &= writeFile(play + "chuan0.bmp", encodeBmp24(boat.image));
        ok &= writeFile(play + "chuan1.bmp", encodeBmp24(boat.mask));
    }
    {
        const MaskedPair sun = makeSun();
        ok &= writeFile(play + "son0.bmp", encodeBmp24(sun.mask));
        ok &= writeFile(play + "son1.bmp", encodeBmp24(sun.image));
    }
    for (int i = 0; i < 5; ++i)
        ok &= writeFile(play + QString("hehua%1.bmp").arg(i), encodeBmp24(makeLotus(i)));
    ok &= writeFile(play + "ting.bmp", encodeBmp24(makePavilion()));

    ok &= writeFile(sound + "default.wav", encodeWav16(makeDing(), kSampleRate));
    ok &= writeFile(data + "butclick.wav", encodeWav16(makeClick(), kSampleRate));
    ok &= writeFile(data + "play.wav", encodeWav16(makeMusic(), kSampleRate));
    ok &= writeFile(data + "green.bmp", encodeBmp24(makeGreenBackground()));
    {
        QString error;
        const QByteArray readme = encodeReadme(readmeText(), &error);
        if (readme.isEmpty()) {
            std::fprintf(stderr, "readme.txt: %s\n", qPrintable(error));
            ok = false;
        } else {
            ok &= writeFile(data + "readme.txt", readme);
        }
    }
    return ok;
}

void usage()
{
    std::fprintf(stderr, "usage: qelmora-picgen <repository root> [--preview <dir>] [--check-only]\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    args.removeFirst();
    QString root;
    QString previewDir;
    bool checkOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size()) {
            previewDir = args[++i];
        } else if (args[i] == "--check-only") {
            checkOnly = true;
        } else if (root.isEmpty() && !args[i].startsWith("--")) {
            root = args[i];
        } else {
            usage();
            return 2;
        }
    }
    if (root.isEmpty()) {
        usage();
        return 2;
    }
    root = QDir(root).absolutePath();

    if (!checkOnly && !writeAll(root))
        return 1;
    const int problems = selfCheck(root);
    if (problems > 0) {
        std::fprintf(stderr, "self-check: %d problem(s)\n", problems);
        return 1;
    }
    if (!previewDir.isEmpty() && !writePreviews(root, previewDir))
        return 1;
    std::printf("qelmora-picgen: all files written and checked under %s\n", qPrintable(root));
    return 0;
}
