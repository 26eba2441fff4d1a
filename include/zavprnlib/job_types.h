#pragma once

#include <cstdint>

namespace zav::ornivex::printer {

/// The kind of an input, as found from its form, its extension or its associated program.
enum prnFileType : std::int32_t {
    prnFileUnknown = 0,
    prnFileNoExtension = 1,
    prnFileWord = 2,
    prnFileExcel = 3,
    prnFilePowerPoint = 4,
    prnFileVisio = 5,
    prnFilePublisher = 6,
    prnFileInfoPath = 7,
    prnFileHTML = 8,
    prnFileText = 9,
    prnFileWordPerfect = 10,
    prnFileIchitaro = 11,
    prnFileXML = 12,
    prnFileImage = 13,
    prnFileXPS = 14,
    prnFileOpenOffice = 15,
    prnFileOutlookMessage = 16,
    prnFileCHM = 17,
};

/// The Office application that an XML file names as its own.
enum prnXMLType : std::int32_t {
    prnXmlNone = 0,
    prnXmlWord = 1,
    prnXmlExcel = 2,
    prnXmlInfoPath = 3,
};

/// The route that converts an input.
enum prnPrintJobType : std::int32_t {
    prnJobNone = 0,
    prnJobExcel = 1,
    prnJobGeneric = 2,
    prnJobIE = 3,
    prnJobImage = 4,
    prnJobPowerPoint = 5,
    prnJobPublisher = 6,
    prnJobVisio = 7,
    prnJobWord = 8,
    prnJobIEExtended = 9,
    prnJobWordEx = 10,
    prnJobWordIndependent = 11,
    prnJobXPS = 12,
    prnJobOpenOffice = 13,
    prnJobOutlook = 14,
    prnJobExcelEx = 15,
    prnJobPowerPointEx = 16,
    prnJobPublisherEx = 17,
    prnJobVisioEx = 18,
    prnJobCHM = 19,
    prnJobHTML = 20,
};

/// How a plain CPrintJob converts Office documents.
enum prnOfficePreference : std::int32_t {
    prnOfficePrint = 0,       ///< The application prints to the PDF printer.
    prnOfficeXPS = 1,         ///< The application exports XPS, which is printed.
    prnOfficeNative = 2,      ///< The application exports the PDF itself.
    prnOfficeOpenOffice = 3,  ///< OpenOffice converts Word, Excel and PowerPoint documents.
};

/// How a plain CPrintJob converts web pages.
enum prnWebBrowserPreference : std::int32_t {
    prnBrowserIE = 0,
    prnBrowserIEExtended = 1,
    prnBrowserHTML = 2,  ///< The product's own HTML renderer.
};

}  // namespace zav::ornivex::printer
