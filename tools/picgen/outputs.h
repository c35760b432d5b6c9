// Every file the generator makes, by its path under the repository root,
// and the comparison of those files with the ones committed there.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace picgen {

struct OutputFile {
    QString path;  // relative to the repository root, '/' separated
    QByteArray bytes;
};

// Throws std::runtime_error when a file cannot be made (a font that is not
// installed, a text the encoder cannot hold).
std::vector<OutputFile> makeAllFiles();

// The directories whose every file the generator makes.
inline const char *const kOutputDirectories[] = {"assets", "data"};

bool writeAllFiles(const std::vector<OutputFile> &files, const QString &root);

// Prints each file under root that differs from what the generator makes,
// is missing, or is not the generator's at all; returns how many.
int compareWithCommitted(const std::vector<OutputFile> &files, const QString &root);

} // namespace picgen
