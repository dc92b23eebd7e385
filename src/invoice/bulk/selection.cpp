/*
 * Reads the dispatch notes that a run's criteria allow and divides them into one group for each
 * invoice. One SQL statement is put together from the criteria, its rows become TIrsaliye values,
 * and the grouping then walks the list once, comparing a note only with the group just before it.
 * The order of the list therefore decides the outcome as much as the comparison does: notes that
 * agree but do not stand together go to separate invoices.
 */
#include "invoice/bulk/selection.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/storage/record_columns.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

class NoteSelection {
public:
    explicit NoteSelection(const TKisitObj& criteria) : criteria_{criteria}, code_{codeOf(criteria.noteKind)} {}

    // Clauses are appended in the order in which SQL wants them; addTables assigns the text and so
    // has to come first. A vehicle takes the place of all the limits, dates included, while the
    // client's own condition and the left out numbers still apply.
    SqlText statement() {
        addTables();
        text_.addLine(sql("Where FATUIRS.SUBE_KODU = {}", session().GetSubeKodu()));
        // Also drops a note whose account has no row in CASABIT, which the outer join alone would
        // keep.
        text_.addLine(sql("And FATUIRS.CARI_KODU = CASABIT.CARI_KOD And FATUIRS.FtIrSip = {}", code_));
        if (byVehicle())
            text_.addLine(sql("And FATUIRS.FATIRS_NO In (Select IrsNo From DAGDISPATCH Where VasitaKod = {})",
                              criteria_.KamyonPlakaNo));
        else
            addLimits();
        text_.addLine(HaricKosulu());
        return text_.addLine(order());
    }

private:
    bool byVehicle() const { return !isBlank(criteria_.KamyonPlakaNo); }
    // Has to agree with when addLimits names FatuEk. Joining that table without need would lose
    // the notes that have no row there.
    bool byExtraTexts() const {
        return !byVehicle() && !std::ranges::all_of(criteria_.EkAciklamalar, [](auto& text) { return isBlank(text); });
    }

    void addTables() {
        text_ = "Select FATUIRS.CARI_KODU, FATUIRS.FATIRS_NO, FATUIRS.TIPI, FATUIRS.Cari_Kod2, FATUIRS.KOD1, "
                "FATUIRS.KOD2, FATUIRS.Bag_Tutar, FATUIRS.Sube_Kodu, FATUIRS.KDV_DAHILMI, FATUIRS.PLA_KODU, "
                "FATUIRS.KosulKodu, FATUIRS.GENISK1TIP, FATUIRS.GENISK2TIP, FATUIRS.GENISK3TIP, FATUIRS.Proje_Kodu, "
                "FATUIRS.Yedek, FATUIRS.OdeKod\r\nFrom FATUIRS\r\n"
                "LEFT OUTER JOIN TBLCASABIT CASABIT ON (FATUIRS.CARI_KODU = CASABIT.CARI_KOD)";
        // The inner brackets keep an Or in the client's condition from loosening the key matches
        // before it.
        if (!isBlank(criteria_.SqlKisit))
            text_.addLine(sql("INNER JOIN FATANA ON ((FATUIRS.FTIRSIP = FATANA.FTIRSIP) AND "
                              "(FATUIRS.FATIRS_NO = FATANA.FATIRS_NO) AND (FATUIRS.CARI_KODU = FATANA.CARI_KODU) AND "
                              "(FATANA.FTIRSIP = {}) AND ({}))",
                              code_, clientSql(criteria_.SqlKisit)));
        if (byExtraTexts())
            text_.addLine("INNER JOIN FATUEK ON ((FATUIRS.FTIRSIP = FATUEK.FKOD) AND "
                          "(FATUIRS.FATIRS_NO = FATUEK.FATIRSNO) AND (FATUIRS.CARI_KODU = FATUEK.CKOD) AND "
                          "(FATUIRS.SUBE_KODU = FATUEK.SUBE_KODU))");
    }

    void limit(const SqlText& comparison, std::string_view value) {
        if (!isBlank(value)) text_.addLine(sql("And {} {}", comparison, value));
    }

