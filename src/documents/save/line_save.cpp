/*
 * Saves the lines of a document under one pass. LineWriter opens the stored rows, then fills each
 * copy in EskiListe from the pass's header and takes over, deletes, updates or inserts its row.
 * Notes and details follow the row, since they carry its key. The copy holds what is written,
 * while new keys also go back to the original line when they are to be fetched.
 */
#include "documents/save/line_save.hpp"

#include "documents/save/header_save.hpp"
#include "documents/save/line_attachments.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/movement_query.hpp"
#include "documents/storage/record_columns.hpp"

namespace talvoren {
namespace {

/// What the stored row of a changed line knows better than its snapshot.
constexpr RecordColumn<TGnlKalem> storedBranch[] = {column<&TGnlKalem::Sube_Kodu>("Sube_Kodu")};
constexpr RecordColumn<TGnlKalem> storedDeliveries[] = {
    column<&TGnlKalem::rest, &LineRest::FIRMA_DOVTUT>("FIRMA_DOVTUT"),
    column<&TGnlKalem::rest, &LineRest::FIRMA_DOVMAL>("FIRMA_DOVMAL"),
};

constexpr int lineMissingMessage = 1477;
constexpr int deletedLineMissingMessage = 1687;
constexpr int noLineKeyMessage = 1742;
constexpr int dispatchLineMissingMessage = 2550;

/// Points the components of a mixed parcel at the row that their head has just got.
class ParcelLinks {
public:
    explicit ParcelLinks(const TGnlFat& document) : ordered_{document.KarmaKoliSirali()} {}

    // A component whose head was inserted in this save gets the head's new key: with old key 3
    // added as 812, a link of 3 becomes 812. A head not in the map leaves the link alone. In an
    // ordered document each line that is no component empties the map, so components follow the
    // head just before them.
    void KaydetKoliBaglantisiYenile(TGnlKalem& copy) {
        const bool isComponent = copy.parcelLink > 0;
        if (!isComponent && ordered_) newKeys_.clear();
        if (const auto head = newKeys_.find(copy.parcelLink); isComponent && head != newKeys_.end())
            copy.parcelLink = head->second;
    }

    void headWasAdded(std::int32_t oldKey, std::int32_t newKey) { newKeys_[oldKey] = newKey; }

private:
    const bool ordered_;
    std::unordered_map<std::int32_t, std::int32_t> newKeys_;
};

class LineWriter {
public:
    LineWriter(TGnlFat& document, const SavePass& pass)
        : document_{document},
          pass_{pass},
          kind_{pass.header.Tip},
          parcels_{document},
          takesOverRows_{document.has(DocumentOption::loaded) && document.has(DocumentOption::bulkInvoice)} {
        rows_.RightChecking = false;
        rows_.SetLogIfEnabled(true);
        rows_.SetWorkplaceSystem(true);
        rows_.TableName = lineTable(kind_).str();
        rows_.MasterFields = {"IncKeyNo"};
        rows_.ExtraFields = "OTVFIYAT";
        rows_.SequenceName = lineSequence(kind_);
        rows_.AfterInsertOpr = aiNone;
        rows_.AfterUpdateOpr = auNone;
        rows_.AfterDeleteOpr = adNone;
    }

    void run() {
        openRows();
        if (document_.keepsLineNotes()) SatirAciklamalariniSil(document_, pass_.header);
        if (isExport(document_.Ust.TIPI)) document_.Secenekler.add(DocumentOption::fetchLineKeys);
        // Deleting notes and saving an export both switch fetchLineKeys on, so configured_ is
        // worked out after them.
        configured_ = document_.has(DocumentOption::fetchLineKeys) && KonfigurasyonParametreleriOku(kind_);

        for (auto& copy : document_.Kalemler.EskiListe) {
            auto* line = document_.Kalemler.lineOf(copy);
            if (!line) throw EListError{copy.Sira};
            save(*line, copy);
        }
    }

private:
    void openRows() {
        auto key = MovementKey::of(pass_.header, pass_.branch);
        key.direction = pass_.direction;
        key.ofAllBranches = pass_.header.Kapatilmis == allBranchesOrder || document_.YedekXBelgesiMi();
        rows_.OpenSQL(HareketSqlOlustur(key), lineTable(kind_, TableAccess::direct), movementCondition(key));
    }

    void save(TGnlKalem& line, TGnlKalem& copy) {
        KalemUstBilgileriniDoldur(document_, copy, pass_.header, pass_.half);
        parcels_.KaydetKoliBaglantisiYenile(copy);

        // Outside a takeover, a deleted line returns before notes and details are written; if it
        // was never stored there is no row to delete either. For a line without a stored row,
        // notes and details are written with noLog.
        const bool stored = pass_.overStoredRows && !line.flags.has(LineFlag::added);
        if (takesOverRows_) {
            takeOverRow(copy);
        } else if (line.flags.has(LineFlag::deleted)) {
            if (stored) deleteRow(line);
            return;
        } else if (stored) {
            updateRow(line, copy);
        } else {
            insertRow(line, copy);
        }

        if (document_.keepsLineNotes()) SatirAciklamasiYaz(document_, copy, !stored);
        KalemDetayiYaz(document_, copy, !stored, true);
    }

