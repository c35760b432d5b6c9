// How much of each pixel a filled path covers, from 0 to 1.
//
// Antialiased, the path is cut at 16 rows of sample lines per pixel and the
// covered length of each line is summed across the pixel: exact across,
// sixteen steps down. Without antialiasing a pixel is either in or out, by
// its centre, which gives hard pixel edges for small pictures.
#pragma once

#include "path.h"

#include <vector>

namespace picgen {

enum class Edges { Smooth, Hard };

class Coverage {
public:
    Coverage() = default;
    Coverage(int width, int height, double fill = 0.0)
        : width_(width), height_(height), px_(size_t(width) * height, fill)
    {
    }

    static Coverage of(const Path &path, int width, int height, Edges edges = Edges::Smooth);

    int width() const { return width_; }
    int height() const { return height_; }
    double at(int x, int y) const { return px_[size_t(y) * width_ + x]; }
    void set(int x, int y, double v) { px_[size_t(y) * width_ + x] = v; }
    // Multiplies every pixel by the other's, as a clip within a clip.
    void intersect(const Coverage &other);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<double> px_;
};

} // namespace picgen
