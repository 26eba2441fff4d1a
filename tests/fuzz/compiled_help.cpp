#include "fuzzing.h"
#include "web/help/chm_reader.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) {
    MayReject([&] { Check(ParseChmDirectory(input).size() <= input.size()); });
}

}  // namespace zav::ornivex::printer::test
