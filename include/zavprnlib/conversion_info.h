#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export.h"
#include "product_info.h"

namespace zav::ornivex::printer {

#pragma pack(push, 4)
/// A CConversionInfo as it travels to another process. The bytes of the option record travel beside it.
struct FlatConversionInfo {
    std::uint32_t size;
    std::uint32_t reserved1;
    wchar_t inputFile[MAX_PATH];
    wchar_t outputFile[MAX_PATH];
    wchar_t driverHint[MAX_PATH];
    std::uint32_t initializationTimeout;
    std::uint32_t pageConversionTimeout;
    std::uint32_t fileConversionTimeout;
    ZAVPRODUCTINFO productInfo;
    std::uint32_t reserved2;
    std::int32_t pageFrom;
    std::int32_t pageTo;
    std::uint64_t customInfoSize;
    std::uint32_t makeTempCopyOfInput;
};
#pragma pack(pop)

static_assert(sizeof(FlatConversionInfo) == 8332);
static_assert(offsetof(FlatConversionInfo, inputFile) == 8);
static_assert(offsetof(FlatConversionInfo, outputFile) == 528);
static_assert(offsetof(FlatConversionInfo, driverHint) == 1048);
static_assert(offsetof(FlatConversionInfo, initializationTimeout) == 1568);
static_assert(offsetof(FlatConversionInfo, productInfo) == 1580);
static_assert(offsetof(FlatConversionInfo, pageFrom) == 8312);
static_assert(offsetof(FlatConversionInfo, customInfoSize) == 8320);
static_assert(offsetof(FlatConversionInfo, makeTempCopyOfInput) == 8328);

/// One conversion request. Time-outs are in milliseconds, 0 for no limit; pages count from 0, -1 for an open end.
class ZAVPRN_API CConversionInfo {
public:
    CConversionInfo(const wchar_t* input, const wchar_t* output, const wchar_t* driverHint, DWORD initializationTimeout,
                    DWORD pageConversionTimeout, DWORD fileConversionTimeout, const ZAVPRODUCTINFO* productInfo,
                    long pageFrom, long pageTo);
    CConversionInfo(const CConversionInfo& other);
    CConversionInfo& operator=(const CConversionInfo& other);
    virtual ~CConversionInfo();

    /// A text that was given as null is returned as null.
    const wchar_t* GetInputFile() const;
    void SetInputFile(const wchar_t* input);
    const wchar_t* GetOutputFile() const;
    void SetOutputFile(const wchar_t* output);
    /// What a route hands to the printer with the job: the path of a side file, or a directive.
    const wchar_t* GetDriverHint() const;
    void SetDriverHint(const wchar_t* driverHint);

    DWORD GetInitializationTimeout() const;
    DWORD GetPageConversionTimeout() const;
    DWORD GetFileConversionTimeout() const;
    void SetFileConversionTimeout(DWORD ms);

    const ZAVPRODUCTINFO* GetProductInfo() const;

    long GetPageFrom() const;
    void SetPageFrom(long page);
    long GetPageTo() const;
    void SetPageTo(long page);

    /// Attaches a route's option record. It is not copied, and must outlive the request's use.
    void SetCustomInfo(void* record, std::uint64_t size);
    void* GetCustomInfo() const;
    std::uint64_t GetCustomInfoSize() const;

    int GetMakeTempCopyOfInput() const;
    void SetMakeTempCopyOfInput(int on);

    /// Throws prnInvalidParameter when a text does not fit its field.
    void Flatten(FlatConversionInfo* flat, std::vector<std::uint8_t>& customBytes) const;

private:
    std::optional<std::wstring> m_input;
    std::optional<std::wstring> m_output;
    std::optional<std::wstring> m_driverHint;
    DWORD m_initializationTimeout;
    DWORD m_pageConversionTimeout;
    DWORD m_fileConversionTimeout;
    ZAVPRODUCTINFO m_productInfo;
    long m_pageFrom;
    long m_pageTo;
    void* m_customInfo = nullptr;
    std::uint64_t m_customInfoSize = 0;
    int m_makeTempCopyOfInput = 1;
};

}  // namespace zav::ornivex::printer
