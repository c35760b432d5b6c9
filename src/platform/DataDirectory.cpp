/*
 * Joins file names to one directory whose separators are made native once, at construction.
 */
#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace qelmora::platform {

DataDirectory::DataDirectory(const QString& path)
    : path_(QDir::toNativeSeparators(path))
{
}

DataDirectory DataDirectory::ofProgram()
{
    // Qt knows this path only once the application object exists.
    return DataDirectory(QCoreApplication::applicationDirPath());
}

QString DataDirectory::filePath(const QString& fileName) const
{
    return path_ + QDir::separator() + fileName;
}

} // namespace qelmora::platform
