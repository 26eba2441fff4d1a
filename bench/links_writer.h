#pragma once

// The links writer as the benchmarks measure it.
#include <string>

namespace zav::ornivex::printer::test {

/// Writes the links file of `package`, and deletes it again.
void WriteLinks(const std::wstring& package);

/// Waits until what the links writer left to be deleted behind its caller is
/// gone, so that it slows no next figure.
void AwaitCleanUp();

/// The seconds that a caller of the links writer waits for `package`.
double LinksWriterSeconds(const std::wstring& package);

/// The links writer's peak memory for `package` in megabytes: the median of
/// three processes of its own, whose peak is not that of building the package.
double LinksWriterPeakMegabytes(const std::wstring& package);

}  // namespace zav::ornivex::printer::test
