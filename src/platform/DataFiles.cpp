#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qelmora::platform {

namespace {
QString& directoryOverride()
{
    static QString directory;
    return directory;
}
} // namespace

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString programDirectory()
{
    if (!directoryOverride().isEmpty())
        return directoryOverride();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void setProgramDirectoryForTesting(const QString& directory)
{
    directoryOverride() = QDir::toNativeSeparators(directory);
}

QString dataFilePath(const QString& fileName)
{
    return programDirectory() + QDir::separator() + fileName;
}

} // namespace qelmora::platform