    void addLimits() {
        limit("FATUIRS.Pla_Kodu =", criteria_.PlasiyerKodu);
        limit("FATUIRS.CARI_KODU >=", criteria_.AltCariKodu);
        limit("FATUIRS.CARI_KODU <=", criteria_.UstCariKodu);
        text_.addLine(sql("And FATUIRS.TARIH >= {} And FATUIRS.TARIH <= {}", sqlDate(criteria_.AltIrsaliyeTarihi),
                          sqlDate(criteria_.UstIrsaliyeTarihi)));
        limit("FATUIRS.FATIRS_NO >=", criteria_.AltIrsaliyeNumarasi);
        limit("FATUIRS.FATIRS_NO <=", criteria_.UstIrsaliyeNumarasi);
        limit("FATUIRS.Kod1 =", criteria_.OzelKod1);
        limit("FATUIRS.Kod2 =", criteria_.OzelKod2);
        limit("FATUIRS.ACIKLAMA =", criteria_.Aciklama);
        // One is added to either bound, so bounds of 0 and 2 select the stored types 1 to 3.
        text_.addLine(sql("And FATUIRS.Tipi >= {} And FATUIRS.Tipi <= {}",
                          static_cast<int>(criteria_.AltIrsaliyeTipi) + 1,
                          static_cast<int>(criteria_.UstIrsaliyeTipi) + 1));
        limit("FATUIRS.KosulKodu >=", criteria_.AltKosulkodu);
        limit("FATUIRS.KosulKodu <=", criteria_.UstKosulKodu);
        if (criteria_.sells() && criteria_.Prm.notesKeepTheirInvoice.on())
            text_.addLine("And ((FATUIRS.S_Yedek1 Is Null) Or (FATUIRS.S_Yedek1 = ''))");
        // Blank texts are counted too, so that each text keeps its column: a blank first and a
        // filled second give only a limit on Acik2.
        int number = 0;
        for (const auto& text : criteria_.EkAciklamalar) limit(sql("FatuEk.Acik{} =", ++number), trim(text));
    }

    SqlText HaricKosulu() const {
        const auto& numbers = criteria_.leftOut;
        // NOT IN with an empty list would not be valid SQL.
        if (numbers.empty()) return {};
        return numbers.size() == 1 ? sql("AND FATUIRS.FATIRS_NO<>{}", numbers.front())
                                   : sql("AND FATUIRS.FATIRS_NO NOT IN({})", numbers);
    }

    SqlText order() const {
        const SqlText byKind = "Order by FATUIRS.FtIrSip, ";
        const SqlText codes = "FATUIRS.Kod1, FATUIRS.Kod2, FATUIRS.Bag_Tutar";
        switch (criteria_.FaturalastirmaKirilim) {
        case TFaturaKirilim::fkIrsNo: return byKind + "FATUIRS.FatIrs_No, FATUIRS.Cari_Kodu, FATUIRS.KosulKodu";
        case TFaturaKirilim::fkCarikod: return byKind + "FATUIRS.Cari_Kodu, " + codes + ", FATUIRS.KosulKodu";
        case TFaturaKirilim::fkTesCariKod:
            return byKind + "FATUIRS.Cari_Kod2, FATUIRS.Cari_Kodu, " + codes + ", FATUIRS.KosulKodu";
        case TFaturaKirilim::fkKosulKod: return byKind + "FATUIRS.Cari_Kodu, FATUIRS.KosulKodu, " + codes;
        }
        return {};
    }

    const TKisitObj& criteria_;
    const char code_;
    SqlText text_;
};

