// Every picture, sound and data file that the generator makes.
#pragma once

#include "filewriters.h"
#include "raster.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace picgen {

// Start page (assets/start)
QImage makeBanner();                 // 548 x 126
QImage makeStartLotus();             // 76 x 61
QImage makeExitPicture(bool walking);  // 75 x 59
QImage makeViewPicture(bool open);     // 65 x 56

struct IconPicture {
    IndexImage colors;
    BitImage transparent;
};
IconPicture makeKeyIcon();  // 32 x 32, 16 colours

struct CursorPicture {
    int width = 32;
    int height = 32;
    std::vector<CurPixel> pixels;
    int hotX = 6;
    int hotY = 0;
};
CursorPicture makeHandCursor();

// Animation page (assets/play)
enum class ButtonKind { Play, Pause, Stop, Exit };
IndexImage makeButton(ButtonKind kind, bool highlighted);  // 32 x 32, 16 colours

QImage makeLotus(int index);  // index 0..4, sizes of the scene's lotus boxes
QImage makePavilion();        // 253 x 128
MaskedPair makeSun();         // 80 x 80, grey soft edge in the mask
MaskedPair makeBird();        // 51 x 35
MaskedPair makeBoat();        // 110 x 56

// Sounds
std::vector<std::int16_t> makeDing();    // assets/sound/default.wav
std::vector<std::int16_t> makeClick();   // data/butclick.wav
std::vector<std::int16_t> makeMusic();   // data/play.wav
inline constexpr int kSampleRate = 22050;

// Data files
QImage makeGreenBackground();  // 659 x 506
QString readmeText();          // lines joined with "\n"
QByteArray encodeReadme(const QString &text, QString *error);  // GB18030, CR LF

// Checks what was written under root; prints each problem, returns their count.
int selfCheck(const QString &root);

} // namespace picgen
