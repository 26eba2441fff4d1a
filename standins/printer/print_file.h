#pragma once

#include <string>

#include "support/pages.h"
#include "support/script.h"

namespace standin {

// The exit codes of a printing helper, besides 0: conversion results.
inline constexpr int kExitConversionError = -4;
inline constexpr int kExitCannotOpenInput = -37;

/// How a helper program begins: records its launch and reaches "start" in its host script, which it returns.
Script StartHost();

/// Renders the file and prints it under its file name; to the default printer when `printer` is empty. Reaches "open",
/// then the printer's points, in the document's script or, for a real document, in this program's host script.
/// Returns the exit code for the helper.
int PrintFile(const std::wstring& path, const std::wstring& printer, Renderer renderer, PageSize size = {});

}  // namespace standin