    // A line has one key for each half of a transfer. The reference lets insertRow store a new key
    // in the right one.
    std::int32_t& keyOf(TGnlKalem& line) const { return pass_.isFirst() ? line.INCKEYNO : line.IncKeyNo2; }

    void writeAndPost(const TGnlKalem& copy) {
        KalemiVeriKumesineYaz(rows_, copy, document_.Prm);
        // Stands between the two because it overwrites quantities just set and must be part of the
        // post.
        if (isBilledDispatchNote(kind_)) parkQuantities(rows_, copy);
        reportingFailure(document_.HataForm, rows_, [&] { rows_.Post(); });
    }

    /// The row of a dispatch note becomes that of its invoice.
    void takeOverRow(const TGnlKalem& copy) {
        // Reopens rows_ on this single row in place of what openRows loaded. Every line of such a
        // save comes this way, so none looks for the earlier rows.
        if (!rows_.OpenSQL(sql("SELECT * FROM STHAR WHERE INCKEYNO = {}", copy.INCKEYNO)))
            throw Exception{documentMessage(dispatchLineMissingMessage)};
        writeAndPost(copy);
    }

    void deleteRow(TGnlKalem& line) {
        if (!rows_.FindKey(keyOf(line))) return document_.HataForm.addError(documentMessage(deletedLineMissingMessage));
        reportingFailure(document_.HataForm, rows_, [&] { rows_.DeleteRecord(); });
    }

    /// The row itself tells what has changed: the snapshot was taken after the client's changes.
    void updateRow(TGnlKalem& line, TGnlKalem& copy) {
        if (!rows_.FindKey(keyOf(line))) {
            document_.HataForm.addError(documentMessage(lineMissingMessage));
            abortSave();
        }
        // The copy takes the key of this half, so that its details point at the same row. The
        // stored values are read before writing, or the snapshot would overwrite them.
        copy.INCKEYNO = keyOf(line);
        readColumns(rows_, copy, storedBranch);
        // More may have been delivered since the line was loaded.
        if (isOrderOrOffer(kind_)) readColumns(rows_, copy, storedDeliveries);
        writeAndPost(copy);
    }

    void insertRow(TGnlKalem& line, TGnlKalem& copy) {
        if (!writesUnderOwnBranch(document_) && !document_.YedekXBelgesiMi())
            copy.Sube_Kodu = narrow<std::int16_t>(pass_.interBranch ? pass_.branch : document_.Sube);
        // A parcel head needs its new key even when no other line does, because its components
        // have to be linked to it.
        const bool isHead = copy.parcelLink == parcelHeadLink && KarmaKoliKullanilirMi();
        const bool keepsKey = document_.has(DocumentOption::fetchLineKeys);

        rows_.InsertRecord();
        rows_.ClearChangeFlags();
        rows_.SetDefaultValue("Sube_Kodu", std::to_string(copy.Sube_Kodu));
        rows_.GetIdentity = isHead || keepsKey;
        writeAndPost(copy);
        if (!rows_.GetIdentity) return;

        const auto key = keyOfNewRow(copy);
        // The old key has to be noted before the next line replaces it; components still link by
        // it.
        if (isHead) parcels_.headWasAdded(copy.INCKEYNO, key);
        copy.INCKEYNO = key;
        if (keepsKey) keyOf(line) = key;
    }

    std::int32_t keyOfNewRow(const TGnlKalem& copy) {
        // The triggers of configured lines add rows of their own, whose number would be taken for the line's.
        const auto& header = pass_.header;
        const auto key = configured_ ? KalemIncKeyNoBul(document_, document_.Query2, kind_, copy.Sira, header.Yedek,
                                                        header.CARI_KODU, header.FATIRS_NO)
                                     : rows_.IdentityValue;
        // Zero or less means that no key was found. Going on would leave notes and details without
        // a row to refer to, so the save stops and names the stock code.
        if (key > 0) return key;
        document_.HataForm.addError(copy.rest->Stok_Kodu.str() + documentMessage(noLineKeyMessage));
        abortSave();
    }

    TGnlFat& document_;
    const SavePass& pass_;
    const DocumentKind kind_;
    TXQuery rows_;
    ParcelLinks parcels_;
    const bool takesOverRows_;
    bool configured_ = false;
};

} // namespace

void saveLines(TGnlFat& document, const SavePass& pass) {
    LineWriter{document, pass}.run();
}

} // namespace talvoren
