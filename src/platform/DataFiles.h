#pragma once

#include <QString>

namespace qelmora::platform {

// True for an existing regular file, read-only or not; false for a
// directory, a dangling link or nothing at all. (Linux has no hidden or
// system attribute to test.)
bool fileExists(const QString& path);

// The directory that holds the program's executable, in native form.
QString programDirectory();
// Tests place their data files elsewhere; an empty path restores the default.
void setProgramDirectoryForTesting(const QString& directory);

// The path of a data file in the program's directory: the directory and the
// name joined by the native separator.
QString dataFilePath(const QString& fileName);

} // namespace qelmora::platform
