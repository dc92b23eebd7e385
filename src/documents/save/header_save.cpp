#include "documents/save/header_save.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/numbering/last_numbers.hpp"
#include "documents/storage/header_rows.hpp"
#include "documents/storage/movement_query.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr int noTypeMessage = 1994;
constexpr int headerMissingMessage = 3199;
constexpr int noLongerPendingMessage = 3200;

constexpr ModuleProgram salesDispatchProgram{invoiceModule, 3};
constexpr ModuleProgram purchaseDispatchProgram{invoiceModule, 4};

// C_YEDEK6 of a header that is no warehouse document.
constexpr char abroad = 'E';
constexpr char atHome = 'X';
/// The TIPI of an order or request that waits for its approval.
constexpr TFaturaTipi awaitingApproval = ft_Muhtelif;

bool mayChange(TGnlFat& document, const TGnlUst& header) {
    if (DepoBelgesiMi(header.Tip) && document.has(DocumentOption::madeFromOrder)) return true;
    const auto operation = document.KayitliBelgeMi(header) ? RightOperation::update : RightOperation::insert;
    ModuleProgram program{};
    if (header.Tip == DocumentKind::partBilledSalesDispatch) program = salesDispatchProgram;
    if (header.Tip == DocumentKind::partBilledPurchaseDispatch) program = purchaseDispatchProgram;
    return IslemYetkisiVeTarihDenetle(operation, header.TARIH, &document.HataForm, program);
}

/// Has the engine's query for as long as it lives.
class HeaderWriter {
public:
    HeaderWriter(TGnlFat& document, TGnlUst& header, HeaderRow row)
        : document_{document},
          header_{header},
          query_{document.Query},
          isNew_{row == HeaderRow::added},
          afterInsert_{query_.AfterInsertOpr, aiNone},
          afterUpdate_{query_.AfterUpdateOpr, auNone} {
        query_.SetWorkplaceSystem(true);
        if (isNew_) SetSqlDetailLog(query_, true);
    }

    ~HeaderWriter() {
        query_.CloseIfActive();
        query_.TableName.clear();
        query_.MasterFields.clear();
        query_.SetWorkplaceSystem(false);
        query_.SetLogIfEnabled(true);
    }

    void write(TFaturaDocNumber* controller) {
        if (isNew_) {
            takeNumber(controller);
            openNewRow();
        } else {
            openStoredRow();
            requireStillPending();
        }
        writeFields();
        post(isNew_);
        recordLastNumber();
        if (document_.YonParametresiAcikMi()) writeExtraTexts();
    }

private:
    DocumentKind kind() const { return header_.Tip; }

    /// It belongs to its issuing half by their common number, and is none of the receipt slips' series.
    bool isReceivingHalf() const {
        return document_.kind() == DocumentKind::transfer && kind() == DocumentKind::receiptSlip;
    }

    void takeNumber(TFaturaDocNumber* controller) {
        if (!controller) throw Exception{"Invalid Doc number controller object references for GetUniqueNumber"};
        if (isReceivingHalf()) return;
        controller->SetDocumentInfo(header_);
        const ShortText<15> number = controller->GetUniqueNumber();
        if (number != header_.FATIRS_NO) document_.Ust.FATIRS_NO = header_.FATIRS_NO = number;
    }

    bool open(const std::string& table, std::vector<std::string> keys, const SqlText& statement) {
        query_.TableName = table;
        query_.MasterFields = std::move(keys);
        return reportingFailure(document_.HataForm, query_, [&] { return query_.OpenSQL(statement); });
    }

    void openNewRow() {
        std::vector<std::string> keys{"FtIrSip", "FatIrs_No"};
        if (isNumberedBySupplier(kind())) keys.emplace_back("Cari_Kodu");
        const auto table = headerTable(kind());
        open(table.str(), std::move(keys),
             sql("Select * From {}\r\nWhere {} And FatIrs_No = {}\r\nAnd {}{}\r\nAnd Cari_Kodu = {}", table,
                 numberedKindCondition(kind()), header_.FATIRS_NO, query_.KapsamKosulu(),
                 numberedSpareCondition(header_.Yedek), header_.CARI_KODU));
        query_.InsertRecord();
        if (!DepoBelgesiMi(kind())) query_["C_Yedek6"] = isExport(header_.TIPI) ? abroad : atHome;
    }

    void openStoredRow() {
        const auto table = headerTable(kind());
        auto statement = sql("Select * From {}\r\nWhere FtIrSip = {}\r\nAnd FatIrs_No = {}\r\n{}{}", table,
                             codeOf(kind()), header_.FATIRS_NO, "And " + accountIs("Cari_Kodu", header_.CARI_KODU),
                             numberedSpareCondition(header_.Yedek));
        if (isTransfer(document_.kind()))
            statement.addLine(sql("And (Yedek <> {} Or Yedek Is Null)", spareLetter::slip));
        statement.addLine(sql("And Sube_Kodu = {}\r\n{}", header_.Sube_Kodu, SqlWorkplaceMarker()));

        // Another branch's document, or a slip, can have the same number and account.
        if (open(table.str(), {"FtIrSip", "FatIrs_No", "Cari_Kodu", "Sube_Kodu", "Yedek"}, statement)) return;
        document_.HataForm.addError(documentMessage(headerMissingMessage));
        throw EAbort{};
    }

