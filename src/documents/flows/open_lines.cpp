/*
 * Reads the lines of orders, offers, requests or dispatch notes together with the quantities other
 * documents have taken from them. OpenLineQuery turns the filter into one Select over the header
 * and line tables, runs it on the caller's query and makes an OpenLine of each row. How transfers
 * are counted is decided in one place, deliveries(), which serves both the condition in the
 * database and the figures read back. The columns selected and the columns read depend on the same
 * company and session settings and have to change together.
 */
#include "documents/flows/open_lines.hpp"

#include "core/parameters/company.hpp"
#include "documents/storage/record_columns.hpp"

namespace talvoren {
namespace {

/// Which of an order line's delivered quantities count.
enum class Deliveries { all, toWarehouses, toCustomers };

// Pairs each field with a result column, so every name here must also be selected in columns().
// "Gen_Isk#o" stands for the three columns Gen_Isk1o to Gen_Isk3o.
constexpr RecordColumn<OpenLine> plainColumns[] = {
    column<&OpenLine::Stok_Kodu>("Stok_Kodu"),
    column<&OpenLine::Fisno>("Fisno"),
    column<&OpenLine::Depo_Kodu>("Depo_Kodu"),
    column<&OpenLine::IncKeyNo>("IncKeyNo"),
    column<&OpenLine::STHAR_BF>("STHAR_BF"),
    column<&OpenLine::STHAR_TESTAR>("STHAR_TESTAR"),
    column<&OpenLine::StHar_Sip_Turu>("StHar_Sip_Turu"),
    column<&OpenLine::Sthar_Htur>("Sthar_Htur"),
    column<&OpenLine::parcelLink>("L_Yedek9"),
    column<&OpenLine::STHAR_NF>("STHAR_NF"),
    column<&OpenLine::Sthar_Kdv>("Sthar_Kdv"),
    column<&OpenLine::Baglanti_No>("Baglanti_No"),
    column<&OpenLine::STHAR_Tarih>("STHAR_Tarih"),
    column<&OpenLine::GenIskOran>("Gen_Isk#o"),
};

/// Where items may be configured.
constexpr RecordColumn<OpenLine> configurationColumns[] = {
    column<&OpenLine::YapKod>("YapKod"),
    column<&OpenLine::CLC_YAPACIK>("CLC_YAPACIK"),
};

class OpenLineQuery {
public:
    // line_ and header_ are built from kind_, which must stay declared before them. The filter is
    // held by reference and may be a temporary, so the object should not outlive the call that
    // made it.
    OpenLineQuery(const TGnlFat& document, const OpenLineFilter& filter)
        : document_{document},
          filter_{filter},
          kind_{filter.kind},
          line_{lineTable(kind_)},
          header_{headerTable(kind_)} {}

    std::vector<OpenLine> read(TXQuery& query) const {
        // A plain listing reads without locks; a locking one must leave the hint out.
        const auto hint = filter_.lock ? SqlText{} : NoLockHint();
        const auto tables = sql("{0} {2}, {1} {2}", header_, line_, hint);
        const auto where = conditions();
        const auto text = sql("Select {1}\r\n From {2}{3}\r\n Where {4}\r\n"
                              "Order By {0}.FisNo,{0}.Stra_Sipkont,{0}.Stok_Kodu,{0}.DEPO_KODU",
                              line_, columns(), tables, configurationJoin(), where);
        // The conditions name both tables while the lock is for the line table alone, so they are
        // wrapped in a subquery that yields line keys.
        if (filter_.lock)
            query.OpenSQL(text, lineTable(kind_, TableAccess::direct),
                          sql(" Where IncKeyNo In (Select IncKeyNo From {} Where {})", tables, where));
        else
            query.OpenSQL(text);

        std::vector<OpenLine> lines;
        for (const auto& row : query) lines.push_back(lineOf(row));
        return lines;
    }

private:
    SqlText linkColumn() const { return isDispatchNote(kind_) ? SqlText{"Stra_Irskont"} : SqlText{"Stra_Sipkont"}; }

    // Transfers are counted apart just for orders, with DAT_TESAYRI on and withTransfers off. In
    // any other case the stored totals are taken whole.
    Deliveries deliveries() const {
        if (!SiparisMi(kind_) || !document_.Prm.DAT_TESAYRI.on() || filter_.withTransfers) return Deliveries::all;
        return filter_.forWarehouseDocument ? Deliveries::toWarehouses : Deliveries::toCustomers;
    }

