// Previews of the pictures in place, as the program itself shows them: its
// start page, its animation page during a run and its questions page,
// composed offscreen by the program's own pages and scene painting, and a
// sheet of every picture at its own size and enlarged.
#pragma once

#include "outputs.h"

#include <QString>
#include <vector>

namespace picgen {

// The pages draw the pictures built into the program, so the preview
// first makes sure that they are the ones the generator draws now (the
// build must follow a regeneration). Writes PNG files into dir.
bool writePreviews(const std::vector<OutputFile> &files, const QString &dir);

} // namespace picgen
