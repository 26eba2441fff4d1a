/*
 * Turns a job's page options into the text of a print template: a fixed HTML head with styles,
 * then script variables for margins, orientation, header and footer, then the shipped script.
 * kOpening leaves its script element open and nothing added here closes it, so the shipped script
 * carries on inside that element. NeedsPrintTemplate() tells whether the options call for a
 * template at all.
 */
#include "web/browser/print_template.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numbers.h"
#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kOpening =
    R"(<HTML XMLNS:IE><HEAD><?IMPORT NAMESPACE="IE" IMPLEMENTATION="#default"><STYLE TYPE="text/css">)"
    ".lorstyle{    width:5.5in;    height:8in;    margin:1px;    background:white;}"
    ".pagestyle{    background:white;    border-left:1 solid black;    border-top:1 solid black;"
    "    border-right:1 solid black;    border-bottom:1 solid black;    width:8.5in;    height:11in;    margin:1px;"
    "    overflow:hidden;}"
    ".headerstyle{    position:absolute;    top:.25in;    width:6in;    left:1in;}"
    ".footerstyle{    position:absolute;    top:10.5in;    width:6in;    left:1in;}"
    R"(</STYLE><SCRIPT LANGUAGE="JScript">)";

constexpr std::size_t kMostShippedBytes = 19'999;
constexpr double kMarginNotSet = -1;
constexpr double kDefaultMargin = 0.5;

constexpr std::pair<std::string_view, double _t_IEOption::*> kMargins[] = {
    {"PrnMarginLeft", &_t_IEOption::MarginLeft},
    {"PrnMarginRight", &_t_IEOption::MarginRight},
    {"PrnMarginTop", &_t_IEOption::MarginTop},
    {"PrnMarginBottom", &_t_IEOption::MarginBottom},
};

// Cuts rather than rounds: 0.75 gives 75 and 1.239 gives 123. An unset margin, -1, is replaced by
// half an inch and gives 50.
std::string HundredthsOfInch(double margin) {
    const std::wstring digits =
        FixedNumberText(std::trunc((margin == kMarginNotSet ? kDefaultMargin : margin) * 100), 0);
    return {digits.begin(), digits.end()};
}

// Plain ASCII, so that no code page matters, and without '<', with which a text could close the script element.
std::string ScriptString(std::wstring_view text) {
    std::string literal{'"'};
    for (const wchar_t c : text) {
        if (c < L' ' || c > L'~' || c == L'<') {
            // Room for the backslash, the u, four hex digits and the closing zero, which is enough
            // for a 16-bit wchar_t. A character beyond 16 bits arrives as two units and becomes
            // two escapes.
            char escape[sizeof "\\uFFFF"];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned{c});
            literal += escape;
        } else {
            if (c == L'"' || c == L'\\') literal += '\\';
            literal += static_cast<char>(c);
        }
    }
    return literal + '"';
}

}  // namespace

bool NeedsPrintTemplate(const _t_IEOption& options) {
    // A margin of 0 or 0.25 is cut to 0, which differs from -1, and so counts as set.
    const auto isSet = [&](const auto& margin) { return std::trunc(options.*margin.second) != kMarginNotSet; };
    return options.HeaderSet || options.FooterSet || options.PaperOrientation != prnOrientationUnchanged ||
           std::ranges::any_of(kMargins, isSet);
}

std::string MakePrintTemplate(const _t_IEOption& options, Bytes shipped) {
    std::string text{kOpening};
    text += kLineBreak;
    const auto define = [&text](std::string_view name, const std::string& value) {
        // The line break ends the statement, as no semicolon is written. ScriptString() escapes
        // line breaks, so a header cannot end it early.
        text.append("var ").append(name).append(" = ").append(value).append(kLineBreak);
    };
    for (const auto& [name, margin] : kMargins) define(name, HundredthsOfInch(options.*margin));
    // An unchanged orientation is written as portrait, so the variable is defined in any case.
    define("PrnOrientation",
           ScriptString(options.PaperOrientation == prnOrientationLandscape ? L"landscape" : L"portrait"));
    define("PrnHeader", ScriptString(FieldText(options.Header)));
    define("PrnFooter", ScriptString(FieldText(options.Footer)));

    const Bytes script = shipped.first(std::min(shipped.size(), kMostShippedBytes));
    // Stops at the first zero byte, or at the cap if none comes before it: of 25,000 bytes without
    // a zero, 19,999 are taken.
    return text.append(script.begin(), std::ranges::find(script, 0));
}

}  // namespace zav::ornivex::printer