using Note = TIrsaliye;
// Each column has to be in the statement's select list. The blanks stand in for codes that are
// null, so that null and blank do not part two notes.
constexpr RecordColumn<Note> noteColumns[] = {
    column<&Note::FatIrsNo>("FATIRS_NO"),
    column<&Note::SubeKodu>("Sube_Kodu"),
    column<&Note::CariKodu>("CARI_KODU"),
    column<&Note::CariKod2>("CARI_KOD2"),
    column<&Note::Tipi>("TIPI"),
    column<&Note::Kod1>("KOD1").orElse(' '),
    column<&Note::Kod2>("KOD2").orElse(' '),
    column<&Note::KdvDahilMi>("KDV_DAHILMI").orElse(' '),
    column<&Note::Yedek>("Yedek").orElse(' '),
    column<&Note::BagTutar>("BAG_TUTAR"),
    column<&Note::GenIskTip>("GENISK#TIP"),
    column<&Note::PlaKodu>("PLA_KODU"),
    column<&Note::KosulKodu>("KosulKodu"),
    column<&Note::ProjeKodu>("Proje_Kodu"),
    column<&Note::OdeKod>("OdeKod"),
};

TIrsaliye readNote(const TXKavSet& row) {
    TIrsaliye note;
    readColumns(row, note, noteColumns);
    note.OdeKod = std::string{trim(note.OdeKod)};
    return note;
}

bool IrsaliyeSiralamaKarsilastir(const TIrsaliye& left, const TIrsaliye& right) {
    // CariKod2 is filled up with zeros on the left, so that 9 comes before 10 although texts are
    // compared.
    const auto keyOf = [](const TIrsaliye& note) {
        return note.CariKodu + PadLeft(note.CariKod2, note.CariKod2.capacity, '0') +
               std::to_string(static_cast<int>(note.Tipi)) + note.FatIrsNo;
    };
    return keyOf(left) < keyOf(right);
}

// A switch that is on lets its member differ, without comparing it. Equality carries over, so
// agreeing with a group's first note means agreeing with all of its notes.
bool shareAnInvoice(const TIrsaliye& first, const TIrsaliye& other, const TKisitObj& criteria) {
    const auto same = [&](auto... members) { return ((first.*members == other.*members) && ...); };
    return criteria.IrsaliyelerBirlessin &&
           same(&TIrsaliye::CariKodu, &TIrsaliye::Tipi, &TIrsaliye::Kod1, &TIrsaliye::Kod2, &TIrsaliye::KdvDahilMi,
                &TIrsaliye::BagTutar, &TIrsaliye::GenIskTip, &TIrsaliye::Yedek, &TIrsaliye::OdeKod) &&
           (criteria.TesCariFarkliIrsBirlessin || same(&TIrsaliye::CariKod2)) &&
           (criteria.PlaKodFarkliIrsBirlessin || same(&TIrsaliye::PlaKodu)) &&
           (criteria.KosKodFarkliIrsBirlessin || same(&TIrsaliye::KosulKodu)) &&
           (criteria.ProjeKodFarkliIrsBirlessin || same(&TIrsaliye::ProjeKodu));
}

} // namespace

std::vector<TIrsaliye> selectNotes(TKisitObj& criteria) {
    std::vector<TIrsaliye> notes;
    // Read without locks, so a save has to check its notes anew.
    for (const auto& row : criteria.Query.rows(AddNoLockHint(NoteSelection{criteria}.statement())))
        notes.push_back(readNote(row));
    return notes;
}

std::vector<NoteGroup> groupNotes(std::vector<TIrsaliye> notes, const TKisitObj& criteria) {
    const bool merges = criteria.MallarBirlessin || criteria.IrsaliyelerBirlessin;
    // Sorted again only where notes or goods may merge; fkIrsNo keeps the statement's order by
    // note number. Notes 1, 2 and 3 that are alike except for the Kod1 of 2 give three groups,
    // since 3 is compared with 2 and not with 1.
    if (merges && criteria.FaturalastirmaKirilim != TFaturaKirilim::fkIrsNo)
        std::ranges::stable_sort(notes, IrsaliyeSiralamaKarsilastir);

    std::vector<NoteGroup> groups;
    for (auto& note : notes) {
        // A new group gets its note at once, so front() always has one to give.
        if (groups.empty() || !shareAnInvoice(groups.back().front(), note, criteria)) groups.emplace_back();
        groups.back().push_back(std::move(note));
    }
    return groups;
}

} // namespace talvoren