    // The optional columns come under the same tests as in lineOf and readQuantities; a column
    // read but not selected would be missing from the row.
    SqlText columns() const {
        auto text = sql("Stok_Kodu, {1},Depo_Kodu,StHar_GCMik, STHAR_MALFISK, IncKeyNo, Firma_DovTut,Firma_DovMal,"
                        "STHAR_BF, STHAR_TESTAR,{0}.StHar_Sip_Turu,{0}.Sthar_Htur,StHar_GCMik2,{0}.L_Yedek9,STHAR_NF,"
                        "Sthar_Kdv,Baglanti_No,Fisno,Gen_Isk1o,Gen_Isk2o,Gen_Isk3o,STHAR_Tarih,KKMalF,{0}.f_yedek3,"
                        "{0}.f_yedek4",
                        line_, linkColumn());
        if (company().EsnekYapi) text += sql(",{}.YapKod,ESNYAPMAS.YAPACIK CLC_YAPACIK", line_);
        if (session().Proje) text += sql(",{}.Proje_Kodu", line_);
        if (kind_ == DocumentKind::salesOrder)
            text += sql(",{0}KVF_SEVKYUKKALMIKGETIR(FISNO,Stra_Sipkont,1) SEVKKALMIK"
                        ",{0}KVF_SEVKYUKKALMIKGETIR(FISNO,Stra_Sipkont,2) SEVKKALMALFISK",
                        SqlDboPrefix());
        return text;
    }

    // An outer join, so that lines without a configuration stay in the list. It is appended to
    // "header, line" and can refer just to the table directly before it, so the line table has to
    // come last there.
    SqlText configurationJoin() const {
        return company().EsnekYapi ? sql(" Left Outer Join EsnYapMas on {}.Yapkod = Esnyapmas.Yapkod", line_)
                                   : SqlText{};
    }

    SqlText conditions() const {
        std::vector<SqlText> all;
        addJoin(all);
        addLineFilters(all);
        addHeaderFilters(all);
        if (filter_.drawnOnly) all.push_back(drawnCondition());
        // The letter is often absent, and a comparison with null is not true, so it is replaced
        // before the test; otherwise lines without a letter would drop out along with the planned
        // ones.
        if (!faturaSwitch("PLANLISIPARISGETIR"))
            all.push_back(SqlIsNull(line_ + ".c_yedek6", TFieldType::ftString) + " <> 'P'");
        // Each condition gets its own brackets because some contain an Or, which would otherwise
        // swallow its neighbours.
        return "(" + joinSql(all, ")\r\nAnd (") + ")";
    }

    void addJoin(std::vector<SqlText>& all) const {
        // The lines of an order of all branches are each in their own.
        all.push_back(sql("{}.Sube_kodu In ({}.Sube_kodu, -1)", header_, line_));
        // Without allBranches, a line of branch 3 is listed only for a document of branch 3, even
        // if its header is for all branches.
        if (!filter_.allBranches) all.push_back(sql("{}.Sube_kodu = {}", line_, document_.Sube));
        all.push_back(sql("{}.FtIrsip = {}", header_, codeOf(kind_)));
        all.push_back(sql("Sthar_gckod = {}", directionOf(kind_)));
        all.push_back(sql("{}.Fisno = {}.Fatirs_no", line_, header_));
        // The number alone is not enough: documents of different kinds or accounts may share it.
        // The line holds the account in sthar_aciklama.
        all.push_back(sql("{}.sthar_ftirsip = {}.Ftirsip", line_, header_));
        all.push_back(sql("{}.sthar_aciklama = {}.Cari_kodu", line_, header_));
    }

    void addLineFilters(std::vector<SqlText>& all) const {
        // Any negative link means no restriction, while 0 is a value to match. A given link names
        // the line itself, so the parcel rules are then dropped.
        const bool anyLink = filter_.link < 0;
        const bool byParcels = KarmaKoliKullanilirMi() && !filter_.everyParcelLine && anyLink;
        if (!filter_.number.empty()) all.push_back(sql("FisNo = {}", filter_.number));
        // With parcelKey 70, the row with key 70 and the rows whose L_Yedek9 is 70 pass, and the
        // stock code is not looked at. The next condition then narrows them: by default to
        // L_Yedek9 above 0, the components, and with withoutComponents to -1 or 0.
        if (byParcels && !filter_.number.empty() && filter_.parcelKey > 0)
            all.push_back(sql("{0}.Inckeyno = {1} Or {0}.L_Yedek9 = {1}", line_, filter_.parcelKey));
        else if (!filter_.stockCode.empty())
            all.push_back(sql("Stok_Kodu = {}", filter_.stockCode));
        if (byParcels)
            all.push_back(line_ +
                          (filter_.withoutComponents ? SqlText{".L_Yedek9 In (-1, 0)"} : SqlText{".L_Yedek9 > 0"}));
        if (company().PlasiyerVar && !filter_.salesman.empty())
            all.push_back(sql("Plasiyer_Kodu = {}", filter_.salesman));
        if (filter_.defaultMovementOnly) all.push_back(sql("StHar_HTur = {}", propertiesOf(kind_).movementType));
        if (!anyLink) all.push_back(sql("{} = {}", linkColumn(), filter_.link));
        // Purchase requests are listed whatever account is asked for, here and in
        // addHeaderFilters.
        if (!filter_.lineAccount.empty() && kind_ != DocumentKind::purchaseRequest)
            all.push_back(sql("Sthar_CariKOd = {}", filter_.lineAccount));
        if (filter_.contract != 0) all.push_back(sql("Baglanti_No = {}", filter_.contract));
    }

