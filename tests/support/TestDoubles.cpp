/*
 * Puts page contexts together from the doubles and fills the temporary data directory with written
 * or copied files.
 */
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>

#ifndef QELMORA_SOURCE_DIR
#error "QELMORA_SOURCE_DIR must name the repository root"
#endif

namespace qelmora::testing {

const platform::Screen& primaryScreen()
{
    // Built on the first call and kept until the program exits, so the returned reference outlives
    // the tests.
    static const platform::PrimaryScreen screen;
    return screen;
}

platform::PageContext pageContext(platform::SoundPlayer& sound, platform::MessageBox& messages,
                                  const TemporaryProgramDirectory& dir)
{
    return {sound, messages, primaryScreen(), dir.directory()};
}

void TemporaryProgramDirectory::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void TemporaryProgramDirectory::makeDirectory(const QString& name) const
{
    QDir(path()).mkpath(name);
}

void TemporaryProgramDirectory::copySample(const QString& name) const
{
    // QFile::copy does not overwrite: a file already there under that name stays as it is.
    QFile::copy(QStringLiteral(QELMORA_SOURCE_DIR "/data/") + name, filePath(name));
}

} // namespace qelmora::testing
