#pragma once

#include <windows.h>

#include <oaidl.h>

#include "office/server/value.h"

namespace standin::office {

/// A new reference through which a client reaches `object`.
IDispatch* Expose(const Object& object);

/// How many exposed objects clients still hold.
int ExposedCount();

/// Journals how many calls have arrived so far.
void RecordCallTotals();

}  // namespace standin::office
