#pragma once

#include <optional>

#include "job_record.h"
#include "pdf_setting.h"

namespace zav::ornivex::printer {

/// A CPrintJobInfo as it travels between processes.
struct FlatPrintJobInfo {
    std::uint32_t size;  ///< sizeof(FlatPrintJobInfo)
    FlatBCastOption record;
    std::uint16_t padding;
    std::uint32_t hasSetting;  ///< 1 when `setting` is meaningful.
    FlatPDFSetting setting;
    std::uint32_t modified;
    ZAVPRODUCTINFO productInfo;
    wchar_t processName[260];
};

static_assert(sizeof(FlatPrintJobInfo) == 89664);
static_assert(offsetof(FlatPrintJobInfo, record) == 4);
static_assert(offsetof(FlatPrintJobInfo, hasSetting) == 27240);
static_assert(offsetof(FlatPrintJobInfo, setting) == 27244);
static_assert(offsetof(FlatPrintJobInfo, modified) == 82412);
static_assert(offsetof(FlatPrintJobInfo, productInfo) == 82416);
static_assert(offsetof(FlatPrintJobInfo, processName) == 89144);

/// What a listener sees of a print job, and may change before the printer goes on. One thread uses it at a time.
///
/// A null text changes nothing, and one that is too long is cut.
class ZAVPRN_API CPrintJobInfo {
public:
    /// A null `record` stands for one of zeros.
    CPrintJobInfo(const ZAVPRODUCTINFO* productInfo, const _t_BCastOption* record);
    explicit CPrintJobInfo(const FlatPrintJobInfo& flat);
    CPrintJobInfo(const CPrintJobInfo& other);
    CPrintJobInfo& operator=(const CPrintJobInfo& other);
    virtual ~CPrintJobInfo();

    /// The record with every change so far, those to the PDF settings included.
    const _t_BCastOption* GetBCastOption();
    /// 1 when anything was given a different value.
    int IsModified();

    /// The PDF settings of this job alone; they belong to this object.
    CPDFSetting* GetPDFSetting();

    const wchar_t* GetOutputFileName() const;
    void SetOutputFileName(const wchar_t* path);  ///< At most 259 characters; a longer one throws -35.
    const wchar_t* GetDigitalIDPassword() const;
    void SetDigitalIDPassword(const wchar_t* password);  ///< At most 32 characters.
    const wchar_t* GetBannerMessage() const;
    void SetBannerMessage(const wchar_t* message);  ///< At most 511 characters. Sets kJobHasBanner unless empty.
    DWORD GetFlags() const;
    void SetFlags(DWORD flags);
    long GetPageFrom() const;
    void SetPageFrom(long page);  ///< -1: from the start.
    long GetPageTo() const;
    void SetPageTo(long page);  ///< -1: to the end.

    /// The process that prints.
    DWORD GetPID() const;
    /// Its image name; empty when it has gone before the first call.
    const wchar_t* GetProcessName() const;
    /// The print spooler's number for the job.
    DWORD GetJobID() const;
    /// In inches, as the page is oriented.
    double GetPaperWidth() const;
    double GetPaperHeight() const;

    /// Both throw std::runtime_error for a wrong size field, and then change nothing.
    void Serialize(FlatPrintJobInfo& flat) const;
    void DeSerialize(const FlatPrintJobInfo& flat);

private:
    _t_BCastOption m_record{};
    std::optional<CPDFSetting> m_setting;
    bool m_modified = false;
    ZAVPRODUCTINFO m_productInfo{};
    mutable wchar_t m_processName[260]{};
};

}  // namespace zav::ornivex::printer
