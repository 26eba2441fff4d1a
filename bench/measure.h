/*
 * Times work on a steady clock, reduces repeated samples to their median and prints each figure as
 * a name and a value on stdout.
 */
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zav::ornivex::printer::test {

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

// Sorts its own copy. There must be at least one sample; an even number gives the upper of the
// middle two.
inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

template <class Measure>
double MedianOf(int runs, Measure&& measure) {
    std::vector<double> samples(runs);
    std::ranges::generate(samples, measure);
    return Median(samples);
}

inline void Report(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

/// A figure about work that has failed would mean nothing.
inline void Insist(bool condition, const char* what) {
    if (condition) return;
    // Goes to stderr, so stdout holds figures only.
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
}

}  // namespace zav::ornivex::printer::test
