#include <zavprnlib/conversion_info.h>

#include "core/errors.h"
#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

using Text = std::optional<std::wstring>;

Text FromPointer(const wchar_t* text) { return text ? Text{text} : std::nullopt; }

const wchar_t* ToPointer(const Text& text) { return text ? text->c_str() : nullptr; }

void FlattenText(wchar_t (&field)[MAX_PATH], const Text& text) {
    RequireArgument(!text || text->size() < MAX_PATH);
    CopyText(field, TextOrEmpty(ToPointer(text)));
}

}  // namespace

CConversionInfo::CConversionInfo(const wchar_t* input, const wchar_t* output, const wchar_t* driverHint,
                                 DWORD initializationTimeout, DWORD pageConversionTimeout, DWORD fileConversionTimeout,
                                 const ZAVPRODUCTINFO* productInfo, long pageFrom, long pageTo)
    : m_input{FromPointer(input)},
      m_output{FromPointer(output)},
      m_driverHint{FromPointer(driverHint)},
      m_initializationTimeout{initializationTimeout},
      m_pageConversionTimeout{pageConversionTimeout},
      m_fileConversionTimeout{fileConversionTimeout},
      m_productInfo{*NotNull(productInfo)},
      m_pageFrom{pageFrom},
      m_pageTo{pageTo} {}

CConversionInfo::CConversionInfo(const CConversionInfo&) = default;
CConversionInfo& CConversionInfo::operator=(const CConversionInfo&) = default;
CConversionInfo::~CConversionInfo() = default;

const wchar_t* CConversionInfo::GetInputFile() const { return ToPointer(m_input); }
void CConversionInfo::SetInputFile(const wchar_t* input) { m_input = FromPointer(input); }
const wchar_t* CConversionInfo::GetOutputFile() const { return ToPointer(m_output); }
void CConversionInfo::SetOutputFile(const wchar_t* output) { m_output = FromPointer(output); }
const wchar_t* CConversionInfo::GetDriverHint() const { return ToPointer(m_driverHint); }
void CConversionInfo::SetDriverHint(const wchar_t* driverHint) { m_driverHint = FromPointer(driverHint); }

DWORD CConversionInfo::GetInitializationTimeout() const { return m_initializationTimeout; }
DWORD CConversionInfo::GetPageConversionTimeout() const { return m_pageConversionTimeout; }
DWORD CConversionInfo::GetFileConversionTimeout() const { return m_fileConversionTimeout; }
void CConversionInfo::SetFileConversionTimeout(DWORD ms) { m_fileConversionTimeout = ms; }

const ZAVPRODUCTINFO* CConversionInfo::GetProductInfo() const { return &m_productInfo; }

long CConversionInfo::GetPageFrom() const { return m_pageFrom; }
void CConversionInfo::SetPageFrom(long page) { m_pageFrom = page; }
long CConversionInfo::GetPageTo() const { return m_pageTo; }
void CConversionInfo::SetPageTo(long page) { m_pageTo = page; }

void CConversionInfo::SetCustomInfo(void* record, std::uint64_t size) {
    m_customInfo = record;
    m_customInfoSize = record ? size : 0;
}

void* CConversionInfo::GetCustomInfo() const { return m_customInfo; }
std::uint64_t CConversionInfo::GetCustomInfoSize() const { return m_customInfoSize; }

int CConversionInfo::GetMakeTempCopyOfInput() const { return m_makeTempCopyOfInput; }
void CConversionInfo::SetMakeTempCopyOfInput(int on) { m_makeTempCopyOfInput = on; }

void CConversionInfo::Flatten(FlatConversionInfo* flat, std::vector<std::uint8_t>& customBytes) const {
    FlatConversionInfo record{
        .size = sizeof record,
        .initializationTimeout = m_initializationTimeout,
        .pageConversionTimeout = m_pageConversionTimeout,
        .fileConversionTimeout = m_fileConversionTimeout,
        .productInfo = m_productInfo,
        .pageFrom = m_pageFrom,
        .pageTo = m_pageTo,
        .customInfoSize = m_customInfoSize,
        .makeTempCopyOfInput = static_cast<std::uint32_t>(m_makeTempCopyOfInput),
    };
    FlattenText(record.inputFile, m_input);
    FlattenText(record.outputFile, m_output);
    FlattenText(record.driverHint, m_driverHint);
    *NotNull(flat) = record;

    const auto* options = static_cast<const std::uint8_t*>(m_customInfo);
    customBytes.assign(options, options + m_customInfoSize);
}

}  // namespace zav::ornivex::printer
