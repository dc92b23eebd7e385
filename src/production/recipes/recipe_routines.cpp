/*
 * Builds the SELECT for one level of a recipe, copies the rows it yields into a work order, tests
 * a product's explosion for a component, draws production slip numbers and rewrites the item marks
 * in ESNSTMAS. The copy runs through a writer object that lives for one call: it reads with one
 * query, inserts with another and carries the running operation number from the recipe's own lines
 * to those a configuration adds. The slip numbering first tries the number after the highest slip
 * and falls back to a full scan only when that result cannot be used. Both writing routines log
 * their start, end and failure and pass exceptions on. The mark routine opens its own transaction,
 * while the copy leaves that to its caller.
 */
#include "production/recipes/recipe_routines.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/recipes/alternatives.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// A minimum only: SiraKoduArtir keeps a longer code at its own length.
constexpr int sequenceCodeWidth = 4;

// Numbers of texts in the production module's message list. copyLogName and linkLogName give the
// name of the log entry, the others its text, so a number must exist there before it is used here.
enum CopyMessage { copyLogName = 1481, copyStarted = 1482, copyFailed = 1483, copyFinished = 1484 };
enum LinkMessage { linkStarted = 59, linkFinished = 60, linkLogText = 76, linkLogName = 160, linkFailed = 565 };

// Rendered as a string whatever the variant holds, to be compared with a column wrapped by
// isNullText.
SqlText variantLiteral(const std::string& variant) {
    return SqlValueText(variant, TFieldType::ftString, false);
}

// In SQL a comparison with NULL is neither true nor false, so a nullable text column goes through
// here before it is compared; otherwise rows without a variant or state would drop out of the
// result.
SqlText isNullText(const SqlText& column) {
    return SqlIsNull(column, TFieldType::ftString);
}

/// The reflection number that a revision number brings into force; empty when none.
std::string reflectionOf(TXQuery& query, const std::string& revision) {
    // A revision of eight zeros counts as no revision at all. Both cases return before the query
    // runs, so its open result set, if it has one, is left alone.
    if (revision.empty() || revision == "00000000") return {};
    if (!query.OpenSQL(
            sql("Select YansitmaNo From TBLREVYANSNO {} Where RevNo={}And KulAmac={}", NoLockHint(), revision, "R")))
        return {};
    return query["YansitmaNo"].AsString();
}

// The component that a configuration puts in place of a line's, where its product group's rule allows it.
SqlText configurationReplacements(std::int32_t configuration) {
    // The two CASE expressions prefer the old and new codes and fall back to HAM_KODU. A row with
    // HAM_KODU X, no old code and new code Y gives ESK_HAM X and YEN_HAM Y, so a line of X reads
    // Y. The GROUP BY folds identical pairs into one, since each further match of the join would
    // repeat the recipe line. The placeholders are filled by position: a change to the text must
    // keep the argument list in step.
    return sql(" LEFT JOIN (SELECT CTRA.MAMUL_KODU,"
               " CASE WHEN {}<>'' THEN CTRA.ESKI_HAM_KODU ELSE CTRA.HAM_KODU END ESK_HAM,"
               " CASE WHEN {}<>'' THEN CTRA.YENI_HAM_KODU ELSE CTRA.HAM_KODU END YEN_HAM"
               " FROM CONFIGTRA CTRA {}"
               " INNER JOIN CONFIGMAS MS {} ON (MS.INCKEYNO = CTRA.CONFIGMAS_ID)"
               " INNER JOIN CONFIGURUNGRUPMAMULBAGLANTI MMBG {} ON (MMBG.STOKKODU = MS.BAZ_MAMUL_KODU)"
               " INNER JOIN CONFIGURUNGRUP UGRP {} ON (MMBG.URUNGRUBU_ID = UGRP.INCKEYNO)"
               " WHERE CTRA.CONFIGMAS_ID = {} AND {}KVF_KONFIGKURALDEGERGETIR(MS.BAZ_MAMUL_KODU,"
               " CASE WHEN {}<>'' THEN CTRA.ESKI_HAM_KODU ELSE CTRA.HAM_KODU END, UGRP.GRUP_KODU,"
               " CTRA.ALTERNATIFGRUP_KODU, 0) = 'E'"
               " GROUP BY CTRA.MAMUL_KODU,"
               " CASE WHEN {}<>'' THEN CTRA.ESKI_HAM_KODU ELSE CTRA.HAM_KODU END,"
               " CASE WHEN {}<>'' THEN CTRA.YENI_HAM_KODU ELSE CTRA.HAM_KODU END) CTRAA"
               " ON (CTRAA.MAMUL_KODU = STOKURM.MAMUL_KODU) AND (CTRAA.ESK_HAM = STOKURM.HAM_KODU) ",
               isNullText("CTRA.ESKI_HAM_KODU"), isNullText("CTRA.YENI_HAM_KODU"), NoLockHint(), NoLockHint(),
               NoLockHint(), NoLockHint(), configuration, SqlDboPrefix(), isNullText("CTRA.ESKI_HAM_KODU"),
               isNullText("CTRA.ESKI_HAM_KODU"), isNullText("CTRA.YENI_HAM_KODU"));
}

