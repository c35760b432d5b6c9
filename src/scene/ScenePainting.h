#pragma once

#include "platform/Int16.h"

#include <QImage>

namespace qelmora::platform {
class PictureBox;
}

namespace qelmora::scene {

struct SceneCanvas;

// The still parts of every frame and the poem text. Each procedure draws
// into the canvas's page, in pixels of the page's inside; what falls outside
// it is not drawn. None of them clears the page.

// The sky: 85 bands of 4 rows, one every 3 rows over rows 0 to 255, from
// blue at the top; red grows and blue falls by the steps from band to band.
void DrawSky(SceneCanvas& canvas, platform::Int16 iRedStep, platform::Int16 iGreen, platform::Int16 iBlueStep);
// How many rows from the top the sky paints over, whole: 256 on the page.
int SkyRows(const QImage& page);

// The twenty lotus pictures, each copied opaque.
void DrawHehua(SceneCanvas& canvas);

// Copies the box's whole picture opaque with its top-left corner at (x, y).
void DrawPic(SceneCanvas& canvas, platform::Int16 x, platform::Int16 y, const platform::PictureBox& box);

// Moves the sun one pixel right and one down, then draws it masked without
// its bottom iCut rows.
void DrawSun(SceneCanvas& canvas, platform::Int16& iSunX, platform::Int16& iSunY, platform::Int16 iCut);

// Prints the six lines of the poem into the mask text box, then into the
// image text box, one line under the other from where each box's print
// position stands.
void PrintPoem(SceneCanvas& canvas);

// Draws poem lines 0 to iLastLine masked at (420, 20).
void ShowPoem(SceneCanvas& canvas, platform::Int16 iLastLine);

// The sky, then the pavilion, then the lotus.
void DrawScene(SceneCanvas& canvas, platform::Int16 iRedStep, platform::Int16 iGreen, platform::Int16 iBlueStep);

} // namespace qelmora::scene
