/*
 * Steers one save. ParametreOku reads the switches, and SlipSave carries them together with the
 * slip, its documents and its direction. saveSlip checks that the combination is allowed and hands
 * it to the steps for new papers or to those for the portfolio, which ask place() and AliciTuru()
 * where the papers go and who receives them.
 */
#include "finance/cheques/saving/slip_save.hpp"

#include "core/parameters/company.hpp"
#include "finance/cheques/saving/new_papers.hpp"
#include "finance/cheques/saving/portfolio.hpp"

namespace talvoren {
namespace {

using enum TCekSenetEvrakKaydetmeTipi;

// A missing parameter row counts as off, and no column is then read.
bool isOn(const TXKavSet& row, std::string_view column) {
    return row.Found() && row[column].AsChar() == 'E';
}

void checkShape(const SlipSave& save) {
    constexpr std::size_t mostDocuments = 256;
    if (save.kind.own && save.KaydetmeTipi != ektCekSenVerme)
        save.slip.HataVer(ErrorCode::valueOutOfRange, save.side.receiving()
                                                          ? "Borç Çek / Senet alınamaz"
                                                          : "Borç Çek / Senet(leri) tahsil veya teminata verilemez");
    // Has to come before the steps that call first(), which needs at least one document.
    if (save.documents.empty()) save.slip.HataVer(ErrorCode::valueNotAllowed, "Evrak Sayisi 0 olamaz...");
    if (save.documents.size() > mostDocuments) throw ERangeError{};
    if (save.partial() && !save.kind.note)
        save.slip.HataVer(ErrorCode::valueOutOfRange, "Parçalı tahsilat sadece müşteri senetleri için yapılabilir");
}

} // namespace

SlipParameters ParametreOku(TMerkez& owner, const PaperKind& kind) {
    TXQuery row;
    try {
        SlipParameters parameters;
        row.OpenSQL(sql("SELECT * FROM {}", kind.parameterTable()));
        parameters.localCurrencyOnly = isOn(row, "SADECE_TL");
        parameters.drawnOnAccount = isOn(row, "BANKA_KOD");
        // Without the ledger this is on whatever the column says, so AliciTuru() then never
        // answers ledgerAccount.
        parameters.banksAreAccounts = !company().MuhHesEnt || isOn(row, "SC_TAHTEMC_CARIDEN");
        // Own cheques of one slip may name different accounts in SC_VERENK, so their ledger lines
        // are kept apart even if SC_MUHDETAY is off.
        parameters.ledgerByPaper = isOn(row, "SC_MUHDETAY") || (kind.own && !kind.note && parameters.drawnOnAccount);
        parameters.movementsByPaper = isOn(row, "SC_CARIDETAY");

        row.OpenSQL("SELECT TAHCARIKAYIT FROM MSENTAKPRM");
        parameters.partsAreCredited = isOn(row, "TAHCARIKAYIT");
        return parameters;
    } catch (const EDatabaseError&) {
        owner.SorguHatasiVer(ErrorCode::statementFailed, "Çek/Senet parametreleri okunurken hata oluştu", row);
    }
}

std::string_view SlipSave::place() const {
    switch (KaydetmeTipi) {
    case ektCekSenVerme: return paperPlace::givenToAccount;
    case ektCekSenTahsil: return paperPlace::collection;
    case ektCekSenTeminat: return paperPlace::collateral;
    // A received paper enters the portfolio, and a note stays there after a partial collection, so
    // that further parts can be taken.
    default: return paperPlace::portfolio;
    }
}

Receiver SlipSave::AliciTuru() const {
    // Only collection and collateral can go to anything but a current account; for them the two
    // switches below decide.
    if (KaydetmeTipi != ektCekSenTahsil && KaydetmeTipi != ektCekSenTeminat) return Receiver::currentAccount;
    if (!parameters.banksAreAccounts) return Receiver::ledgerAccount;
    return company().banksIntegrated ? Receiver::bankAccount : Receiver::currentAccount;
}

bool SlipSave::run(TXQuery& query, SqlText statement, ErrorCode code, std::string_view failure) const {
    try {
        query.SetLog(slip.sirket().Log());
        return query.OpenSQL(std::move(statement));
    } catch (const EDatabaseError&) {
        slip.SorguHatasiVer(code, failure, query);
    }
}

void saveSlip(const SlipSave& save) {
    checkShape(save);
    if (save.side.receiving()) {
        AlmaKontrol(save);
        NumaraVerVeKaydet(save);
    } else if (save.kind.own) {
        // checkShape has left giving out as the only way to save own papers.
        BorcEvrakVermeKontrol(save);
        NumaraVerVeKaydet(save);
    } else {
        PortfoyCikis(save);
    }
}

} // namespace talvoren