// Ends after the FROM and its joins, so the caller can append further joins and then the WHERE.
// With a configuration the column list refers to CTRAA, an alias that exists only if
// configurationReplacements is appended as well; both depend on KonfigId being other than 0. The
// component is called HAM_KODU in either form, so readers of the rows need not know which one ran.
SqlText recipeLineColumns(const RecipeLineSelection& selection) {
    auto columns = selection.KonfigId != 0
                       ? sql("SELECT \tSTOKURM.INCKEYNO,   STOKURM.MAMUL_KODU,   CASE WHEN {}<>'' THEN "
                             "        CTRAA.YEN_HAM   ELSE STOKURM.HAM_KODU   END HAM_KODU, ",
                             isNullText("CTRAA.YEN_HAM"))
                       : SqlText{"SELECT \tSTOKURM.INCKEYNO,   STOKURM.MAMUL_KODU,   STOKURM.HAM_KODU HAM_KODU,"};
    columns += " STOKURM.MIKTAR, STOKURM.STOK_MALIYET, STOKURM.MIKTARSABITLE, STOKURM.KAYIT_TARIHI,"
               " STOKURM.GECERLILIK_TARIHI, STOKURM.GEC_SON_BILESEN, STOKURM.GEC_SON_MIKTAR, STOKURM.GEC_FLAG,"
               " STOKURM.BASLANGIC_TARIHI, STOKURM.D_YEDEK1, STOKURM.D_YEDEK2, STOKURM.S_YEDEK1, STOKURM.S_YEDEK2,"
               " STOKURM.S_YEDEK3, STOKURM.S_YEDEK4, STOKURM.F_YEDEK1, STOKURM.F_YEDEK2, STOKURM.I_YEDEK1,"
               " STOKURM.I_YEDEK2, STOKURM.B_YEDEK1, STOKURM.B_YEDEK2, STOKURM.C_YEDEK1, STOKURM.C_YEDEK2,"
               " STOKURM.SETNO, STOKURM.GEC_SON_SETNO, STOKURM.GEC_SON_DURUM, STOKURM.OPR_BIL, STOKURM.OPNO,"
               " STOKURM.ACIKLAMA, STOKURM.OPMIK, STOKURM.ISTKODU, STOKURM.SETUPSURE, STOKURM.URETSURE,"
               " STOKURM.GECISSURE, STOKURM.OVERLAPMIK, STOKURM.ISCILIKMAL, STOKURM.DIGERMAL, STOKURM.GENELMAL,"
               " STOKURM.OPERASYON_UAK, STOKURM.SON_OPERASYON, STOKURM.ONCELIK, STOKURM.PLANLAMA_ORANI,"
               " STOKURM.ALTERNATIF_POLITIKASI_DAT, STOKURM.ALTERNATIF_POLITIKASI_ACF,"
               " STOKURM.ALTERNATIF_POLITIKASI_USK, STOKURM.ALTERNATIF_POLITIKASI_MRP, STOKURM.SARFEDILEN_MAMUL,"
               " STOKURM.OPKODU, STOKURM.MAMYAPKOD, STOKURM.HAMYAPKOD, STOKURM.GECSONBILYAPKOD,"
               " STOKURM.KAYITYAPANKUL, STOKURM.KAYITTARIHI, STOKURM.DUZELTMEYAPANKUL, STOKURM.DUZELTMETARIHI,"
               " STOKURM.ISTASYON_KAPASITE";
    // The operation names need the join added below, so the same flag governs the column and the
    // join. Without operation lines in the result there is nothing to name, and the request is
    // ignored.
    const bool operationNames = selection.OperasyonAdlari && selection.OperasyonlarDahil;
    if (operationNames) columns += ", OPERATIONS_KATALOG.OPISIM ";
    // A left join, because a line without a stock record, as an operation may be, must still come
    // back. The variant is part of the match, so that OTOREC is taken from the record of the same
    // variant.
    columns += sql(", ESNSTMAS.OTOREC   FROM STOKURM   LEFT JOIN ESNSTMAS ON (STOKURM.HAM_KODU = ESNSTMAS.STOKKODU) "
                   "AND ({}={}) ",
                   isNullText("STOKURM.HAMYAPKOD"), isNullText("ESNSTMAS.YAPKOD"));
    if (operationNames)
        columns += " LEFT OUTER JOIN OPERATIONS_KATALOG ON (STOKURM.OPKODU = OPERATIONS_KATALOG.OPKODU) ";
    return columns;
}

