// The whole API of zavprnlib.dll, in the namespace zav::ornivex::printer.
#pragma once

#include "job_record.h"
#include "listeners.h"
#include "paper.h"
#include "pdf_options.h"
#include "pdf_setting.h"
#include "print_exception.h"
#include "print_job_info.h"
#include "printer.h"
#include "printer_setting.h"
#include "printer_util.h"
#include "private_devmode.h"
#include "product_info.h"
#include "results.h"
