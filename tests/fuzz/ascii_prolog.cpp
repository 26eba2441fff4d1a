#include "framework/ascii_prolog.h"
#include "fuzzing.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) { Check(FindInstructionInAsciiProlog(input, L"mso-application").size() <= input.size()); }

}  // namespace zav::ornivex::printer::test
