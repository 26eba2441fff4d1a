// Converts one document to PDF with a plain CPrintJob, and shows the pages as they print.
#include <zavprnlib/zavprnlib.h>

#include <cstdio>

using namespace zav::ornivex::printer;

namespace {

class Progress : public IPrinterEventListener {
public:
    prnMonitorResponse OnPrinterInit(unsigned long, CPrintJobInfo*) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterUpdate(unsigned long, CPrintJobInfo*) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterStart(unsigned long) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterEnd(unsigned long, prnPrinterResult) override { return prnMonitorContinue; }

    prnMonitorResponse OnPageStart(unsigned long, long page) override {
        std::printf("page %ld\n", page);
        std::fflush(stdout);
        return prnMonitorContinue;
    }
};

int Convert(const wchar_t* input, const wchar_t* output) {
    CPrinter printer;
    if (printer.GetProductInfo()->signature != PRODUCTINFO_SIGNATURE) {
        std::fprintf(stderr, "%ls\n", MapResultValue(prnNotSetUp));
        return 1;
    }

    Progress progress;
    CPrintJob job{printer.GetProductInfo()};
    job.SetEventListener(&progress);
    try {
        job.PrintOut(input, output);
    } catch (const CPrintException& error) {
        std::fprintf(stderr, "%ls (%d)\n", error.GetMessageW(), error.GetErrorCode());
        if (error.GetErrorCode() != prnConversionFailed) return 1;
        std::fprintf(stderr, "  conversion: %ls (%d)\n", job.GetConversionResultMessage(), job.GetConversionResult());
        std::fprintf(stderr, "  printer: %ls (%d)\n", job.GetPrinterResultMessage(), job.GetPrinterResult());
        return 1;
    }
    std::printf("%ls\n", job.GetConversionResultMessage());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: convert INPUT OUTPUT.pdf\n");
        return 2;
    }
    // PrintOut converts on a worker thread of its own, so this thread needs no COM.
    return Convert(argv[1], argv[2]);
}
