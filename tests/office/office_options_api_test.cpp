// The option records travel as bytes, so each accessor is checked against its place in the record.
#include "support/jobs.h"
#include "support/record_bytes.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

// Compares whole records instead of single fields: the expected bytes are those of an untouched
// job with one value written at one offset. A setter that also changes a neighbouring field, or
// writes at another place, therefore fails.
template <class Job>
class OptionCheck {
public:
    OptionCheck(std::size_t size, prnPrintJobType type) {
        EXPECT_EQ(m_fresh.GetCustomInfoSize(), size);
        EXPECT_EQ(m_fresh.GetTypeOfConverter(L"any.txt"), type);
    }

    /// The field at `offset` begins as `initial`; the setter changes it alone, also for a copy, and not for `rejected`.
    template <class Value>
    void Field(std::size_t offset, int initial, void (Job::*set)(Value),
               std::type_identity_t<Value> (Job::*get)() const = nullptr, std::initializer_list<int> accepted = {7},
               std::initializer_list<int> rejected = {}) {
        SCOPED_TRACE(Message{} << "offset " << offset << " of " << m_fresh.GetCustomInfoSize());
        // Works on a copy, because m_fresh is the baseline of every later comparison and must stay
        // as constructed.
        Job job{m_fresh};
        // Writing the expected initial value into the fresh record must change nothing. If the
        // default were another number, the patched bytes would differ here. The cast gives the
        // value the setter's own parameter type.
        EXPECT_EQ(RecordOf(job), FreshRecordWith(offset, static_cast<Value>(initial)));
        // The accepted values go into the same job one after another, so each has to replace the
        // one before it.
        for (const int number : accepted) {
            const auto value = static_cast<Value>(number);
            (job.*set)(value);
            // Tried after an accepted value is in place, so that the comparison below also proves
            // that a refused call leaves it alone. For {0, 1} and {-1, 2}: 0 is set, -1 and 2
            // throw, the record must still hold 0, and then the same is done with 1.
            for (const int bad : rejected)
                EXPECT_EQ(ThrownCode([&] { (job.*set)(static_cast<Value>(bad)); }), prnInvalidParameter) << bad;
            Job copy{job};
            EXPECT_EQ(RecordOf(copy), FreshRecordWith(offset, value));
            // A null getter skips this check; the record bytes are then the only evidence of the
            // value.
            EXPECT_TRUE(!get || (copy.*get)() == value);
        }
    }

private:
    static std::string RecordOf(Job& job) {
        // The length is passed explicitly because the record holds zero bytes, at which a plain C
        // string would end.
        return {static_cast<const char*>(job.GetCustomInfo()), job.GetCustomInfoSize()};
    }

    // Value must be the field's own type, since it decides which bytes are put into the copy of
    // the fresh record.
    template <class Value>
    std::string FreshRecordWith(std::size_t offset, Value value) {
        std::string bytes = RecordOf(m_fresh);
        PutAt(bytes, offset, value);
        return bytes;
    }

    Job m_fresh{Product()};
};

// Both macros refer to a type called Job at the place of use, so each test declares that alias, or
// has it as a template parameter, before its first check.
#define BOTH(Name) &Job::Set_##Name, &Job::Get_##Name
#define SETTER(Name) &Job::Set_##Name, nullptr

