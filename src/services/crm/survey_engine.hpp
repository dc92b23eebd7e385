#pragma once

#include "platform/base/date_time.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren {

enum class TQVCRMAnketControlType : std::uint8_t { actMemo, actRadio, actChBox, actNone };

/// A control of a survey's form, or a line of answers.
struct TAnketSonuc {
    std::string IcerikKodu;
    std::string SecenekKodu; ///< Empty for free text.
    std::string Cevap;
    double Agirlik = 0;
    std::int32_t IncKeyNo = 0;
    std::int32_t MasIncKeyNo = 0;
    double IcerikAgirlik = 0;
    std::string CtrlID;
    TQVCRMAnketControlType CtrlType = TQVCRMAnketControlType::actNone;
    std::string Baslik;
};

/// Builds a survey's answer form as HTML, collects the answers reported for its controls and saves them. A web form
/// is a fragment and each save a new participation; a Windows form is a whole page, and its saves bring the lines of
/// the participation IncKeyNo in line with the answers.
class TAnketObj {
public:
    explicit TAnketObj(bool IsForWin) : IsForWin{IsForWin} {}

    void AnketHazirla(bool sifirla, bool girisSifirla);
    std::string HtmlMetni() const;
    int KontrolSayisi() const { return static_cast<int>(Kontroller.size()); }
    /// Null at or beyond the count; a negative index fails as a list index.
    std::shared_ptr<TAnketSonuc> Kontrol(int index) const;
    bool CevapVarMi() const;
    void CevapEkle(int index, const std::string& answer, double weight);
    void Kaydet(bool ownTransaction);

    std::string AnketKodu;
    bool MusteriMi = false;
    std::string MusteriKodu;
    std::int16_t KullaniciSubeKodu = 0;
    std::int16_t KULLANICINO = 0;
    std::int32_t IncKeyNo = 0;
    DateTime AnketTarihi;
    const bool IsForWin;

private:
    int firstParticipation() const;
    void OncekiCevaplariYukle();
    void AnketHtmlOlustur();
    std::string IcerikHtml(const std::string& code, int order);
    std::string MetinHtml(const std::string& code, double itemWeight);
    std::string SecenekHtml(const std::string& code, int answerKind, double itemWeight);
    std::string anketBasligi() const;
    const TAnketSonuc* oncekiCevap(std::string_view code) const;
    bool oncedenSecildi(std::string_view code, std::string_view option) const;

    void AnketKontrol() const;
    void MasterEkle();
    void CevapKaydet(const TAnketSonuc& answer) const;
    /// Brings the earlier lines in line with `answers`, leaving in it those that are new.
    void CevaplariBirlestir(std::vector<TAnketSonuc*>& answers) const;

    bool Sifirla = false;
    bool GirisSifirla = false;
    bool OncekiCevapVar = false;
    std::vector<std::shared_ptr<TAnketSonuc>> Kontroller;
    std::vector<TAnketSonuc> OncekiCevaplar;
    std::vector<TAnketSonuc*> Cevaplar; ///< Entries of Kontroller.
    std::vector<std::string> Html;
};

} // namespace talvoren