    void addHeaderFilters(std::vector<SqlText>& all) const {
        using enum OpenLineFilter::HeaderTypes;
        if (!filter_.account.empty() && kind_ != DocumentKind::purchaseRequest && !filter_.forWarehouseDocument)
            all.push_back(sql("{}.Cari_Kodu = {}", header_, filter_.account));
        // Orders whose header is still marked pending are left out; a header without a code counts
        // as not pending.
        if (SiparisMi(kind_))
            all.push_back(
                sql("{} <> {}", SqlIsNull(header_ + ".Update_Kodu", TFieldType::ftString), pendingUpdateCode));
        if (filter_.headerTypes == one) all.push_back(sql("{}.Tipi = {}", header_, filter_.TIPI));
        if (filter_.headerTypes == openToReturn)
            all.push_back(sql("{}.Tipi In ({})", header_, std::array{ft_Acik, ft_Muhtelif, ft_Iade}));
    }

    // Has to agree with delivered(). If 10 were delivered and all 10 went to warehouses, the
    // difference is 0 and the line is not listed for customers. Free goods alone are enough to
    // list it.
    SqlText drawnCondition() const {
        switch (deliveries()) {
        case Deliveries::toWarehouses: return sql("{0}.f_yedek3 > 0 Or {0}.f_yedek4 > 0", line_);
        case Deliveries::toCustomers:
            return sql("Firma_DovTut-{0}.f_yedek3 > 0 Or Firma_DovMal-{0}.f_yedek4 > 0", line_);
        default: return "Firma_DovTut > 0 Or Firma_DovMal > 0";
        }
    }

    /// The database keeps the delivered quantities without their free goods.
    double delivered(const TXKavSet& row, std::string_view altogether, std::string_view toWarehouses) const {
        // With 10 delivered in all and 4 of them to warehouses, the result is 4 for toWarehouses,
        // 6 for toCustomers and 10 for all.
        switch (deliveries()) {
        case Deliveries::toWarehouses: return row[toWarehouses].AsFloat();
        case Deliveries::toCustomers: return row[altogether].AsFloat() - row[toWarehouses].AsFloat();
        default: return row[altogether].AsFloat();
        }
    }

    // Needs parcelLink, so the plain columns must be read first; a parcel's head has its figures
    // in columns of its own. The stored quantity includes the free goods: 12 with 2 free gives
    // quantity 10 and freeGoods 2. The remaining fields take what delivered() counts and are not
    // subtracted from quantity.
    void readQuantities(const TXKavSet& row, OpenLine& line) const {
        const bool parcelHead = KarmaKoliKullanilirMi() && line.parcelLink == parcelHeadLink;
        line.freeGoods = row[parcelHead ? "KKMalF" : "STHAR_MALFISK"].AsFloat();
        line.quantity = row[parcelHead ? "StHar_GCMik2" : "StHar_GCMik"].AsFloat() - line.freeGoods;
        line.remaining = delivered(row, "Firma_DovTut", "F_yedek3");
        line.remainingFreeGoods = delivered(row, "Firma_DovMal", "F_yedek4");
        if (kind_ != DocumentKind::salesOrder) return;

        // On sales orders, goods on loading count as taken too: 6 delivered and 3 on loading give
        // 9.
        line.onLoading = row["SEVKKALMIK"].AsFloat();
        line.remaining += line.onLoading;
        line.remainingFreeGoods += row["SEVKKALMALFISK"].AsFloat();
    }

    // Fields whose columns were not selected keep their default "NULL".
    OpenLine lineOf(const TXKavSet& row) const {
        OpenLine line;
        readColumns(row, line, plainColumns);
        line.link = row[linkColumn().str()].AsSmallInt();
        readQuantities(row, line);
        if (company().EsnekYapi) readColumns(row, line, configurationColumns);
        if (session().Proje) line.Proje_Kodu = row["Proje_Kodu"].AsString();
        return line;
    }

    const TGnlFat& document_;
    const OpenLineFilter& filter_;
    const DocumentKind kind_;
    const SqlText line_;
    const SqlText header_;
};

} // namespace

std::vector<OpenLine> AcikKalemleriGetir(const TGnlFat& document, TXQuery& query, const OpenLineFilter& filter) {
    if (!isDispatchNote(filter.kind) && !isOrderOrOffer(filter.kind)) return {};
    return OpenLineQuery{document, filter}.read(query);
}

std::vector<OpenLine> drawnLines(const TGnlFat& document, TXQuery& query) {
    const auto& header = document.Ust;
    // withTransfers makes deliveries() count everything, so a line drawn on by a transfer alone is
    // found as well. everyParcelLine keeps heads and components, and an order of all branches
    // needs allBranches because its lines are stored under their own.
    return AcikKalemleriGetir(document, query,
                              {.kind = header.Tip,
                               .number = header.FATIRS_NO,
                               .drawnOnly = true,
                               .allBranches = isOrderOfAllBranches(header),
                               .everyParcelLine = true,
                               .withTransfers = true});
}

} // namespace talvoren
