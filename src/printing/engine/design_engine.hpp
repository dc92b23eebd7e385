#pragma once

#include "core/data/query.hpp"
#include "platform/automation/object.hpp"
#include "platform/windows/print_windows.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/job_folder.hpp"
#include "printing/engine/print_log.hpp"
#include "printing/layout/layout.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {

class KavrinCoreScript;
class TKavrinDizaynCoreCOM;

/// What a second print of a document that was printed before does.
enum class TekrarModu : std::uint8_t { none = 0, ask = 1, refuse = 2 };

/// The kind of the value that a field's text was last made from.
enum class DegerTuru : std::uint8_t { text = 0, number = 1, date = 2 };

/// The events of a layout's script, by index.
enum class BasimOlayi : std::uint8_t { none = 0, baslangic = 1, bitis = 2, hata = 3, sonunda = 4, genel = 5 };

/// A record's stored picture: its table kind and its code.
struct ResimKaynagi {
    std::uint8_t tableKind = 0;
    std::string code;
};

/// A data set of a graphic layout, by the name its report template knows it by.
struct VeriKumesi {
    std::string name;
    std::unique_ptr<TXQuery> query;
};

/// What the engine shows while it prints; each engine has its own, and its own window where one may open.
using BasimIlerlemesi = PrintProgressSheet;

/// The design engine: fills a text print layout with a document's values. A descendant knows the document and prints
/// its pages (Yazdir); the engine turns each field into its text and brackets the print with its events and its log.
/// One thread uses an engine; engines share nothing.
class TBasim {
public:
    static constexpr int descriptionCount = 50;
    static constexpr int totalCount = 10;

    explicit TBasim(std::int32_t layoutNumber);
    virtual ~TBasim();
    TBasim(const TBasim&) = delete;
    TBasim& operator=(const TBasim&) = delete;

    /// Loads the layout and sets up its script.
    bool DizaynOku();

    /// Prints. False, and a log row with the failure, when the output failed; false without a row when the user
    /// cancelled. An exception is logged and passes on.
    virtual bool Bas(std::int32_t designType, bool logAndCheck, bool graphic, TekrarModu repeat);

    // What a descendant supplies.
    virtual bool Yazdir() = 0;
    /// Program field ALANNO, formatted by the field's width, decimals and title.
    virtual std::string ProgramSahaDegeri(const TDizaynSaha& field) = 0;
    virtual ResimKaynagi ResimKaynagiAl(const TDizaynSaha& field) = 0;
    virtual std::string BasimAnahtari() = 0;
    virtual std::string BelgeTanimi() = 0;

    // What a descendant may change.
    virtual std::string SabitMetin(const TDizaynSaha& field);
    virtual std::string AciklamaMetni(const TDizaynSaha& field);
    virtual std::string SqlSahaDegeri(const TDizaynSaha& field);
    virtual std::string HesapSahaDegeri(const TDizaynSaha& field);
    virtual std::string ScriptCalistir(const TDizaynSaha& field, BasimOlayi event, bool registerOnly);
    virtual bool KosulSaglaniyor(const TDizaynSaha& field);
    virtual std::string SahaDegeri(const TDizaynSaha& field, bool keepSeparators);
    virtual void BasimHazirla();
    virtual void BasimBitir();
    virtual void SatiraGit(int line);
    virtual void BelgeyeGit(int document);
    virtual int SatirSayisi();
    virtual int BelgeSayisi();
    virtual bool AciklamalariSor();
    virtual bool SatirAtlansin(int line);
    virtual void BasimSonrasi();
    /// The outputs that this engine does not build itself.
    virtual bool WordIleBas();
    virtual bool RaporTasarimiIleBas();
    /// The open data sets that a graphic layout's report template gets; none unless the document gives some.
    virtual std::vector<VeriKumesi> VeriKumeleri();

    // Fields
    TDizaynSaha* Saha(int index);
    int SahaSayisi() const { return static_cast<int>(layout_.fields.size()); }
    /// The first field of the area (and row, unless -1); -1 for none.
    int SahaBul(SahaYeri area, int row = -1) const;
    BasimStili BasimModuStili(int index) const;
    void SahaListesiSakla();
    void SahaListesiGeriYukle();
    /// The picture of the field at that index, for the channel's row; none unless it is a picture field.
    PictureField ResimSahasiAyarla(int index);
    std::string ResimDosyasi(const TDizaynSaha& field);