// Without a reflection only the lines in force now count. With one, the state at that point is
// rebuilt: for 00000005, a withdrawn line with SETNO 00000002 is included if its GEC_SON_SETNO is
// 00000006 but not if it is 00000005, because the end is exclusive. A GEC_SON_SETNO of eight zeros
// sets no end.
SqlText validityCondition(const std::string& reflection) {
    if (reflection.empty()) return " AND GEC_FLAG = 0";
    return sql(" AND ((GEC_FLAG = 0 AND SETNO<={}) OR (GEC_FLAG = 1 AND SETNO <= {} AND "
               " (GEC_SON_SETNO={} OR {}<GEC_SON_SETNO)))",
               reflection, reflection, "00000000", reflection);
}

// --- The copy into a work order

/// A source row goes into the copy: in mode 1 only what is not produced on its own when consumed.
bool copiesRow(int mode, const TXQuery& source) {
    if (mode == 0) return true;
    return mode == 1 && source["OTOREC"].AsChar('H') == 'H';
}

// Copied unchanged in both modes. Each name must exist in ISEMRIREC and in the list of
// recipeLineColumns, as one string addresses both rows. MAMUL_KODU, MAMYAPKOD and OPNO are absent
// because their value depends on the mode, C_YEDEK2 and ISTASYON_KAPASITE because they depend on a
// setting.
constexpr std::string_view copiedColumns[] = {"HAMYAPKOD",
                                              "GECSONBILYAPKOD",
                                              "HAM_KODU",
                                              "MIKTAR",
                                              "STOK_MALIYET",
                                              "MIKTARSABITLE",
                                              "KAYIT_TARIHI",
                                              "GEC_SON_BILESEN",
                                              "GEC_SON_MIKTAR",
                                              "OPKODU",
                                              "OPR_BIL",
                                              "ACIKLAMA",
                                              "OPMIK",
                                              "ISTKODU",
                                              "SETUPSURE",
                                              "URETSURE",
                                              "GECISSURE",
                                              "OVERLAPMIK",
                                              "ISCILIKMAL",
                                              "DIGERMAL",
                                              "GENELMAL",
                                              "ONCELIK",
                                              "PLANLAMA_ORANI",
                                              "F_YEDEK1",
                                              "F_YEDEK2",
                                              "ALTERNATIF_POLITIKASI_DAT",
                                              "ALTERNATIF_POLITIKASI_ACF",
                                              "ALTERNATIF_POLITIKASI_USK",
                                              "ALTERNATIF_POLITIKASI_MRP",
                                              "SARFEDILEN_MAMUL",
                                              "OPERASYON_UAK",
                                              "SON_OPERASYON"};

