#pragma once

/// Marks what zavprnlib.dll exports.
#ifdef ZAVPRN_BUILDING
#define ZAVPRN_API __declspec(dllexport)
#else
#define ZAVPRN_API __declspec(dllimport)
#endif
