/*
 * Tests a path for a regular file, following a symbolic link to its target.
 */
#include "platform/DataFiles.h"

#include <QFileInfo>

namespace qelmora::platform {

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace qelmora::platform