// Call copyLevel before addConfiguration: the added components are numbered after the copied rows,
// from the state that copyLevel leaves behind. The request is held by reference and must outlive
// the writer.
class RecipeCopyWriter {
public:
    explicit RecipeCopyWriter(const WorkOrderRecipeCopy& copy) : copy_{copy}, sequence_{copy.IlkOpNo} {
        writer_.TableName = "ISEMRIREC";
        writer_.NoQueryInfo = true;
        // The generated key is asked for only when the caller wants the list that pairs source
        // rows with copied ones.
        if (copy.AnahtarListesi) {
            writer_.GetIdentity = true;
            writer_.SequenceName = "TBLISEMRIREC_SEQ";
        }
        // The condition matches no row: the query is opened for its columns alone, and rows are
        // then inserted through it.
        writer_.OpenSQL("SELECT * FROM ISEMRIREC WHERE 1 = 2");
    }

    void copyLevel() {
        if (copy_.Mod != 0 && copy_.Mod != 1) return;
        // Both settings are read once, ahead of the loop, so all rows of a copy are treated alike.
        const bool reservations = RezervStokKullan();
        const bool stations = TezgahPlanlamaAcik();
        for (const auto& row : source_.rows(sourceQuery())) {
            if (!copiesRow(copy_.Mod, source_)) continue;
            startRow();
            writer_["MAMUL_KODU"] = copy_.Mod == 0 ? row["MAMUL_KODU"].AsString() : copy_.HedefMamulKodu;
            writer_["MAMYAPKOD"] = copy_.Mod == 0 ? row["MAMYAPKOD"].AsString() : copy_.HedefYapKod;
            // Rows passed over above take no number. With IlkOpNo 0010 and three rows of which the
            // second is left out, the copies are numbered 0010 and 0011.
            writer_["OPNO"] = copy_.Mod == 0 ? keepLargest(row["OPNO"].AsString()) : nextSequence();
            for (const auto column : copiedColumns) writer_[column] = row[column].value();
            if (reservations) writer_["C_YEDEK2"] = row["C_YEDEK2"].value();
            if (stations) writer_["ISTASYON_KAPASITE"] = row["ISTASYON_KAPASITE"].value();
            // Left unset on the top level, where UstReceteId is 0.
            if (copy_.Mod == 0 && copy_.UstReceteId != 0) writer_["UST_RECETE_ID"] = copy_.UstReceteId;
            postRow(row["INCKEYNO"].AsInteger());
        }
    }

