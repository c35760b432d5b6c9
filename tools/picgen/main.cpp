// qelmora-picgen: draws all pictures and sounds that Qelmora carries, and the
// data files it reads from its own directory.
//
//   qelmora-picgen <repository root>       writes assets/ and data/, then checks them
//   qelmora-picgen --check <repository root>
//                                         writes nothing: the committed files must be
//                                         byte for byte what the generator makes
//   qelmora-picgen --preview <dir>         the pages as the program shows them, as PNG

#include "outputs.h"
#include "pictures.h"
#include "preview.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <exception>

using namespace picgen;

namespace {

enum class Mode { Write, Check, Preview };

int usage()
{
    std::fprintf(stderr, "usage: qelmora-picgen <repository root>\n"
                         "       qelmora-picgen --check <repository root>\n"
                         "       qelmora-picgen --preview <directory>\n");
    return 2;
}

int run(Mode mode, const QString &target)
{
    const std::vector<OutputFile> files = makeAllFiles();
    switch (mode) {
    case Mode::Write: {
        if (!writeAllFiles(files, target))
            return 1;
        const int problems = compareWithCommitted(files, target) + selfCheck(target);
        if (problems > 0) {
            std::fprintf(stderr, "qelmora-picgen: %d problem(s)\n", problems);
            return 1;
        }
        std::printf("qelmora-picgen: all files written and checked under %s\n", qPrintable(target));
        return 0;
    }
    case Mode::Check: {
        const int problems = compareWithCommitted(files, target) + selfCheck(target);
        if (problems > 0) {
            std::fprintf(stderr, "qelmora-picgen: %d problem(s) under %s; run qelmora-picgen %s "
                                 "to write what the generator makes\n",
                         problems, qPrintable(target), qPrintable(target));
            return 1;
        }
        std::printf("qelmora-picgen: the %d files under %s are the generator's, byte for byte\n",
                    int(files.size()), qPrintable(target));
        return 0;
    }
    case Mode::Preview:
        if (!writePreviews(files, target))
            return 1;
        std::printf("qelmora-picgen: previews written into %s\n", qPrintable(target));
        return 0;
    }
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QStringList args = app.arguments();
    args.removeFirst();
    Mode mode = Mode::Write;
    if (!args.isEmpty() && args.front() == QStringLiteral("--check")) {
        mode = Mode::Check;
        args.removeFirst();
    } else if (!args.isEmpty() && args.front() == QStringLiteral("--preview")) {
        mode = Mode::Preview;
        args.removeFirst();
    }
    if (args.size() != 1 || args.front().startsWith(QStringLiteral("--")))
        return usage();

    try {
        return run(mode, QDir(args.front()).absolutePath());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qelmora-picgen: %s\n", e.what());
        return 1;
    }
}