    // Formatting
    std::string SayiBicimle(int width, int decimals, bool wholeNumber, double value) const;
    std::string SayiSahaMetni(const TDizaynSaha& field, bool wholeNumber, double value);
    std::string TarihSahaMetni(const TDizaynSaha& field, DateTime value);
    std::string SahaMetniYerlestir(const std::string& text, const TDizaynSaha& field);

    // Descriptions and totals
    int AciklamalariTopla();
    bool AciklamaFormu(int count);
    bool AciklamalariAl();
    int ToplamSahalariniNumarala();
    /// Adds to the field's page total; a field without a total index has none.
    void ToplamaEkle(const TDizaynSaha& field, double value);
    /// Whether the page is full after `linesOnPage` document lines that left the page at `currentLine`: once the
    /// lines reach MAXKALADEDI rows below KALBASSAT, but never before one line stands on the page.
    bool SayfaDolu(int currentLine, int linesOnPage) const;

    void EksikSahaUyarisi(const TDizaynSaha& field);
    void OlayTetikle(BasimOlayi event);
    bool SqlKalemVarMi() const { return !layout_.lineSql.empty(); }
    bool WordCiktisiMi() const { return layout_.genel.PRINTERPORT == channelNumber(PrintChannel::word); }

    const Layout& layout() const { return layout_; }
    const TDizaynSabit& sabit() const { return layout_.sabit; }
    const TGenel& genel() const { return layout_.genel; }
    std::int32_t layoutNumber() const { return layoutNumber_; }
    bool graphic() const { return graphic_; }
    /// The job's private folder, made when first asked for.
    const std::filesystem::path& isKlasoru();
    const BasimIlerlemesi& progress() const { return progress_; }
    /// What the progress shows as its description.
    void AciklamaYaz(std::string text);
    /// The 'I' field whose script runs; none between them.
    const TDizaynSaha* runningField() const { return runningField_; }
    /// What the layout's script has as KAVRINDIZAYNCORE; none before the layout is read.
    TKavrinDizaynCoreCOM* designCore() const { return designCore_.get(); }
    DegerTuru lastValueKind() const { return lastValueKind_; }
    const std::string& scriptText() const { return scriptText_; }
    std::array<TAciklama, descriptionCount>& descriptions() { return descriptions_; }

    std::string output;     ///< What a stream print produced.
    std::uint16_t copy = 0; ///< The copy being printed.
    std::uint8_t line = 0;  ///< Of the page.
    std::uint8_t pageNumber = 1;
    ShortText<15> documentNumber;
    std::array<double, totalCount> totals{}; ///< By total index 1..10.
    std::optional<SonBasim> lastPrint;
    page::Document graphicPages; ///< What the last print of a graphic layout laid out.

protected:
    /// The layout's fields, which a printer may rearrange between SahaListesiSakla and SahaListesiGeriYukle.
    std::vector<TDizaynSaha>& fields() { return layout_.fields; }
    /// A copy of the field made a program field of that number.
    static TDizaynSaha programField(const TDizaynSaha& field, std::int16_t number, int width, int decimals);

private:
    void ScriptHazirla();
    std::string resolveFunctions(const TDizaynSaha& field, const std::string& text);
    double operandValue(TDizaynSaha& field, char type, char cell, std::int16_t number, double constant,
                        const std::array<double, 5>& cells);
    std::string conditionOperand(const TDizaynSaha& field, char type, std::int16_t number, const std::string& constant,
                                 bool& numeric);
    void BasimLoguYaz(std::int32_t designType, const std::string& error);
    void showProgress();

    std::int32_t layoutNumber_;
    Layout layout_;
    std::vector<TDizaynSaha> spareFields_;
    bool graphic_ = false;
    std::array<TAciklama, descriptionCount> descriptions_{};
    std::vector<std::string> clientDescriptions_; ///< Of a remote client, for the print under way.
    Ref<KavrinCoreScript> script_;
    Ref<TKavrinDizaynCoreCOM> designCore_;
    std::string scriptText_;
    const TDizaynSaha* runningField_ = nullptr;
    DegerTuru lastValueKind_ = DegerTuru::text;
    BasimIlerlemesi progress_;
    std::unique_ptr<PrintProgressWindow> progressWindow_;
    std::optional<JobFolder> jobFolder_;
};

} // namespace talvoren