    /// The components that the ordered item's configuration adds to the top level.
    void addConfiguration() {
        // Additions belong to the top level, so a copy made beneath another row must not repeat
        // them.
        if (!copy_.KonfigEkle || copy_.KonfigId <= 0 || copy_.UstReceteId != 0) return;
        const auto additions =
            sql("SELECT TRA.MAMUL_KODU,TRA.HAM_KODU,OPNO,MIKTAR,YENI_HAM_KODU,YENI_MIKTAR FROM CONFIGTRA TRA {}"
                "LEFT JOIN CONFIGMAS MAS {} ON (MAS.INCKEYNO = TRA.CONFIGMAS_ID) WHERE TRA.UST_RECETE_ID = 0 AND "
                "TRA.TIP = {} AND TRA.YENI_HAM_KODU IS NOT NULL AND TRA.CONFIGMAS_ID = {}",
                NoLockHint(), NoLockHint(), "EKP", copy_.KonfigId);
        // The copy loop has ended by now, so source_ can be reopened for the additions.
        for (const auto& row : source_.rows(additions)) {
            startRow();
            writer_["HAM_KODU"] = row["YENI_HAM_KODU"].AsString();
            writer_["MIKTAR"] = row["YENI_MIKTAR"].AsFloat();
            if (copy_.Mod == 0) {
                writer_["MAMUL_KODU"] = row["MAMUL_KODU"].AsString();
                // Continues after the largest number copied: after 0010, 0030 and 0020 the
                // additions get 0031 and 0032. If no row was copied the text is still empty and
                // numbering begins at 0001.
                largestOpNo_ = SiraKoduArtir(largestOpNo_);
                writer_["OPNO"] = largestOpNo_;
            } else {
                writer_["MAMUL_KODU"] = copy_.HedefMamulKodu;
                writer_["OPNO"] = nextSequence();
            }
            // The configuration supplies only codes and quantities; the remaining columns, which a
            // copied row takes from its recipe line, are filled here.
            setAdditionDefaults();
            postRow(0);
        }
    }

private:
    // source_ serves twice: it first looks up the reflection while the text is built, and is then
    // opened with the finished text. The rows come sorted by component, so in mode 1 the new
    // numbers follow that order.
    SqlText sourceQuery() {
        return ReceteSatirlariSorgusu(source_, {.MamulKodu = copy_.MamulKodu,
                                                .YapKod = copy_.YapKod,
                                                .KonfigId = copy_.KonfigId,
                                                .OperasyonAdlari = false,
                                                .OperasyonlarDahil = true,
                                                .RevNo = copy_.RevNo,
                                                .OpNoSirali = false});
    }

    // Opens the new record; fields may be set from here until postRow. GEC_FLAG is 0 even when the
    // source line has since been withdrawn, as happens when an earlier revision is copied.
    void startRow() {
        writer_.InsertRecord();
        writer_["ISEMRINO"] = copy_.IsEmriNo;
        writer_["GEC_FLAG"] = 0;
        if (session().Proje) writer_["PROJE_KODU"] = copy_.ProjeKodu;
    }

    void setAdditionDefaults() {
        writer_["STOK_MALIYET"] = "S";
        writer_["MIKTARSABITLE"] = "H";
        writer_["F_YEDEK1"] = 0;
        writer_["F_YEDEK2"] = 0;
        writer_["OPMIK"] = 1;
        writer_["OPERASYON_UAK"] = "H";
        writer_["SON_OPERASYON"] = "H";
        writer_["OPR_BIL"] = "B";
        for (const auto policy : {"ALTERNATIF_POLITIKASI_DAT", "ALTERNATIF_POLITIKASI_ACF", "ALTERNATIF_POLITIKASI_USK",
                                  "ALTERNATIF_POLITIKASI_MRP"})
            writer_[policy] = "H";
    }

    void postRow(std::int32_t sourceKey) {
        writer_.Post();
        if (copy_.AnahtarListesi) copy_.AnahtarListesi->emplace_back(sourceKey, writer_.IdentityValue);
    }

    // Rows arrive by component and not by operation, so the last number seen need not be the
    // largest. The comparison is one of text, which agrees with numeric order among codes of equal
    // width.
    std::string keepLargest(const std::string& opNo) {
        largestOpNo_ = std::max(largestOpNo_, opNo);
        return opNo;
    }

    // Hands out the current code and then advances, so the first row gets IlkOpNo itself.
    std::string nextSequence() {
        auto current = sequence_;
        sequence_ = SiraKoduArtir(sequence_);
        return current;
    }

    const WorkOrderRecipeCopy& copy_;
    TXQuery writer_;
    TXQuery source_;
    // The next code to hand out in mode 1; mode 0 works with largestOpNo_ instead.
    std::string sequence_;
    std::string largestOpNo_;
};

void logCopy(int message) {
    WriteInternalLog(ModuleMessageText(copyLogName, productionModule), ModuleMessageText(message, productionModule));
}

// --- Slip numbers

