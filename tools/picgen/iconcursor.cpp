// The program's icon (a brass key, 16 colours) and the hand cursor
// (1 bit), both laid out pixel by pixel.

#include "detmath.h"
#include "palette16.h"
#include "pictures.h"

#include <iterator>

namespace picgen {
namespace {

// The key's silhouette: bow (a ring) at the right, shaft to the left, the
// bit hanging below the shaft's left end.
bool inKey(int x, int y)
{
    const double d = dm::hypot(x + 0.5 - 23.5, y + 0.5 - 12.0);
    if (d <= 7.0 && d >= 3.0)
        return true;  // bow
    if (x >= 2 && x <= 17 && y >= 10 && y <= 13)
        return true;  // shaft
    if (x >= 13 && x <= 15 && y >= 9 && y <= 14)
        return true;  // collar
    if (x >= 2 && x <= 9 && y >= 14 && y <= 19) {  // bit with two teeth
        if (y >= 17 && (x == 6 || x == 7))
            return false;
        return !(y == 19 && x >= 7);
    }
    return false;
}

} // namespace

IconPicture makeKeyIcon()
{
    IconPicture icon{IndexImage(32, 32, kBlack), BitImage(32, 32, true)};

    // Shadow first: the key's shape shifted down and to the right,
    // dithered dark grey on every other pixel.
    const int sx = 2, sy = 2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (inKey(x - sx, y - sy) && !inKey(x, y) && ((x + y) % 2 == 0)) {
                icon.colors.set(x, y, kGrey);
                icon.transparent.set(x, y, false);
            }

    // The key: black outline, brass inside. The brass is an ordered dither
    // of yellow and dark grey whose share of yellow falls from the top of
    // each part (lit) to its bottom (in shade).
    static const int bayer[2][2] = {{0, 2}, {3, 1}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inKey(x, y))
                continue;
            const bool edge = !inKey(x - 1, y) || !inKey(x + 1, y) || !inKey(x, y - 1) ||
                              !inKey(x, y + 1);
            std::uint8_t c = kBlack;
            if (!edge) {
                int up = 0, down = 0;
                while (inKey(x, y - up - 1))
                    ++up;
                while (inKey(x, y + down + 1))
                    ++down;
                const double t = double(up) / double(up + down);
                const int yellow = t < 0.34 ? 4 : (t < 0.67 ? 2 : 1);  // of 4
                c = bayer[y % 2][x % 2] < yellow ? kYellow : kGrey;
            }
            icon.colors.set(x, y, c);
            icon.transparent.set(x, y, false);
        }
    }
    return icon;
}

CursorPicture makeHandCursor()
{
    // 'B' black outline, 'W' white, '.' transparent. Columns 0..17 shown;
    // the rest of each of the 32 rows is transparent.
    static const char *const rows[] = {
        "......BB..........",  //  0 index finger tip (hot spot at column 6)
        ".....BWWB.........",  //  1
        ".....BWWB.........",  //  2
        ".....BWWB.........",  //  3
        ".....BWWB.........",  //  4
        ".....BWWBBB.......",  //  5 middle finger, bent
        ".....BWWBWWBBB....",  //  6 ring finger
        ".....BWWBWWBWWBBB.",  //  7 little finger
        "..BB.BWWBWWBWWBWWB",  //  8 thumb
        "..BWBBWWBWWBWWBWWB",  //  9
        "..BWWBWWWWWWWWBWWB",  // 10
        "..BWWWWWWWWWWWWWWB",  // 11
        "..BWWWWWWWWWWWWWWB",  // 12
        "..BWWWWWWWWWWWWWWB",  // 13
        "...BWWWWWWWWWWWWWB",  // 14
        "...BWWWWWWWWWWWWWB",  // 15
        "....BWWWWWWWWWWWB.",  // 16
        "....BWWWWWWWWWWWB.",  // 17
        "....BBBBBBBBBBBBB.",  // 18 the palm closes
    };
    CursorPicture cur;
    cur.pixels.assign(32 * 32, CurPixel::Transparent);
    for (int y = 0; y < int(std::size(rows)); ++y)
        for (int x = 0; rows[y][x]; ++x) {
            const char c = rows[y][x];
            if (c == 'B')
                cur.pixels[y * 32 + x] = CurPixel::Black;
            else if (c == 'W')
                cur.pixels[y * 32 + x] = CurPixel::White;
        }
    cur.hotX = 6;
    cur.hotY = 0;
    return cur;
}

} // namespace picgen
