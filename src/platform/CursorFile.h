#pragma once

#include <QByteArray>
#include <QPoint>
#include <optional>

namespace qelmora::platform {

// The hot spot of the first image of a cursor (.cur) file. Qt reads the
// picture itself through its icon plugin but drops the hot spot, which the
// file's first directory entry keeps at bytes 10 and 12. Returns nothing for
// data that is not a cursor file.
std::optional<QPoint> cursorHotSpot(const QByteArray& fileBytes);

} // namespace qelmora::platform
