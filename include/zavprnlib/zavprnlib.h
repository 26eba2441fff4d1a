// The whole API of zavprnlib.dll, in the namespace zav::ornivex::printer.
#pragma once

#include "listeners.h"
#include "paper.h"
#include "print_exception.h"
#include "product_info.h"
#include "results.h"