// Holds the fields that lie at the same offsets in the plain and the Ex record. They begin at 128,
// behind a password of 63 characters and a terminator: 64 times 2 bytes.
template <class Job>
void CheckExcel(OptionCheck<Job>& check) {
    check.Field(128, 0, BOTH(PrintAllSheets));
    // The default -1 is itself refused by the setter, so once a value is set there is no way back
    // to it through this call. The same goes for the paper size and the margins.
    check.Field(132, -1, SETTER(PaperOrientation), {0, 1}, {-1, 2});
    check.Field(136, -1, SETTER(PaperSize), {0, 41}, {-1, 42});
    check.Field(144, -1, SETTER(MarginLeft), {0}, {-1});
    check.Field(152, -1, SETTER(MarginTop), {0}, {-1});
    check.Field(160, -1, SETTER(MarginRight), {0}, {-1});
    check.Field(168, -1, SETTER(MarginBottom), {0}, {-1});
    check.Field(176, -1, SETTER(FitToPagesTall));
    check.Field(180, -1, SETTER(FitToPagesWide));
    // 10 and 400 are the ends of the positive range, with 9 and 401 just outside. Negative numbers
    // such as -5 are accepted, but 0 is not.
    check.Field(184, -1, SETTER(Zoom), {-5, 10, 400}, {0, 9, 401});
    check.Field(188, 0, BOTH(ReadOnly));
    check.Field(192, 0, BOTH(EnableAutoMacros));

    Job job{Product()};
    job.Set_DocumentPassword(std::wstring(70, L'x').c_str());
    // The text is read from the very start of the record. Of 70 characters 63 remain, so a longer
    // password is cut silently, while a null pointer throws.
    EXPECT_EQ(static_cast<const wchar_t*>(job.GetCustomInfo()), std::wstring(63, L'x'));
    EXPECT_EQ(ThrownCode([&] { job.Set_DocumentPassword(nullptr); }), prnInvalidParameter);
}

