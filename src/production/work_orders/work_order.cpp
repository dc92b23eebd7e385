/*
 * Creates and deletes work orders in ISEMRI, together with their rows in ISEMRIEK and ISEMRIREC. A
 * save runs the checks first, then writes the order, its extra row and its recipe copy inside one
 * transaction, and at last resets the scratch record but for the number. A deletion loads the
 * stored order into that same record, may ask the user, and then removes recipe copy and order in
 * one transaction. The steps share Alanlar, so it has to hold the order's fields before they run.
 * The writer holds the row being posted or deleted, while lookups during this work go through the
 * reader and leave that row alone.
 */
#include "production/work_orders/work_order.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/work_orders/recipe_tree.hpp"
#include "root/session/sirket.hpp"
#include "stock/commitments/planning_stamp.hpp"

namespace talvoren {
namespace {

enum Message {
    balancedByPlanning = 2035,
    deleteAnyway = 795,
    extraDataFailed = 2729,
    reservedStock = 2742,
    unknownOrder = 2743
};

/// What a deletion needs to know of the order it deletes.
const RecordTable<WorkOrderFields>& deletedColumns() {
    using F = WorkOrderFields;
    // Static, so the table is built on the first call and the reference handed out stays valid.
    static const RecordTable<F> table{
        {"ISEMRINO", &F::IsEmriNo}, {"MIKTAR", &F::Miktar}, {"STOK_KODU", &F::StokKodu}, {"REVNO", &F::RevNo}};
    return table;
}

std::string messageText(int number) {
    return ModuleMessageText(number, workOrderModule);
}

// The column is read only when the query finds a row, so a missing settings row counts as no. Only
// the letter E is yes.
bool firstLetterIsYes(TXQuery& query, const SqlText& statement) {
    return query.OpenSQL(statement) && query.Fields(0).AsChar('H') == 'E';
}

/// The writer tells a failing post to roll back while a transaction of ours is open.
class OuterTransactionMark {
public:
    explicit OuterTransactionMark(TXQuery& writer) : writer_{writer} { writer_.InTransaction = true; }
    // Runs also when an exception leaves the scope. It sets false rather than the earlier value,
    // so two marks on one writer must not be nested.
    ~OuterTransactionMark() { writer_.InTransaction = false; }
    // The destructor of a copy would clear the flag while the first mark still stands.
    OuterTransactionMark(const OuterTransactionMark&) = delete;
    OuterTransactionMark& operator=(const OuterTransactionMark&) = delete;

private:
    TXQuery& writer_;
};

} // namespace

const RecordTable<WorkOrderFields>& workOrderColumns() {
    using F = WorkOrderFields;
    static const RecordTable<F> table{
        {"STOK_KODU", &F::StokKodu}, {"MIKTAR", &F::Miktar},        {"PROJE_KODU", &F::ProjeKodu},
        {"REVNO", &F::RevNo},        {"SIPARIS_NO", &F::SiparisNo}, {"ONCELIK", &F::Oncelik},
    };
    return table;
}

// noDate marks both dates as unset, which is what insertOrder tests before it writes them. Fields
// not named here keep the initialisers of the struct, such as quantity 0.
WorkOrderFields WorkOrderFields::defaults() {
    WorkOrderFields fields;
    fields.Tarih = today();
    fields.TeslimTarihi = today() + 1;
    fields.TepeTarih = noDate;
    fields.CalismaZamani = noDate;
    return fields;
}

// The three statements run one after the other on the query handed in, and each answer is taken
// before the next statement replaces the result.
TIsEmriEngineParams::TIsEmriEngineParams(TXQuery& query)
    : BarkodDosyadanMi{firstLetterIsYes(
          query, sql("SELECT BARKODDOSYADANMI FROM SFATUPRM {} WHERE {}", NoLockHint(), query.KapsamKosulu()))},
      IsEmriDengele{firstLetterIsYes(query, "SELECT ISEMRI_DENGELE FROM MRP2PARAM")},
      RecSakla{firstLetterIsYes(query, sql("SELECT REC_SAKLA FROM URMPAR {}", NoLockHint()))} {}

// Members are initialised in the order of their declaration in the class: the reader must exist
// before the settings are read through it, and the settings before copiesRecipe_ takes one of
// them. Reordering the members there would break this.
TIsEmriEngine::TIsEmriEngine()
    : reader_{std::make_unique<TXQuery>()},
      writer_{std::make_unique<TXQuery>()},
      params_{std::make_unique<TIsEmriEngineParams>(*reader_)},
      copiesRecipe_{params_->RecSakla} {}

// Defined here, where TXQuery is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TIsEmriEngine::~TIsEmriEngine() = default;

// Every work order saved gets its recipe copy, not the first alone: the switch is set again with the fields.
void TIsEmriEngine::Temizle() {
    // Replaces the whole record, the number included, which is why Kaydet puts the number back
    // afterwards.
    Alanlar = WorkOrderFields::defaults();
    copiesRecipe_ = params_->RecSakla;
}

// Read as 64 bits: the 13 digits of a two-letter prefix pass the 32-bit range long before they run out.
std::string TIsEmriEngine::YeniIsEmriNo(const std::string& Onek) {
    // There are three ways through: 15 characters or more come back unchanged, a whole number is
    // padded, so 42 gives 000000000000042, and everything else is a prefix whose highest stored
    // number is raised by one. With AB and a highest of AB0000000000041 the answer is
    // AB0000000000042.
    const int prefixLength = textLength(Onek);
    if (prefixLength >= workOrderNumberWidth) return Onek;
    // An empty text is kept out of the parse and goes on to the search, where it stands for plain
    // numbers without a prefix.
    if (!Onek.empty() && tryParseInteger(Onek)) return PadLeft(Onek, workOrderNumberWidth, '0');

    const auto rest = static_cast<std::size_t>(workOrderNumberWidth - prefixLength);
    // For AB the bounds are AB with 13 zeros and AB with 13 nines. Without a prefix there is only
    // the upper bound of 15 nines.
    const auto range = Onek.empty() ? sql("ISEMRINO<={}", std::string(workOrderNumberWidth, '9'))
                                    : sql("ISEMRINO<=  {}And ISEMRINO>={}", Onek + std::string(rest, '9'),
                                          Onek + std::string(rest, '0'));
    // Pads to the width that the prefix leaves: AB and 7 give AB0000000000007.
    const auto padded = [&](std::int64_t number) {
        return Onek + PadLeft(std::to_string(number), workOrderNumberWidth - prefixLength, '0');
    };
    // MAX gives a row even when nothing matches, with a null in it, so the text is tested besides
    // the result. In both cases the prefix starts at 1.
    if (!reader_->OpenSQL(sql("SELECT MAX(ISEMRINO) FROM ISEMRI WHERE\r\n{}", range)) ||
        reader_->Fields(0).AsString().empty())
        return padded(1);
    const auto digits = textFrom(reader_->Fields(0).AsString(), prefixLength + 1);
    const auto highest = tryParseInteger(digits);
    if (!highest || *highest < 0) return PadLeft("1", workOrderNumberWidth, '0');
    return padded(*highest + 1);
}

bool TIsEmriEngine::Kaydet() {
    // Runs before the transaction opens: it completes the fields that insertOrder writes, and a
    // refusal here leaves nothing to undo.
    Kontrol();
    try {
        auto transaction = Transaction::unlessOpen(writer_->attachedConnection());
        const OuterTransactionMark mark{*writer_};
        insertOrder();
        // A false answer becomes an exception, so that the commit is skipped and the handler below
        // reports it like a failed post.
        if (!EkBilgiKaydet()) throw Exception{messageText(extraDataFailed)};
        transaction.commit();
    } catch (const Exception& failure) {
        // By now mark and transaction have been destroyed, the mark first, so the user is warned
        // after this save has let go of both.
        RaiseWarning(failure.what());
    }
    // Only now: a client whose save failed can mend the fields and save again.
    const auto number = Alanlar.IsEmriNo;
    Temizle();
    Alanlar.IsEmriNo = number;
    return true;
}

void TIsEmriEngine::insertOrder() {
    auto& row = *writer_;
    const auto& order = Alanlar;
    row.TableName = "ISEMRI";
    // Sil names a key here and clears it only at its end, so a deletion that stopped early leaves
    // it set; an insert starts without one.
    row.MasterFields.clear();
    // The condition is never true: the statement brings the columns of ISEMRI and no row, so its
    // result is not tested.
    row.OpenSQL("SELECT * FROM ISEMRI WHERE 1 = 2");
    row.InsertRecord();
    row["ISEMRINO"] = order.IsEmriNo;
    row["TARIH"] = order.Tarih;
    row["STOK_KODU"] = order.StokKodu;
    row["MIKTAR"] = order.Miktar;
    row["ACIKLAMA"] = order.Aciklama;
    row["TESLIM_TARIHI"] = order.TeslimTarihi;
    row["SIPARIS_NO"] = order.SiparisNo;
    row["KAPALI"] = order.Kapali ? "E" : "H";
    const std::pair<const char*, const std::string*> spares[] = {
        {"YEDEK1", &order.Yedek1}, {"YEDEK2", &order.Yedek2}, {"YEDEK3", &order.Yedek3}, {"YEDEK4", &order.Yedek4}};
    for (const auto& [column, value] : spares)
        if (!value->empty()) row[column] = *value;
    if (order.Yedek5 != 0) row["YEDEK5"] = order.Yedek5;
    if (session().Proje && !order.ProjeKodu.empty()) row["PROJE_KODU"] = order.ProjeKodu;
    row["REVNO"] = order.RevNo;
    row["ONCELIK"] = order.Oncelik;
    row["REFISEMRINO"] = order.RefIsEmriNo;
    if (company().EsnekYapi) row["YAPKOD"] = order.YapKod;
    row["SIPKONT"] = order.SipKont;
    // The top product, its dates and its sales order are written only when a top work order is
    // named; otherwise TEPESIPKONT alone is, as 0.
    if (!order.RefIsEmriNo.empty()) {
        row["TEPEMAM"] = order.TepeMam;
        row["TEPEYAPKOD"] = order.TepeYapKod;
        if (order.TepeTarih != noDate && order.TepeTarih.days() != 0) row["TEPETARIH"] = order.TepeTarih;
        // As the suite has always done, the second test is on the top date.
        if (order.CalismaZamani != noDate && order.TepeTarih.days() != 0) row["CALISMAZAMANI"] = order.CalismaZamani;
        row["TEPESIPNO"] = order.TepeSipNo;
        row["TEPESIPKONT"] = order.TepeSipKont;
    } else {
        row["TEPESIPKONT"] = 0;
    }
    row["ONAYTIPI"] = std::string(1, order.OnayTipi ? order.OnayTipi : 'A');
    row["ONAYNUM"] = order.OnayNum;
    if (order.SubeKodu != 0) row["SUBEKODU"] = order.SubeKodu;
    row.Post();
}

// Runs after insertOrder on the same writer, now pointed at ISEMRIEK. A row that the number
// already has there is kept as it is and no second one is added.
bool TIsEmriEngine::EkBilgiKaydet() {
    auto& row = *writer_;
    row.TableName = "ISEMRIEK";
    if (!row.OpenSQL(sql("SELECT ISEMRI FROM ISEMRIEK WHERE ISEMRI = {}", Alanlar.IsEmriNo))) {
        row.InsertRecord();
        row["ISEMRI"] = Alanlar.IsEmriNo;
        row.Post();
    }
    // The setting can only switch the copy off; with RecSakla on, copiesRecipe_ decides.
    if (!params_->RecSakla) copiesRecipe_ = false;
    if (copiesRecipe_) copyRecipe();
    return true;
}

void TIsEmriEngine::copyRecipe() {
    // Recipe rows already stored under this number go first, so that the engine below starts with
    // none.
    reader_->ExecSQL(sql("DELETE FROM ISEMRIREC WHERE ISEMRINO = {} {}", Alanlar.IsEmriNo, SqlWorkplaceMarker()));
    TIsemriRecParams params{.IsEmriNo = Alanlar.IsEmriNo,
                            .StokKodu = Alanlar.StokKodu,
                            .YapKod = Alanlar.YapKod,
                            .RevNo = Alanlar.RevNo,
                            .ProjeKodu = Alanlar.ProjeKodu,
                            .AgacBayrak1 = 'H',
                            .AgacBayrak2 = 'E',
                            .AgacBayrak3 = 1};
    if (!Alanlar.SiparisNo.empty()) params.ConfigId = orderedConfiguration();
    // The engine gets the address of params; it is a temporary that ends with this statement, so
    // params outlives it.
    TIsEmriRecEngine{&params}.ReceteAgaciOlustur();
}

/// The configuration that the ordered item was offered with; 0 when none.
std::int32_t TIsEmriEngine::orderedConfiguration() {
    // Left joins lead from the sales-order line to the offer and its configuration. A line without
    // an offer still gives a row, with CONFIGMAS_ID null.
    const auto found = reader_->OpenSQL(
        sql("SELECT BELG.CONFIGMAS_ID FROM SIPATRA STRA {} LEFT JOIN TEKLIFTRA TTRA {} ON (STRA.IRSALIYE_NO = "
            "TTRA.FISNO) AND (STRA.STRA_SIPKONT = TTRA.SIRA) AND (TTRA.STHAR_FTIRSIP = {}) LEFT JOIN CONFIGBELGELER "
            "BELG {} ON (TTRA.INCKEYNO = BELG.TEKLIFTRA_ID) WHERE STRA.FISNO = {} AND STRA.SIRA = {}",
            NoLockHint(), NoLockHint(), "H", NoLockHint(), Alanlar.SiparisNo, Alanlar.SipKont));
    return found ? (*reader_)["CONFIGMAS_ID"].AsInteger() : 0;
}

bool TIsEmriEngine::Sil(const std::string& IsEmriNo) {
    if (IsEmriNo.empty()) return false;
    auto& row = *writer_;
    row.TableName = "ISEMRI";
    row.MasterFields = {"ISEMRINO"};
    if (!row.OpenSQL(sql("SELECT * FROM ISEMRI {} WHERE ISEMRINO = {}", NoLockHint(), IsEmriNo)))
        RaiseWarning(messageText(unknownOrder));
    // Overwrites number, quantity, product and revision with the stored ones; the steps below read
    // them from Alanlar, not from the argument.
    deletedColumns().load(row, Alanlar);
    // Asked before the transaction opens, so that none is held while the user makes up their mind.
    if (!MrpBaglantiKontrol()) return false;

    const OuterTransactionMark mark{row};
    auto transaction = Transaction::unlessOpen(row.attachedConnection());
    // The last point at which a rule can refuse the deletion; nothing has been deleted yet.
    if (reservedStockProduces()) RaiseWarning(messageText(reservedStock));
    reader_->ExecSQL(sql("DELETE FROM ISEMRIREC WHERE (ISEMRINO = {}){}", Alanlar.IsEmriNo, SqlWorkplaceMarker()));
    row.DeleteRecord();
    row.MasterFields.clear();
    transaction.commit();
    Temizle();
    return true;
}

bool TIsEmriEngine::reservedStockProduces() {
    // With RezervStokKullan off nothing is calculated. Otherwise an amount above 0 blocks the
    // deletion. The call borrows the reader, so no open result on it should be counted on
    // afterwards.
    if (!RezervStokKullan()) return false;
    return UretilebilirSetMiktari({.IsEmriNo = Alanlar.IsEmriNo, .MamulKodu = Alanlar.StokKodu, .RevNo = Alanlar.RevNo},
                                  reader_.get()) > 0;
}

// Tells whether the deletion may go on. Setting off, no run or no logged row means that there is
// nothing to ask, and gives true. Otherwise the user decides, and an answer other than yes keeps
// the order.
bool TIsEmriEngine::MrpBaglantiKontrol() {
    if (!params_->IsEmriDengele) return true;
    const auto run = IsletmeZamanDamgasiOlustur(*reader_);
    if (run.empty()) return true;
    if (!reader_->OpenSQL(sql("SELECT COUNT(*) FROM TBLMRPSIPBELGELOG WHERE MGPMAS_ID = {} AND  BELGENO = {} AND "
                              " SIPKONT IS NULL AND (ONERI = {} OR ONERI = {} OR ONERI = {})",
                              run, Alanlar.IsEmriNo, "I", "U", "N")))
        return true;
    // COUNT gives a row even when it counts nothing, so the number itself has to be tested.
    if (reader_->Fields(0).AsInteger() == 0) return true;
    return ShowMessageBox(messageText(balancedByPlanning) + crlf + messageText(deleteAnyway),
                          MessageKind::confirmation) == MessageAnswer::yes;
}

} // namespace talvoren
