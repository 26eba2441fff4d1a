// The far side of the session road. It prints the input that the block in the file after /b names, relays the job's
// events to the reply pipe, and exits with the conversion result; with 1 when the block or the pipe is not in order.
//
// Journal: `type N`, `pipe NAME`, `input PATH`, `timeouts INIT PAGE FILE`, `temp-copy N`, `options BYTES`, and the
// block's settings as `setting NAME VALUE`.
#include <windows.h>

#include <map>

#include "printer/exchange_file.h"
#include "printer/print_file.h"
#include "printer/product.h"
#include "printer/receivers.h"
#include "printer/settings.h"
#include "support/arguments.h"
#include "support/files.h"
#include "support/journal.h"
#include "support/text.h"

namespace {

using namespace standin;

constexpr int kExitBadHandOver = 1;
constexpr int kExitPrintError = -6;

namespace session_block {

constexpr NumberField kJobType{0};
constexpr TextField kReplyPipe{12, 260};
constexpr std::size_t kRequest = 532;
constexpr NumberField kRequestSize{kRequest};
constexpr TextField kInput{kRequest + 8, 260};
constexpr TextField kOutput{kRequest + 528, 260};
constexpr NumberField kTimeouts[] = {{kRequest + 1568}, {kRequest + 1572}, {kRequest + 1576}};
constexpr std::size_t kProductInfo = kRequest + 1580;
constexpr NumberField kPageFrom{kRequest + 8312};
constexpr NumberField kPageTo{kRequest + 8316};
constexpr NumberField kOptionsSize{kRequest + 8320};
constexpr NumberField kTempCopy{kRequest + 8328};
constexpr std::size_t kSettings = 8864;
constexpr std::size_t kWorkingSettings = kSettings + settings::kSize;
constexpr std::size_t kOptions = 64032;

}  // namespace session_block

// The job information, within which the offsets count, and the two messages that carry it.
namespace relayed {

constexpr std::size_t kInfoSize = 89664;
constexpr NumberField kInfoSizeField{0};
constexpr std::size_t kRecord = 4;
constexpr NumberField kHasSettings{27240};
constexpr std::size_t kWorkingSettings = 27244 + settings::kSize;
constexpr std::size_t kProductInfo = 82416;

// Eight bytes of code and job and then the job information make 89672, where the page number lies;
// the printer result follows, and the request ends at 89680. A reply has only the response before
// the information: 4 + 89664 = 89668.
constexpr std::size_t kRequestSize = 89680;
constexpr NumberField kCode{0};
constexpr NumberField kJob{4};
constexpr std::size_t kRequestInfo = 8;
constexpr NumberField kPage{89672};
constexpr NumberField kPrinterResult{89676};

constexpr std::size_t kReplySize = 89668;
constexpr NumberField kResponse{0};
constexpr std::size_t kReplyInfo = 4;

// The codes index kEvents, so both lists must keep the same order. OnEvent relies on it too: codes
// up to kUpdate carry a job record, the later ones do not. Within this namespace the enumerator
// kPageStart hides the event of the same name, hence the qualified one in the list.
enum Code { kInit, kUpdate, kStart, kPageStart, kEnd };
constexpr PrintEvent kEvents[] = {kPrintInit, kPrintUpdate, kPrintStart, standin::kPageStart, kPrintEnd};

}  // namespace relayed

// Filled by main before the window exists, since every relayed event draws the pipe name or the
// product information from it.
Block g_block;
UINT g_job = 0;
// Stays set once an exchange has failed, so that main reports the failure whatever PrintFile
// returns.
bool g_relayFailed = false;

Block ProductInfo() { return g_block.Part(session_block::kProductInfo, product_info::kSize); }

bool IsWellFormed() {
    using namespace session_block;
    // The length is tested first, so that the fields read after it lie inside the block. With ten
    // bytes of options the block must be exactly 64042 bytes long, and the request must give its
    // own size as 8864 - 532 = 8332.
    return g_block.bytes.size() >= kOptions && g_block.bytes.size() == kOptions + g_block.Get(kOptionsSize) &&
           g_block.Get(kRequestSize) == kSettings - kRequest;
}

void NoteBlock() {
    using namespace session_block;
    std::string lines = "type " + std::to_string(g_block.Get(kJobType)) + "\npipe " + Utf8(g_block.Get(kReplyPipe)) +
                        "\ninput " + Utf8(g_block.Get(kInput)) + "\ntimeouts";
    for (const NumberField timeout : kTimeouts) lines += ' ' + std::to_string(g_block.Get(timeout));
    // The options run to the end of the block, which IsWellFormed has already matched with their
    // size field.
    Record(ProgramName(), lines + "\ntemp-copy " + std::to_string(g_block.Get(kTempCopy)) + "\noptions " +
                              g_block.bytes.substr(kOptions) + '\n' +
                              settings::Describe(g_block.Part(kWorkingSettings, settings::kSize)));
}

int PrinterResultOf(int endCode) {
    // Translates the value of the end event for the reply pipe: -3 becomes -2, and a code that is
    // not in the table becomes -1.
    static const std::map<int, int> results{{0, 0}, {-3, -2}, {-5, -4}, {-20, -19}, {-21, -20}, {-49, -49}, {-50, -50}};
    return results.contains(endCode) ? results.at(endCode) : -1;
}

Block InfoOf(const Block& record) {
    Block info = Block::Zeroed(relayed::kInfoSize);
    info.Set(relayed::kInfoSizeField, relayed::kInfoSize);
    info.SetPart(relayed::kRecord, record);
    info.SetPart(relayed::kProductInfo, ProductInfo());
    return info;
}

Block RecordOf(const Block& info) {
    Block record = info.Part(relayed::kRecord, job_record::kSize);
    // When the flag is set, the working settings of the reply replace those inside the record;
    // otherwise the record keeps the settings it came back with.
    if (info.Get(relayed::kHasSettings))
        record.SetPart(job_record::kSettingsOffset, info.Part(relayed::kWorkingSettings, settings::kSize));
    return record;
}

/// Gives the answer for the printer. With a `record`, the event carries it and the reply replaces it.
LRESULT Relay(int code, int value, Block* record) {
    Block request = Block::Zeroed(relayed::kRequestSize);
    request.Set(relayed::kCode, code);
    request.Set(relayed::kJob, g_job);
    if (record) request.SetPart(relayed::kRequestInfo, InfoOf(*record));
    if (code == relayed::kPageStart) request.Set(relayed::kPage, value);
    if (code == relayed::kEnd) request.Set(relayed::kPrinterResult, PrinterResultOf(value));

    const auto reply = Transact(g_block.Get(session_block::kReplyPipe), request, relayed::kReplySize);
    const Block info = reply ? reply->Part(relayed::kReplyInfo, relayed::kInfoSize) : Block{};
    // An event with a record needs a reply whose information states the right size. One without a
    // record needs information that is zero throughout; a missing reply leaves an empty block,
    // which differs from that too. Past this test the reply therefore exists in both cases.
    if (record ? !reply || info.Get(relayed::kInfoSizeField) != relayed::kInfoSize
               : info.bytes != Block::Zeroed(relayed::kInfoSize).bytes) {
        g_relayFailed = true;
        return kRefusal;
    }
    if (record) *record = RecordOf(info);
    const auto response = static_cast<int>(reply->Get(relayed::kResponse));
    // Only -1 and -2 refuse; any other response lets the printer go on.
    return response == -1 ? kRefusal : response == -2 ? kSecondRefusal : 0;
}

LRESULT OnEvent(HWND window, int code, UINT job, int value) {
    // Start, page start and end are relayed without touching the exchange file, and only for the
    // job that the init event made known. Events of other jobs are answered with 0.
    if (code > relayed::kUpdate) return job == g_job ? Relay(code, value, nullptr) : 0;

    const ExchangeFile file = ExchangeFile::OfJob(job);
    std::optional<Block> record = file.Read();
    // A record of another process belongs to a job that was not printed here, so it is neither
    // relayed nor changed.
    if (!record || record->Get(job_record::kProcessId) != GetCurrentProcessId()) return 0;
    // The job must be noted before relaying, because Relay puts it into the request. The owner,
    // output and page range go into the record first as well, so that the other side receives them
    // and may still replace them in its reply.
    if (code == relayed::kInit) {
        g_job = job;
        record->Set(job_record::kOwner, HandleToULong(window));
        record->Set(job_record::kOutput, g_block.Get(session_block::kOutput));
        record->Set(job_record::kPageFrom, g_block.Get(session_block::kPageFrom));
        record->Set(job_record::kPageTo, g_block.Get(session_block::kPageTo));
    }
    const LRESULT answer = Relay(code, value, &*record);
    // The printer's answer counts only if the changed record reached the exchange file; a failed
    // write turns it into a refusal.
    return file.Write(*record) ? answer : kRefusal;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (int code = relayed::kInit; code <= relayed::kEnd; ++code) {
        if (message == MessageOf(relayed::kEvents[code]))
            return OnEvent(window, code, static_cast<UINT>(wParam), static_cast<int>(lParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CreateReceiver() {
    const std::wstring name = ProductInfo().Get(product_info::kCommunication);
    const WNDCLASSW description{.lpfnWndProc = WindowProc, .lpszClassName = name.c_str()};
    RegisterClassW(&description);
    CreateWindowW(name.c_str(), L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

int main() {
    g_block = {ReadWholeFile(SwitchValue(L"/b")).value_or("")};
    if (!IsWellFormed()) return kExitBadHandOver;
    NoteBlock();
    // The window has to exist before printing starts, since the job's events arrive as messages to
    // it. Its class name comes from the block, so this cannot run before the block has been
    // checked.
    CreateReceiver();
    const int result = PrintFile(g_block.Get(session_block::kInput), ProductInfo().Get(product_info::kPrinter),
                                 Renderer::kLibreOffice);
    // A failed relay takes precedence over the result of printing. Of the other results only the
    // conversion error is translated, to -6.
    if (g_relayFailed) return kExitBadHandOver;
    return result == kExitConversionError ? kExitPrintError : result;
}