TEST(OfficeOptions, OfExcel) {
    {
        using Job = CExcelPrintJob;
        OptionCheck<Job> check{208, prnJobExcel};
        CheckExcel(check);
        check.Field(196, 0, BOTH(InteractiveUserSession));
        check.Field(200, 0, BOTH(HighQualityModeForGraphics));
    }
    using Job = CExcelPrintJobEx;
    // The Ex record adds 24 bytes to the 208 of the plain one: six fields of four bytes, at 208 to
    // 228, checked after the shared ones.
    OptionCheck<Job> check{232, prnJobExcelEx};
    CheckExcel(check);
    check.Field(208, 0, BOTH(NativeOfficePDF));
    check.Field(212, 0, BOTH(IncludeDocProps));
    check.Field(216, 0, BOTH(IgnorePrintAreas));
    check.Field(220, 0, BOTH(OptimizeForScreen));
    check.Field(224, 1, BOTH(ConvertHyperlinks));
    check.Field(228, 120'000, BOTH(ExcelTimeout), {0}, {-1});
}

// The two records differ in two places here: the default queue wait is 120'000 in the plain job
// and -1 in the Ex job, and the macro switch lies at 28 or, behind the Ex fields, at 72.
template <class Job>
void CheckPowerPoint(OptionCheck<Job>& check, int queueWait, std::size_t macrosOffset) {
    check.Field(0, 0, BOTH(PrintColorType), {0, 2}, {-1, 3});
    // The Ex job begins with -1 although its setter refuses that number, so it can only be a
    // starting value.
    check.Field(4, queueWait, BOTH(QueueWaitTimeout), {0}, {-1});
    check.Field(12, 0, BOTH(FrameSlides));
    check.Field(16, 0, BOTH(HandoutOrder));
    check.Field(20, 0, BOTH(OutputType));
    check.Field(32, 1, BOTH(EnableConversionRequestQueueing));
    check.Field(macrosOffset, 0, BOTH(EnableMacros));
}

TEST(OfficeOptions, OfPowerPoint) {
    {
        using Job = CPowerPointPrintJob;
        OptionCheck<Job> check{40, prnJobPowerPoint};
        CheckPowerPoint(check, 120'000, 28);
        check.Field(8, 0, BOTH(FitToPage));
        check.Field(24, 0, BOTH(InteractiveUserSession));
        check.Field(36, 0, BOTH(HighQualityModeForGraphics));
    }
    using Job = CPowerPointPrintJobEx;
    OptionCheck<Job> check{76, prnJobPowerPointEx};
    CheckPowerPoint(check, -1, 72);
    check.Field(40, 0, BOTH(NativeOfficePDF));
    check.Field(44, 0, BOTH(IncludeDocProps));
    check.Field(48, 1, BOTH(NativeOfficeDocStructureTags));
    check.Field(52, 1, BOTH(BitmapNonEmbeddableFonts));
    check.Field(56, 0, BOTH(NativeOfficeStandardPDFA));
    check.Field(60, 0, BOTH(OptimizeForScreen));
    check.Field(64, 1, BOTH(ConvertHyperlinks));
    check.Field(68, 120'000, BOTH(PowerPointTimeout), {0}, {-1});
}

TEST(OfficeOptions, OfPublisher) {
    {
        using Job = CPublisherPrintJob;
        OptionCheck<Job> check{12, prnJobPublisher};
        check.Field(0, 0, BOTH(PrintGraphics));
        check.Field(4, 0, BOTH(InteractiveUserSession));
        check.Field(8, 0, BOTH(EnableMacros));
    }
    using Job = CPublisherPrintJobEx;
    // The Ex fields follow the 12 bytes of the plain record. The macro switch is found at 40 here,
    // not at 8.
    OptionCheck<Job> check{44, prnJobPublisherEx};
    check.Field(12, 0, BOTH(NativeOfficePDF));
    check.Field(16, 0, BOTH(IncludeDocProps));
    check.Field(20, 1, BOTH(NativeOfficeDocStructureTags));
    check.Field(24, 1, BOTH(BitmapNonEmbeddableFonts));
    check.Field(28, 0, BOTH(NativeOfficeStandardPDFA));
    check.Field(32, 1, BOTH(ConvertHyperlinks));
    check.Field(36, 120'000, BOTH(PublisherTimeout), {0}, {-1});
    check.Field(40, 0, BOTH(EnableMacros));
}

// The macro switch and the copy switch stay next to each other, four bytes apart, but move
// together from 24 in the plain record to 48 in the Ex one.
template <class Job>
void CheckVisio(OptionCheck<Job>& check, std::size_t macrosOffset) {
    check.Field(0, -1, SETTER(PaperOrientation), {0, 1}, {-1, 2});
    check.Field(4, -1, SETTER(PaperSize), {0, 11}, {-1, 12});
    // 1 is the smallest scale accepted; unlike the paper settings above, this one refuses 0.
    check.Field(16, -1, SETTER(PrintScale), {1}, {-1, 0});
    check.Field(macrosOffset, 0, BOTH(EnableMacros));
    check.Field(macrosOffset + 4, 0, BOTH(OpenDocumentCopy));
}

TEST(OfficeOptions, OfVisio) {
    {
        using Job = CVisioPrintJob;
        OptionCheck<Job> check{32, prnJobVisio};
        CheckVisio(check, 24);
        check.Field(20, 0, BOTH(InteractiveUserSession));
    }
    using Job = CVisioPrintJobEx;
    // This record is not the plain one with fields added at the end: offset 20 holds
    // InteractiveUserSession there and NativeOfficePDF here. Code that reads the bytes must
    // therefore know which of the two job types they came from.
    OptionCheck<Job> check{56, prnJobVisioEx};
    CheckVisio(check, 48);
    check.Field(20, 0, BOTH(NativeOfficePDF));
    check.Field(24, 0, BOTH(NativeOfficeStandardPDFA));
    check.Field(28, 1, BOTH(NativeOfficeDocStructureTags));
    check.Field(32, 0, BOTH(IncludeDocProps));
    check.Field(36, 0, BOTH(OptimizeForScreen));
    check.Field(40, 1, BOTH(ConvertHyperlinks));
    check.Field(44, 120'000, BOTH(VisioTimeout), {0}, {-1});
}

TEST(OfficeOptions, OfOutlook) {
    using Job = COutlookPrintJob;
    OptionCheck<Job> check{12, prnJobOutlook};
    // The default equals that of the plain PowerPoint job, and -1 is refused in the same way.
    check.Field(0, 120'000, BOTH(QueueWaitTimeout), {0}, {-1});
    check.Field(4, 0, BOTH(ConvertAttachments));
    check.Field(8, 0, BOTH(AttachAttachments));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
