#pragma once

#include "platform/base/date_time.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvoren {

class TXQuery;

/// Which open documents count, the same for every question of a run.
struct AcikBelgeSecimi {
    bool SipKont = false;                         ///< Supplier orders.
    bool IsEmriKont = false;                      ///< Work orders.
    bool TalepKontrol = false;                    ///< Requisitions.
    std::string IsEmriNoBas, IsEmriNoBit;         ///< The work orders that count; empty is no bound.
    std::string IsEmrHaricNoBas, IsEmrHaricNoBit; ///< Those that do not.
};

/// What is on order for an item in a window, summed over the session's company and the run's other companies, each
/// question asked of the database once.
class TSipEngine {
public:
    /// EKavrinWarning for a company that the server does not know.
    explicit TSipEngine(const std::vector<std::string>& sirketListesi);
    ~TSipEngine();

    /// Leaves in the three totals what is due from baslangic up to tarih. A kind that does not count gives 0.
    bool AcikMiktarlariBul(const std::string& stokKodu, const std::string& yapKod, const AcikBelgeSecimi& secim,
                           DateTime tarih, DateTime baslangic);

    double AcikSiparis = 0;
    double AcikIsemri = 0;
    double AcikTalep = 0;
    /// The configuration code is left out of every question.
    bool GnlYapKodDestek = false;
    const std::vector<std::string> SirketListesi;

private:
    struct Answer {
        double siparis = 0, isemri = 0, talep = 0;
    };
    Answer ask(const std::string& stokKodu, const std::string& yapKod, const AcikBelgeSecimi& secim, DateTime tarih,
               DateTime baslangic);
    double total(TXQuery& query, const std::vector<std::string>& values);

    std::unique_ptr<TXQuery> SipSorgusu, IsemriSorgusu, TalepSorgusu;
    std::unordered_map<std::string, Answer> answers_;
};

} // namespace talvoren
