#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qelmora::bench {

// The console report, followed by the figures the README quotes: each
// frame's composition against the memcpy of the bytes it writes, and each
// block copy against the same copy through QPainter, all as medians when
// the run has repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Figure {
        double nanoseconds = 0.0;
        bool isMedian = false;
        std::map<std::string, double> counters;
    };
    // By family (the name up to the first slash), then by case in the order
    // the cases ran.
    std::map<std::string, std::vector<std::pair<std::string, Figure>>> figures_;
    Figure& figure(const std::string& family, const std::string& key);
    const Figure* find(const std::string& family, const std::string& key) const;

    void printRatios(const char* title, const std::string& family, const std::string& bound,
                     const char* counter);
};

} // namespace qelmora::bench
