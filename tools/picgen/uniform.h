// Uniformly distributed doubles from a std::mt19937, by a fixed recipe: the
// standard library leaves std::uniform_real_distribution's to each
// implementation. This is the one GCC's library uses (two draws, the second
// the high half), so that the sounds and the ground keep their noise.
#pragma once

#include <random>

namespace picgen {

class Uniform {
public:
    Uniform(double low, double high) : low_(low), high_(high) {}

    double operator()(std::mt19937 &rng) const
    {
        double sum = double(rng());
        sum += double(rng()) * 4294967296.0;
        double unit = sum / 18446744073709551616.0;
        if (unit >= 1.0)
            unit = 0x1.fffffffffffffp-1;  // the largest double below 1
        return unit * (high_ - low_) + low_;
    }

private:
    double low_;
    double high_;
};

} // namespace picgen
