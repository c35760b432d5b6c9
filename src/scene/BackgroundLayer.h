#pragma once

#include <QImage>

namespace qelmora::scene {

class FrameChanges;

// The frame as it stands before its first masked figure (cleared rows, sky,
// pavilion and lotus), kept apart. Under an unchanged background a tick
// copies back only the places the last frame's figures covered instead of
// composing the background again.
class BackgroundLayer {
public:
    // Makes room for a background of the page's size, so that keeping one
    // later allocates nothing.
    void makeRoom(const QImage& page);
    // Keeps the page as it is now as the background of the frames to come.
    void keep(const QImage& page);
    // Copies the kept background over the places the last frame's figures
    // covered. Refuses, leaving the page alone, when the record cannot tell
    // them (see FrameChanges::keptPlaces) or nothing of the page's size is
    // kept: the frame must then be composed whole.
    [[nodiscard]] bool restore(QImage& page, const FrameChanges& changes) const;
    // Gives the memory back; the next frame is composed whole.
    void release();

private:
    QImage layer_;
};

} // namespace qelmora::scene