bool allDigits(std::string_view text) {
    // The test for empty text is needed because all_of is true for an empty range.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool slipExists(TXQuery& query, const std::string& number) {
    return query.OpenSQL(sql("SELECT URETSON_FISNO FROM STOKURS {} WHERE URETSON_FISNO = {}", NoLockHint(), number));
}

// The prefix must be shorter than the slip number, which SonrakiUretimFisNo ensures before it gets
// here; a longer one would make the fill length negative. For the prefix UR the bounds are UR
// followed by thirteen zeros and UR followed by thirteen nines. Without a prefix only the upper
// bound applies.
SqlText prefixRange(const std::string& prefix) {
    if (prefix.empty()) return sql("URETSON_FISNO<={}", std::string(slipNumberWidth, '9'));
    const auto rest = static_cast<std::size_t>(slipNumberWidth - textLength(prefix));
    return sql("URETSON_FISNO<=  {}And URETSON_FISNO>={}", prefix + std::string(rest, '9'),
               prefix + std::string(rest, '0'));
}

// Only the part after the prefix is filled: UR and 42 give UR0000000000042. Lengths are taken with
// textLength, as in the range above, so that both agree on the width.
std::string padAfterPrefix(const std::string& prefix, std::string_view number) {
    return prefix + PadLeft(number, slipNumberWidth - textLength(prefix), '0');
}

/// The number that the highest slip of the prefix leads to, as the numbering has always drawn it; empty when there is
/// no slip of the prefix.
std::string followingNumber(TXQuery& query, const std::string& prefix) {
    if (!query.OpenSQL(sql("SELECT MAX(URETSON_FISNO) FROM stokurs WHERE\r\n{}", prefixRange(prefix)))) return {};
    const auto highest = query.Fields(0).AsString();
    // MAX over no rows still returns one row, holding NULL, so the absence of slips shows here and
    // not in the result of OpenSQL.
    if (highest.empty()) return {};
    // Positions count from 1, hence the + 1 to reach the first character after the prefix. A
    // highest slip UR17 is widened to UR0000000000017 before it is increased.
    return SayiArtir(padAfterPrefix(prefix, textFrom(highest, textLength(prefix) + 1)));
}

// A series counts from 1, as invoices and work orders do. The prefix leads, so that the next call finds this number
// among those of its prefix.
std::string firstNumber(const std::string& prefix) {
    return padAfterPrefix(prefix, "1");
}

/// One more than the largest number that follows the prefix, read from every slip of the prefix: slips whose number
/// is not all digits, or is shorter, make the highest text no guide to the highest number.
std::string nextFreeNumber(TXQuery& query, const std::string& prefix) {
    // Numbers are compared as digit strings, so their length is not bound to an integer type. If
    // no slip has a usable number, the starting 0 leads to 1.
    std::string highest = "0";
    for (const auto& row :
         query.rows(sql("SELECT URETSON_FISNO FROM STOKURS {} WHERE {}", NoLockHint(), prefixRange(prefix)))) {
        const auto digits = trimLeft(textFrom(row["URETSON_FISNO"].AsString(), textLength(prefix) + 1));
        if (!allDigits(digits)) continue;
        // Strips leading zeros but keeps the last digit: 0042 becomes 42, and 0000 becomes 0 and
        // not an empty text.
        const auto number = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        // With leading zeros gone a longer number is the larger one, and text order decides
        // between equal lengths: 100 beats 99, 57 beats 42.
        if (number.size() > highest.size() || (number.size() == highest.size() && number > highest)) highest = number;
    }
    auto next = padAfterPrefix(prefix, SayiArtir(highest));
    // When the digits after the prefix are used up, increasing them adds a digit and the result
    // exceeds the width. For UR this happens after thirteen nines.
    if (textLength(next) > slipNumberWidth) RaiseWarning("No production slip number is left after " + prefix);
    return next;
}

