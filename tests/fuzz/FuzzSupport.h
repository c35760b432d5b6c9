#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace qelmora::fuzz {

// Starts an off-screen Qt application once for the whole fuzzing run and
// silences Qt's warnings, which bad inputs produce by the thousand.
void startQt(int* argc, char*** argv);

// Writes one input to a file of the given name in a private temporary
// directory, replacing the last input, and returns the file's path. The
// program reads its data files by path, so the targets do too.
QString writeInput(const QString& fileName, const std::uint8_t* data, std::size_t size);
// The directory writeInput writes to.
QString inputDirectoryPath();

} // namespace qelmora::fuzz
