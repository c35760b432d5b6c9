// The check of the committed files: every difference from what the
// generator makes counts, and so does a file it does not make.

#include "outputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace picgen;

namespace {

// Creates the folders on the way and replaces a file that is already there, so a case can both
// alter and add files. A failed ASSERT_TRUE leaves only this helper; the test itself runs on.
void put(const QString &root, const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(root + '/' + path).absolutePath());
    QFile f(root + '/' + path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const std::vector<OutputFile> kMade = {
    {QStringLiteral("assets/play/a.bmp"), QByteArray("BM\x01\x02\x03", 5)},
    {QStringLiteral("assets/start/b.bmp"), QByteArray("BM\x04", 3)},
    {QStringLiteral("data/c.txt"), QByteArray("text\r\n")},
};

} // namespace

TEST(OutputComparison, CountsEveryFileThatIsNotTheGenerators)
{
    const struct {
        const char *what;
        std::function<void(const QString &)> spoil;
        // Counts files, not bytes: the last case alters one file and adds another, which makes 2.
        int problems;
    } cases[] = {
        {"all as made", [](const QString &) {}, 0},
        {"one byte changed", [](const QString &r) { put(r, "assets/play/a.bmp", QByteArray("BM\x01\x02\x04", 5)); }, 1},
        {"one byte more", [](const QString &r) { put(r, "assets/start/b.bmp", QByteArray("BM\x04\x00", 4)); }, 1},
        {"missing", [](const QString &r) { QFile::remove(r + "/data/c.txt"); }, 1},
        {"a file the generator does not make", [](const QString &r) { put(r, "assets/play/extra.bmp", "BM"); }, 1},
        {"two spoiled",
         [](const QString &r) {
             // Only the carriage return is gone, so this case needs line endings to count as a
             // difference.
             put(r, "data/c.txt", "text\n");
             put(r, "data/notes.txt", "x");
         },
         2},
    };
    for (const auto &c : cases) {
        // A new folder for each case, filled from kMade before the spoiling, keeps one case's
        // damage out of the next one's count.
        QTemporaryDir root;
        ASSERT_TRUE(writeAllFiles(kMade, root.path()));
        put(root.path(), "tools/elsewhere.txt", "not checked");  // outside assets/ and data/
        c.spoil(root.path());
        EXPECT_EQ(compareWithCommitted(kMade, root.path()), c.problems) << c.what;
    }
}
