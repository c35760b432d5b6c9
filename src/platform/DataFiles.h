#pragma once

#include <QString>

namespace qelmora::platform {

// True for an existing regular file, read-only or not; false for a
// directory, a dangling link or nothing at all. (Linux has no hidden or
// system attribute to test.)
bool fileExists(const QString& path);

} // namespace qelmora::platform
