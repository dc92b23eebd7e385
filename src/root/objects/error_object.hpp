#pragma once

#include "platform/automation/object.hpp"
#include "platform/base/mutex.hpp"

namespace talvoren {

/// What clients find in `Kod`. They may report any other number themselves.
enum class ErrorCode : std::int32_t {
    none = 0,
    nameChanged = 1,
    transferFailed = 101, ///< A point-of-sale transfer.
    creationFailed = 102,
    invalidAccount = 199, ///< A ledger account that the chart does not have.
    noActiveWindow = 103,
    invalidObject = 104,
    fieldNotFound = 201,
    codeEmpty = 202,
    valueNotAllowed = 203,
    valueOutOfRange = 204,
    wrongUse = 205,
    tooMany = 206,
    noRight = 301,
    unknownUser = 306,
    wrongPassword = 307,
    notDefined = 401,
    alreadyExists = 402,
    operationFailed = 405,
    statementFailed = 500,
    keyMissing = 501,
    insertFailed = 502,
    updateFailed = 503,
    deleteFailed = 504,
    notImplemented = 601,
    ruleBroken = 700,
    // 701 to 703 are of a print library; a cheque slip's save gives 702, 703 and 705 for its failing queries too.
    libraryNotLoaded = 701,
    entryPointMissing = 702,
    printingFailed = 703,
    runFailed = 703, ///< A requirements run, a visit plan, the cell movements of a document.
    notSupported = 704,
    numbersUnread = 705,
    reportWizardFailed = 800,
    reportFailed = 801,
};

inline constexpr std::string_view notImplementedMessage = "Method not implemented";
inline constexpr std::string_view notImplementedDetail = "Bu yöntem bu nesne için çalıştırılamaz.";

/// The message of ErrorCode::noRight for an operation: "Stok Hareket Kontrol işlemi".
std::string noRightText(std::string_view operation = "Bu işlem");

/// What a client is told of an error: "Hata Kodu : 402", the detail, an empty line and the message.
std::string errorDescription(ErrorCode Kod, std::string_view Hata, std::string_view Detay);

/// What HataVer raises. One without a report has a text alone.
class ETalvorenX : public ReportedError {
public:
    using ReportedError::ReportedError;
    explicit ETalvorenX(const std::string& text) : ReportedError{{}, text} {}
};

/// What HataVer raises, once an error object holds it.
class EReportedError final : public ETalvorenX {
public:
    using ETalvorenX::ETalvorenX;
};

/// The code for a failure that no HataVer reported: one that a value was out of range, of the wrong kind, that a
/// statement failed, or else that a rule refused.
ErrorCode codeOf(const std::exception& failure);

/// The last error of any object of a kernel, which sessions on several threads report to.
class TKavrinHata : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    ErrorCode Kod() const { return last().code; }
    std::string Hata() const { return last().message; }
    std::string Detay() const { return last().detail; }

    /// Records the error and raises it.
    [[noreturn]] void HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay);
    void record(ErrorCode Kod, std::string_view Hata, std::string_view Detay);

private:
    struct Report {
        ErrorCode code = ErrorCode::none;
        std::string message;
        std::string detail;
    };

    Report last() const;

    mutable Mutex mutex_;
    Report last_ GUARDED_BY(mutex_);
};

/// Raises unless Alt <= Index <= Ust.
void IndexAraligiKontrol(int Index, int Alt, int Ust);

} // namespace talvoren