// Rejects a following number that could not be increased. A highest slip UR12A has no trailing
// digits, so it comes back merely padded, with a letter after the prefix.
bool wellFormed(const std::string& number, const std::string& prefix) {
    return textLength(number) == slipNumberWidth && allDigits(textFrom(number, textLength(prefix) + 1));
}

} // namespace

// The pieces must be joined in this order, since the configuration's join belongs before the
// WHERE. With a revision given, Sorgu is opened to find the reflection, which replaces whatever
// result it held.
SqlText ReceteSatirlariSorgusu(TXQuery& Sorgu, const RecipeLineSelection& Secim) {
    const auto reflection = reflectionOf(Sorgu, Secim.RevNo);
    auto text = recipeLineColumns(Secim);
    if (Secim.KonfigId != 0) text += configurationReplacements(Secim.KonfigId);
    text += sql(" WHERE {}={} AND STOKURM.MAMUL_KODU = {}", isNullText("MAMYAPKOD"), variantLiteral(Secim.YapKod),
                Secim.MamulKodu);
    text += Secim.OperasyonlarDahil ? sql(" AND OPR_BIL In ({},{})", "B", "O") : sql(" AND OPR_BIL={}", "B");
    // A line that has never been withdrawn has no state.
    text += sql(" AND {} <> {}", isNullText("GEC_SON_DURUM"), "K");
    text += validityCondition(reflection);
    // The qualified STOKURM.HAM_KODU sorts by the component of the recipe line, even where a
    // configuration puts another in its place.
    text += Secim.OpNoSirali ? SqlText{" ORDER BY OPNO"} : SqlText{" ORDER BY STOKURM.HAM_KODU, HAMYAPKOD"};
    return text;
}

// The exception is logged and passed on unchanged; rows already posted are not removed here.
void IsEmriReceteYaz(const WorkOrderRecipeCopy& Kopya) {
    RecipeCopyWriter writer{Kopya};
    logCopy(copyStarted);
    try {
        writer.copyLevel();
        writer.addConfiguration();
    } catch (...) {
        logCopy(copyFailed);
        throw;
    }
    logCopy(copyFinished);
}

bool ReceteDonguKontrolu(const RecipeCycleCheck& Kontrol) {
    TXQuery own;
    TXQuery& explosion = Kontrol.Sorgu ? *Kontrol.Sorgu : own;
    if (Kontrol.Sorgu) {
        // The caller may have left the query on any row, and the search has to cover them all.
        // Afterwards it stands on the match, or at the end if there is none.
        explosion.MoveFirst();
    } else {
        // The Exec statement below is SQL Server syntax. A caller on another database can still
        // use the check by passing an open explosion.
        if (!onSqlServer()) throw Exception{"Recipes are exploded in SQL Server's dialect only"};
        explosion.OpenSQL(sql("--Select\r\nExec RECETEGETIR {},{},1,0,{},{},{},{},1,0,0", Kontrol.MamulKodu,
                              Kontrol.MamulYapKod, "", "B", "H", "H"));
    }
    // Both sides are put in upper case, so codes that differ only in case count as the same item.
    const auto component = upperLetters(Kontrol.BilesenKodu);
    const auto variant = upperLetters(Kontrol.BilesenYapKod);
    const auto* codeColumn = Kontrol.SonBilesen ? "GEC_SON_BILESEN" : "HAM_KODU";
    const auto* variantColumn = Kontrol.SonBilesen ? "GECSONBILYAPKOD" : "HAMYAPKOD";
    // Code and variant must match on the same row: the same code with a different variant is
    // another item and does not stop the search.
    for (; !explosion.Eof(); explosion.MoveNext())
        if (upperLetters(explosion[codeColumn].AsString()) == component &&
            upperLetters(explosion[variantColumn].AsString()) == variant)
            return false;
    return true;
}

