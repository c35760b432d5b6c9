#pragma once

#include "pages/ReadmeText.h"

#include <QByteArray>
#include <QString>

namespace qelmora::pages {

// Reading stops here even when the lines run on: a file this long holds
// far more than the page can show.
inline constexpr qsizetype kMaxReadmeBytes = 1024 * 1024;

struct ReadmeBytes {
    QByteArray bytes;
    ReadmeBytesEnd end = ReadmeBytesEnd::EndOfFile;
};

// The start of a readme file: read until the file ends, until it has given
// maxLines line ends, or until kMaxReadmeBytes bytes. The file is opened,
// read and closed within the call. A file that is missing, is no regular
// file or cannot be read gives no bytes.
ReadmeBytes readReadmeBytes(const QString& path, int maxLines);

} // namespace qelmora::pages
