#pragma once

#include <QString>

// The data files the program reads from its own directory.
namespace qelmora::common {

inline const QString kBackgroundFile = QStringLiteral("green.bmp");
inline const QString kClickSoundFile = QStringLiteral("butclick.wav");
inline const QString kPlaySoundFile = QStringLiteral("play.wav");
inline const QString kReadmeFile = QStringLiteral("readme.txt");

} // namespace qelmora::common
