#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

/// What qpdf writes when it is given a PDF with these bytes and the options. None when it fails.
std::optional<std::string> RunQpdf(const std::string& pdf, const std::vector<std::string>& options);

/// The PDF that qpdf makes of `pdf` with the options.
std::optional<std::string> TransformPdf(const std::string& pdf, std::vector<std::string> options);

}  // namespace standin
