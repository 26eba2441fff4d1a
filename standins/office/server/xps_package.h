#pragma once

#include <string>
#include <vector>

#include "support/pages.h"
#include "support/script.h"

namespace standin::office {

/// The bytes of an XPS package with the pages `first` to `last` of `texts`, and the script's links on them.
std::string XpsOfTexts(const std::vector<std::string>& texts, int first, int last, const Script& script);

/// The bytes of an XPS package that shows each page as a picture.
std::string XpsOfPictures(const Pages& pages);

}  // namespace standin::office