// Nothing is stored here. Until the caller saves a slip with the number, a further call with the
// same prefix can return it again.
ProductionSlipNumber SonrakiUretimFisNo(const std::string& Onek, TXQuery& Sorgu) {
    if (textLength(Onek) >= slipNumberWidth) return {.KullanilanOnek = {}, .FisNo = Onek};
    // A prefix of digits is a series like any other: read as a whole number it gave every caller the same slip.
    auto number = followingNumber(Sorgu, Onek);
    if (number.empty()) number = firstNumber(Onek);
    // The scan of all slips is costlier, so it runs only if the quick result has the wrong form or
    // is already taken.
    if (!wellFormed(number, Onek) || slipExists(Sorgu, number)) number = nextFreeNumber(Sorgu, Onek);
    return {.KullanilanOnek = Onek, .FisNo = number};
}

std::string SayiArtir(const std::string& Metin) {
    return nextNumber(Metin);
}

// 0009 becomes 0010, 00099 becomes 00100 and 9999 grows to 10000. A code that does not read as an
// integer counts as 0, so the next one is 1 padded to the code's width.
std::string SiraKoduArtir(const std::string& Kod) {
    const auto code = trim(Kod);
    if (code.empty()) return "0001";
    const auto next = std::to_string(tryParseInteger(code).value_or(0) + 1);
    return PadLeft(next, std::max(textLength(code), sequenceCodeWidth), '0');
}

bool TezgahPlanlamaAcik() {
    return IsSwitchOn("MRP", "TEZGAHPLANLAMA");
}

void ReceteStokBaglantisiKur() {
    const auto log = [](int message) {
        WriteInternalLog(ModuleMessageText(linkLogName, productionModule),
                         ModuleMessageText(linkLogText, productionModule) +
                             ModuleMessageText(message, productionModule));
    };
    log(linkStarted);
    try {
        TXQuery query;
        // Bound to the connection of the query, so that the statements below run inside this
        // transaction.
        Transaction transaction{query.attachedConnection()};
        // All marks are cleared first, as the later statements only set E. An item that has
        // dropped out of the recipes would otherwise keep its old mark.
        query.ExecSQL(sql(" UPDATE ESNSTMAS SET MAMULMU = {}, BILESENMI = {}, ESKIBILESENMI = {} WHERE STOKKODU IN "
                          "( SELECT STOK_KODU FROM STSABIT )",
                          "H", "H", "H"));
        if (onSqlServer() || onOracle()) {
            // SQL Server compares the pair as one text, Oracle as a pair.
            const auto mark = [&](const SqlText& column, const SqlText& code, const SqlText& variant,
                                  const SqlText& condition) {
                // An item is identified by code and variant together. The variant is wrapped on
                // both sides, so an item without one can match a recipe line without one.
                query.ExecSQL(
                    onOracle()
                        ? sql(" UPDATE ESNSTMAS SET {} = {} WHERE (STOKKODU,{}) IN (SELECT DISTINCT {},{} FROM STOKURM "
                              "WHERE {})",
                              column, "E", isNullText("YAPKOD"), code, isNullText(variant), condition)
                        : sql(" UPDATE ESNSTMAS SET {} = {} WHERE (STOKKODU+{}) IN (SELECT DISTINCT ({}+{}) AS MKOD "
                              "FROM STOKURM WHERE ({}))",
                              column, "E", isNullText("YAPKOD"), code, isNullText(variant), condition));
            };
            mark("MAMULMU", "MAMUL_KODU", "MAMYAPKOD", "GEC_FLAG=0");
            mark("BILESENMI", "HAM_KODU", "HAMYAPKOD", "GEC_FLAG=0 AND OPR_BIL='B'");
            // Looks at withdrawn lines only. An item used in a current line and in a withdrawn one
            // gets both BILESENMI and ESKIBILESENMI.
            mark("ESKIBILESENMI", "HAM_KODU", "HAMYAPKOD", "GEC_FLAG=1 AND OPR_BIL='B'");
        }
        transaction.commit();
    } catch (...) {
        // The transaction object was destroyed when the try block was left, so this entry is
        // written after the transaction has ended.
        log(linkFailed);
        throw;
    }
    log(linkFinished);
}

} // namespace talvoren
