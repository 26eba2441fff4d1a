#pragma once

#include <zavprnlib/job_record.h>

namespace zav::ornivex::printer {

// Both accept the size of either form in the size field. For any other they give false and change nothing.

bool ToFileForm(const _t_BCastOption& record, FlatBCastOption& flat);
/// Every text of the record comes out terminated.
bool FromFileForm(const FlatBCastOption& flat, _t_BCastOption& record);

}  // namespace zav::ornivex::printer
