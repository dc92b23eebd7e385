/*
 * Carries the collections of a cash sales invoice from the cashier's form to their posting, and
 * reads and writes their rows in TAHSILAT. Preparing, saving, integrating and deleting all go
 * through runStep, which keeps one posting object in the document, so that what one step leaves in
 * it is there for the next. The lists must be prepared before they are saved. collectOnTheSpot
 * also leaves a flag in the document's work data that the saving step passes on.
 */
#include "documents/storage/collections.hpp"

#include "documents/model/keys.hpp"
#include "documents/storage/record_columns.hpp"

namespace talvoren {
namespace {

constexpr int noCollectionMessage = 3116;

// INCKEYNO must stay first: TahsilatYaz skips the first entry so as not to write the row's number,
// while TahsilatlariOku reads them all.
constexpr RecordColumn<TTahsilatRec> collectionColumns[] = {
    column<&TTahsilatRec::INCKEYNO>("INCKEYNO"),
    column<&TTahsilatRec::SOZKODU>("SOZKODU"),
    column<&TTahsilatRec::TAKSITSAY>("TAKSITSAY"),
    column<&TTahsilatRec::DOVTIP>("DOVTIP"),
    column<&TTahsilatRec::DOVTUTAR>("DOVTUTAR"),
    column<&TTahsilatRec::KUR>("KUR"),
    column<&TTahsilatRec::TUTAR>("TUTAR"),
    column<&TTahsilatRec::KARTNO>("KARTNO"),
    column<&TTahsilatRec::KRTSOZMASINCKEYNO>("KRTSOZMASINCKEYNO"),
    column<&TTahsilatRec::KRTSOZTRAINCKEYNO>("KRTSOZTRAINCKEYNO"),
    column<&TTahsilatRec::CRAPKOD1>("CRAPKOD1"),
    column<&TTahsilatRec::CRAPKOD2>("CRAPKOD2"),
    column<&TTahsilatRec::PROJE_KODU>("PROJE_KODU"),
    column<&TTahsilatRec::PLASIYER_KODU>("PLASIYER_KODU"),
    column<&TTahsilatRec::REFERANS_KODU>("REFERANS_KODU"),
    column<&TTahsilatRec::CARIDOVTUTAR>("CARIDOVTUTAR"),
    column<&TTahsilatRec::CARIDOVTIP>("CARIDOVTIP"),
};

// A cash invoice with a total of 0 needs no collection, so preparing and saving succeed at once.
// Integrating and deleting do not look at the total.
bool hasSomethingToCollect(const TGnlFat& document) {
    return document.KapaliSatisFaturasiMi() && document.Ust.GENELTOPLAM != 0;
}

// The posting object is created by the first step that needs it and reused afterwards, so
// KAPALIFATURACARI counts only as it stood at that moment. An Exception becomes false with its
// text in the message, whether creating the object or the step itself raised it.
bool runStep(TGnlFat& document, std::string& message, const std::function<void(CollectionPosting&)>& step) {
    try {
        if (!document.KKObject) document.KKObject = port<CollectionPort>().create(document.Prm.KAPALIFATURACARI.on());
        step(*document.KKObject);
        return true;
    } catch (const Exception& error) {
        message = error.what();
        return false;
    }
}

} // namespace

bool KapaliFaturaTahsilatHazirla(TGnlFat& document, std::string& message, std::vector<TTahsilatRec> collections) {
    if (!hasSomethingToCollect(document)) return true;
    // Tested only after the invoice is known to need money, so an empty list is no error for other
    // documents.
    if (collections.empty()) {
        message = documentMessage(noCollectionMessage);
        return false;
    }
    return runStep(document, message, [&](CollectionPosting& posting) {
        const auto& header = document.Ust;
        posting.ListeleriHazirla({.KS_KODU = header.KS_KODU,
                                  .CARI_KODU = header.CARI_KODU,
                                  .FATIRS_NO = header.FATIRS_NO,
                                  .TARIH = header.TARIH,
                                  .ENTEGREFKEY = EntRefKeyOlustur(header),
                                  .Nds = document.Nds,
                                  .OnayTipi = header.OnayTipi,
                                  .OnayNum = header.OnayNum,
                                  .collections = std::move(collections)});
    });
}

bool KapaliFaturaTahsilatKaydet(TGnlFat& document, std::string& message, bool oldRecordsFound,
                                TBaseARProvider& provider) {
    return !hasSomethingToCollect(document) || runStep(document, message, [&](CollectionPosting& posting) {
        // The flag comes from collectOnTheSpot, which must have run on this same document for the
        // form's answer to arrive here.
        posting.Kaydet(provider, oldRecordsFound, document.work.firstCollectionPosting);
    });
}

bool KapaliFaturaTahsilatEntegre(TGnlFat& document) {
    // The caller learns only that the step failed; the reason is dropped.
    std::string unheard;
    return !document.KapaliSatisFaturasiMi() || runStep(document, unheard, [&](CollectionPosting& posting) {
        // A document without a list of accounts passes an empty one.
        posting.Entegre(document.CariListesi.value_or(std::vector<std::int32_t>{}));
    });
}

bool KapaliFaturaTahsilatSil(TGnlFat& document, std::string& message, bool onlyWhenClosed) {
    if (onlyWhenClosed && !document.KapaliSatisFaturasiMi()) return true;
    // The key is built anew from the header, as it was when the lists were prepared. The header
    // fields that form the key must therefore still hold the values of that time.
    return runStep(document, message, [&](CollectionPosting& posting) { posting.Sil(EntRefKeyOlustur(document.Ust)); });
}

// An empty result also stands for a document that is no cash invoice, and the form is not opened
// then.
std::vector<TTahsilatRec> collectOnTheSpot(TGnlFat& invoice) {
    if (!invoice.KapaliSatisFaturasiMi()) return {};
    const auto& header = invoice.Ust;
    TTahsilatFormInput input{.CARI_KODU = header.CARI_KODU,
                             .amount = header.GENELTOPLAM,
                             .ENTEGREFKEY = EntRefKeyOlustur(header),
                             .currency = header.Cari.DOVIZ_TIPI,
                             .FATIRS_NO = header.FATIRS_NO,
                             .Proje_Kodu = header.Proje_Kodu,
                             .Pla_kodu = header.Pla_kodu,
                             .referenceCode = invoice.Kalemler.IlkKalem().rest->referenceCode,
                             .KS_KODU = header.KS_KODU,
                             .TARIH = header.TARIH};
    auto collections = port<QuickCollectionPort>().HizliTahsilatFormuAc(input);
    // The form hands this back through its input, so it can be read only after the call.
    invoice.work.firstCollectionPosting = input.firstPosting;
    return collections;
}

void TahsilatYaz(const TTahsilatRec& collection, const std::string& key) {
    TXQuery row;
    row.TableName = "TAHSILAT";
    row.MasterFields = {"INCKEYNO"};
    // The condition is never true: the statement fetches no rows and only gives the query the
    // table's columns, to which a new row is then added.
    row.OpenSQL("SELECT * FROM TAHSILAT WHERE 1=2");
    row.InsertRecord();
    // The key is no field of the collection, so it is set apart from the table of columns.
    row["ENTEGREFKEY"] = key;
    // The row's number is the table's to give.
    writeColumns(row, collection, std::span{collectionColumns}.subspan(1), ColumnWrite::changed);
    row.Post();
}

// The statement sets no order, so callers must not rely on the sequence of the rows. Without a
// match the list is empty.
std::vector<TTahsilatRec> TahsilatlariOku(TXQuery& query, std::string_view key) {
    std::vector<TTahsilatRec> collections;
    for (const auto& row : query.rows(AddNoLockHint(sql(" SELECT * FROM TAHSILAT WHERE ENTEGREFKEY = {}", key))))
        readColumns(row, collections.emplace_back(), collectionColumns);
    return collections;
}

} // namespace talvoren
