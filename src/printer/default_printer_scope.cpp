#include "printer/default_printer_scope.h"

#include <zavprnlib/printer_util.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "core/registry.h"
#include "core/text.h"
#include "system/folders.h"
#include "system/named_objects.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kLockName = L"Global\\ZUZ7-DefaultPrinterLoan-";
constexpr const wchar_t* kLoanValue = L"DefaultPrinterLoan";
constexpr DWORD kLockWaitMs = 60'000;

// A process that holds a part of the loan. Its start time tells it from a later process with the same id.
struct Borrower {
    DWORD processId;
    DWORD reserved;
    FILETIME started;

    bool operator==(const Borrower& other) const {
        return processId == other.processId && CompareFileTime(&started, &other.started) == 0;
    }
};
static_assert(sizeof(Borrower) == 16);

// How the loan is stored: this head, then a Borrower for each scope that is open.
struct LoanHead {
    wchar_t toRestore[MAX_PATH];
    wchar_t lent[MAX_PATH];
};
static_assert(sizeof(LoanHead) == 1040);

Borrower ThisProcess() {
    static const Borrower self{GetCurrentProcessId(), 0, GetProcessStartTime(GetCurrentProcess()).value_or(FILETIME{})};
    return self;
}

std::wstring CurrentDefaultPrinter() {
    wchar_t name[MAX_PATH];
    DWORD size = MAX_PATH;
    CPrinterUtil::GetMyDefaultPrinter(name, &size);
    return name;
}

// The loan as every process of the user sees it. It lies in the registry, so that it outlives a borrower that is
// killed, and changes only under the lock.
struct Loan {
    std::wstring toRestore;
    std::wstring lent;
    std::vector<Borrower> borrowers;

    static Loan Read() {
        const std::wstring key = MakeProductKeyPath();
        DWORD size = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), kLoanValue, RRF_RT_REG_BINARY, nullptr, nullptr, &size) !=
                ERROR_SUCCESS ||
            size < sizeof(LoanHead))
            return {};
        std::vector<BYTE> bytes(size);
        if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), kLoanValue, RRF_RT_REG_BINARY, nullptr, bytes.data(), &size) !=
            ERROR_SUCCESS)
            return {};
        LoanHead head;
        std::memcpy(&head, bytes.data(), sizeof head);
        TerminateText(head.toRestore, head.lent);
        Loan loan{head.toRestore, head.lent, std::vector<Borrower>((size - sizeof head) / sizeof(Borrower))};
        std::memcpy(loan.borrowers.data(), bytes.data() + sizeof head, loan.borrowers.size() * sizeof(Borrower));
        return loan;
    }

    // One value, written at once, so that a borrower killed on the way leaves the old loan or the new.
    bool Write() const {
        const std::wstring key = MakeProductKeyPath();
        if (borrowers.empty() && toRestore.empty()) {
            const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), kLoanValue);
            return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
        }
        LoanHead head{};
        CopyText(head.toRestore, toRestore);
        CopyText(head.lent, lent);
        std::vector<BYTE> bytes(sizeof head + borrowers.size() * sizeof(Borrower));
        std::memcpy(bytes.data(), &head, sizeof head);
        std::memcpy(bytes.data() + sizeof head, borrowers.data(), borrowers.size() * sizeof(Borrower));
        return WriteRegistryBinary(HKEY_CURRENT_USER, key.c_str(), kLoanValue, bytes.data(),
                                   static_cast<DWORD>(bytes.size()), true);
    }

    void DropEnded() {
        std::erase_if(borrowers,
                      [](const Borrower& borrower) { return !MayStillRun(borrower.processId, borrower.started); });
    }
};

// Held while a scope reads and changes the loan. Its name is the user's, as the default printer is.
class LoanLock {
public:
    LoanLock() : m_mutex{(kLockName + CurrentUserSidText()).c_str(), true, false}, m_lock{m_mutex, kLockWaitMs} {
        Require(m_lock.IsHeld(), prnUnknownError);
    }

private:
    CNamedMutex m_mutex;
    CMutexLock m_lock;
};

}  // namespace

bool IsDefaultPrinter(const std::wstring& printerName) noexcept {
    return ValueOr(false, [&] { return CurrentDefaultPrinter() == printerName; });
}

DefaultPrinterScope::DefaultPrinterScope(const std::wstring& printerName) {
    const LoanLock lock;
    const Loan before = Loan::Read();
    Loan loan = before;
    loan.DropEnded();

    const std::wstring current = CurrentDefaultPrinter();
    const bool lending = current != printerName;
    if (lending) {
        // Also when others borrow already: someone chose this printer meanwhile, and is to get it back.
        loan.toRestore = current;
    } else if (loan.borrowers.empty() && loan.lent != printerName) {
        // The user's own choice; unless a borrower was killed, and left its loan for this one to give back.
        loan.toRestore.clear();
    }
    loan.lent = printerName;
    loan.borrowers.push_back(ThisProcess());
    Require(loan.Write(), prnUnknownError);

    if (!lending) return;
    try {
        CPrinterUtil::SetMyDefaultPrinter(printerName.c_str());
    } catch (...) {
        before.Write();
        throw;
    }
}

DefaultPrinterScope::~DefaultPrinterScope() {
    Attempt([] {
        const LoanLock lock;
        Loan loan = Loan::Read();
        if (const auto own = std::ranges::find(loan.borrowers, ThisProcess()); own != loan.borrowers.end())
            loan.borrowers.erase(own);
        loan.DropEnded();
        if (!loan.borrowers.empty()) return loan.Write();

        // A printer that was chosen meanwhile stays.
        if (!loan.toRestore.empty() && CurrentDefaultPrinter() == loan.lent) SetDefaultPrinterW(loan.toRestore.c_str());
        return Loan{}.Write();
    });
}

}  // namespace zav::ornivex::printer