    /// Another session may have put it into effect since it was loaded.
    void requireStillPending() {
        if (document_.kind() == DocumentKind::transfer || document_.has(DocumentOption::convertingDispatchNote) ||
            document_.Ust.Update_Kodu != pendingUpdateCode)
            return;
        constexpr char heldForRisk = 'X';
        const char stored = query_["Update_Kodu"].AsChar('Z');
        if (stored == pendingUpdateCode) return;
        if (faturaSwitch("RISKLISIPARISBASIM") && (!SiparisMi(kind()) || stored == heldForRisk)) return;

        document_.HataForm.addError(documentMessage(noLongerPendingMessage));
        document_.work.statusCode = noLongerPendingStatus;
        throw EAbort{};
    }

    void writeFields() {
        const int storedTipi = query_["TIPI"].AsInteger();
        UstBilgileriniYaz(query_, header_, isNew_ ? PaymentDate::fromDays : PaymentDate::stored, document_.Kalemler);

        if (isOrderOrOffer(kind()) && document_.BildirimEngelliMi()) {
            query_["C_Yedek6"] = header_.TIPI == ft_YurtDisi ? abroad : atHome;
            query_["TIPI"] = awaitingApproval;
        } else if (storedTipi != 0 && isOrderOrOffer(kind()) && !document_.YeniBelgeMi() &&
                   faturaSwitch("ONAYSIZBELGEDEGISMESIN")) {
            query_["TIPI"] = storedTipi;
        }
    }

    /// A new row goes to the session's branch, unless the query's default values name another.
    void post(bool newRow) {
        const ScopedValue defaults{query_.DefaultValues, query_.DefaultValues};
        if (newRow && writesUnderOwnBranch(document_))
            query_.SetDefaultValue("Sube_Kodu", std::to_string(header_.Sube_Kodu));
        else if (query_.DefaultValues.empty() && document_.Sube != session().GetSubeKodu())
            query_.SetDefaultValue("Sube_Kodu", std::to_string(document_.Sube));
        try {
            query_.Post();
        } catch (const EKavDataBaseError& error) {
            RaiseWarning(error.cause());
        }
    }

    void recordLastNumber() {
        const bool renumbered = document_.YeniBelgeMi() && !document_.work.alternativeNumber.empty();
        if (!(isNew_ || renumbered) || document_.work.keepLastNumber || isReceivingHalf()) return;

        const auto number = EtkinBelgeNo(document_, header_.FATIRS_NO);
        SonBelgeNoKaydetAyriBaglanti({FirstCharOf(number, ' '), document_.Prm.FATURADA_SERI_VARMI.on()}, kind(),
                                     number);
        if (document_.Prm.AMBNO_TAKIBI.on() && (isDispatchNote(kind()) || isTransfer(kind())))
            SonBelgeNoKaydetAyriBaglanti({.letter = '0'}, DocumentKind::receiptSlip, paddedNumber(header_.AMBAR_KBLNO));
    }

    void writeExtraTexts() {
        const ScopedValue defaults{query_.DefaultValues, query_.DefaultValues};
        if (query_.DefaultValues.empty()) query_.SetDefaultValue("Sube_Kodu", std::to_string(branchOfRow()));
        const bool found =
            open("TblFatuEk", {"FKOD", "FATIRSNO", "CKOD", "SUBE_KODU"},
                 sql("Select * From TblFatuEK\r\nWhere FKod = {}\r\nAnd FatIrsNo = {}\r\n{}\r\nAnd {}", codeOf(kind()),
                     header_.FATIRS_NO, "And " + accountIs("CKod", header_.CARI_KODU), query_.KapsamKosulu()));
        if (!found) query_.InsertRecord();
        FatuEkYaz(query_, document_.FatuEk, header_);
        post(!found);
    }

    int branchOfRow() const { return !isNew_ || writesUnderOwnBranch(document_) ? header_.Sube_Kodu : document_.Sube; }

    TGnlFat& document_;
    TGnlUst& header_;
    TXQuery& query_;
    const bool isNew_;
    const ScopedValue<TAfterInsertOpr> afterInsert_;
    const ScopedValue<TAfterUpdateOpr> afterUpdate_;
};

} // namespace

bool writesUnderOwnBranch(const TGnlFat& document) {
    return document.has(DocumentOption::automated) && isOrderOfAllBranches(document.Ust) && company().MerkezSubeMi;
}

bool UstBilgiYaz(TGnlFat& document, TGnlUst& header, TFaturaDocNumber* controller, HeaderRow row, bool ownTransaction) {
    if (!document.YeniBelgeMi() && (!mayChange(document, header) || document.YedekXBelgesiMi())) return false;
    if (isTradeDocument(header.Tip) && header.TIPI == ft_Bos)
        return document.HataForm.SorguHatasiEkle(false, document.Query, {}, documentMessage(noTypeMessage));

    auto transaction = ownTransaction ? IslemBaslat(document.Query) : Transaction{{}, false};
    if (ownTransaction && !transaction.active()) return false;
    try {
        HeaderWriter{document, header, row}.write(controller);
    } catch (const Exception& error) {
        document.HataForm.addError(error.what());
        return false;
    }
    transaction.leaveOpen();
    return true;
}

} // namespace talvoren
