#pragma once

#include <map>
#include <string>

namespace zav::ornivex::printer::test {

/// How many handles of each kind ("Event", "Thread", "Pipe", ...) this process holds.
using HandleCount = std::map<std::string, int>;

HandleCount CountOwnHandles();

}  // namespace zav::ornivex::printer::test
