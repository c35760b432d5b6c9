#pragma once

#include <QString>

namespace qelmora::platform {

// The directory the program reads its data files from, in native form: its
// own, beside the executable, or the one a test or a tool gives.
class DataDirectory {
public:
    explicit DataDirectory(const QString& path);
    // The directory that holds the program's executable.
    static DataDirectory ofProgram();

    const QString& path() const { return path_; }
    // The path of a data file: the directory and the name joined by the
    // native separator.
    QString filePath(const QString& fileName) const;

private:
    QString path_;
};

} // namespace qelmora::platform
