#pragma once

#include <cstdint>

namespace zav::ornivex::printer {

enum prnPaperOrientation : std::int32_t {
    prnOrientationUnchanged = -1,  ///< The default of option records: the document keeps its own.
    prnOrientationPortrait = 0,
    prnOrientationLandscape = 1,
};

/// The papers of the Word and Excel jobs, numbered as Word numbers them.
enum prnMsoPaperSize : std::int32_t {
    prnMsoPaperUnchanged = -1,  ///< The default of option records: the document keeps its own.
    prnMsoPaper10x14 = 0,
    prnMsoPaper11x17 = 1,
    prnMsoPaperLetter = 2,
    prnMsoPaperLetterSmall = 3,
    prnMsoPaperLegal = 4,
    prnMsoPaperExecutive = 5,
    prnMsoPaperA3 = 6,
    prnMsoPaperA4 = 7,
    prnMsoPaperA4Small = 8,
    prnMsoPaperA5 = 9,
    prnMsoPaperB4 = 10,
    prnMsoPaperB5 = 11,
    prnMsoPaperCSheet = 12,
    prnMsoPaperDSheet = 13,
    prnMsoPaperESheet = 14,
    prnMsoPaperFanfoldLegalGerman = 15,
    prnMsoPaperFanfoldStdGerman = 16,
    prnMsoPaperFanfoldUS = 17,
    prnMsoPaperFolio = 18,
    prnMsoPaperLedger = 19,
    prnMsoPaperNote = 20,
    prnMsoPaperQuarto = 21,
    prnMsoPaperStatement = 22,
    prnMsoPaperTabloid = 23,
    prnMsoPaperEnvelope9 = 24,
    prnMsoPaperEnvelope10 = 25,
    prnMsoPaperEnvelope11 = 26,
    prnMsoPaperEnvelope12 = 27,
    prnMsoPaperEnvelope14 = 28,
    prnMsoPaperEnvelopeB4 = 29,
    prnMsoPaperEnvelopeB5 = 30,
    prnMsoPaperEnvelopeB6 = 31,
    prnMsoPaperEnvelopeC3 = 32,
    prnMsoPaperEnvelopeC4 = 33,
    prnMsoPaperEnvelopeC5 = 34,
    prnMsoPaperEnvelopeC6 = 35,
    prnMsoPaperEnvelopeC65 = 36,
    prnMsoPaperEnvelopeDL = 37,
    prnMsoPaperEnvelopeItaly = 38,
    prnMsoPaperEnvelopeMonarch = 39,
    prnMsoPaperEnvelopePersonal = 40,
    prnMsoPaperCustom = 41,
};

}  // namespace zav::ornivex::printer
