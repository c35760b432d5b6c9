/*
 * Prints the usual console table while remembering one time per benchmark, then sets pairs of
 * families against each other at the end. ReportRuns() splits each name into family and case and
 * stores the time in nanoseconds, so that runs in different units compare. Finalize() looks up the
 * same case in two families and prints their ratio. A median takes precedence over the single
 * repetitions.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace qelmora::bench {

namespace {
double toNanoseconds(double time, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kSecond:
        return time * 1e9;
    case benchmark::kMillisecond:
        return time * 1e6;
    case benchmark::kMicrosecond:
        return time * 1e3;
    case benchmark::kNanosecond:
        break;
    }
    return time;
}
} // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred)
            continue;
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Means, deviations and other aggregates would overwrite the time under the same name.
        if (run.run_type == Run::RT_Aggregate && !isMedian)
            continue;
        // "Family/case": the case is everything after the first slash.
        const std::string name = run.run_name.str();
        // "BM_BlockCopy/SRCAND/80x80/son" gives the family "BM_BlockCopy" and the case
        // "SRCAND/80x80/son". A name without a slash is all family, with an empty case.
        const std::size_t slash = name.find('/');
        const std::string family = name.substr(0, slash);
        const std::string key = slash == std::string::npos ? std::string() : name.substr(slash + 1);
        Figure& entry = figure(family, key);
        // Without a median the last repetition stays; once a median is stored, only another median
        // replaces it.
        if (entry.isMedian && !isMedian)
            continue;
        entry.nanoseconds = toNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
        entry.isMedian = isMedian;
        entry.counters.clear();
        for (const auto& [name, counter] : run.counters)
            entry.counters[name] = counter.value;
    }
}

// Finds the entry or appends an empty one. The search is linear because the vector keeps the order
// of the runs, which a map would lose. The reference holds only until the next case is appended to
// the family.
RatioReporter::Figure& RatioReporter::figure(const std::string& family, const std::string& key)
{
    auto& cases = figures_[family];
    for (auto& [name, entry] : cases) {
        if (name == key)
            return entry;
    }
    return cases.emplace_back(key, Figure{}).second;
}

const RatioReporter::Figure* RatioReporter::find(const std::string& family, const std::string& key) const
{
    const auto cases = figures_.find(family);
    if (cases == figures_.end())
        return nullptr;
    for (const auto& [name, entry] : cases->second) {
        if (name == key)
            return &entry;
    }
    return nullptr;
}

void RatioReporter::printRatios(const char* title, const std::string& family, const std::string& bound,
                                const char* counter)
{
    // When a filter has left out either family, not even the title is printed.
    const auto measured = figures_.find(family);
    if (measured == figures_.end() || figures_.find(bound) == figures_.end())
        return;
    std::ostream& out = GetOutputStream();
    // snprintf cuts a longer line to fit, and its line end goes with it.
    char line[256];
    std::snprintf(line, sizeof line, "\n%s (medians when repeated)\n%-40s %12s %12s %8s %14s\n", title, "case",
                  family.c_str(), bound.c_str(), "ratio", counter ? counter : "");
    out << line;
    for (const auto& [key, entry] : measured->second) {
        const Figure* other = find(bound, key);
        // Skips a case that the other family did not run, and keeps the division below from a zero
        // time.
        if (!other || other->nanoseconds <= 0.0)
            continue;
        std::string extra;
        // Without a counter, or when the run did not record it, the last column stays blank.
        if (counter) {
            const auto value = entry.counters.find(counter);
            if (value != entry.counters.end())
                extra = std::to_string(static_cast<long long>(value->second));
        }
        // 12500 ns against 10000 ns prints as 12.50us, 10.00us and 1.25x; above 1 the first family
        // is the slower.
        std::snprintf(line, sizeof line, "%-40s %10.2fus %10.2fus %7.2fx %14s\n", key.c_str(),
                      entry.nanoseconds / 1e3, other->nanoseconds / 1e3, entry.nanoseconds / other->nanoseconds,
                      extra.c_str());
        out << line;
    }
}

void RatioReporter::Finalize()
{
    // The family and counter names here must match those the benchmarks register, or the table or
    // its last column stays empty.
    printRatios("Composition of one tick against memcpy of the bytes it writes, in page-sized buffers:",
                "BM_ComposeFrame", "BM_MemcpyBound", "bytes_written");
    printRatios("The same against one flat memcpy of those bytes:", "BM_ComposeFrame", "BM_MemcpyFlat",
                nullptr);
    printRatios("Block copy against QPainter with the same raster operation:", "BM_BlockCopy",
                "BM_QPainterCopy", nullptr);
    ConsoleReporter::Finalize();
}

} // namespace qelmora::bench
