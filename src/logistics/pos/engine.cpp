/*
 * Gives the steps of a register transfer their common ground: settings, the register's parameter
 * row, the fields of a line and the record of what was transferred. ParametreleriOku opens a
 * branch's rows and selectRegisterRow makes one current; Parametre, ParametreAcik and the
 * questions built on them read that row, so both calls come first. Line fields are cut from
 * Satirlar by column, and PosTipi must be set before dates or receipt headers are read. IsSorgu is
 * a shared work query, so its result has to be read before another method here uses it. The status
 * file carries a waiting staging to a later run.
 */
#include "logistics/pos/engine.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "integration/providers/factory.hpp"
#include "integration/providers/legacy.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "logistics/pos/packages.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view statusFileName = "Statu.Dat";

/// The header columns of a receipt by which an online transfer knows it again.
struct ReceiptColumns {
    int storeFrom, storeLength;
    int registerFrom, registerLength;
    int cashierFrom, cashierLength;
    int timeFrom, timeLength;
};
// Pairs of first column and length, in the struct's order: store 48 to 53, register 4 to 9,
// cashier 54 to 61, time 36 to 47.
constexpr ReceiptColumns geniusReceipt{48, 6, 4, 6, 54, 8, 36, 12};
// Store 2 to 6 and register 7 to 9 adjoin, and the time at 33 to 38 starts right behind the month
// and day at 29 to 32, so a longer field would run into its neighbour.
constexpr ReceiptColumns ncrReceipt{2, 5, 7, 3, 16, 8, 33, 6};

std::unique_ptr<TBaseARProvider> providerOfTransfer() {
    const ProviderSwitches switches{
        .InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true, .FromTable = false};
    // Read once, while the engine is constructed: turning the switch affects the next engine, not
    // a running one. Both providers get the same switches.
    if (IsSwitchOn("POS", "DARVESKOMBUL"))
        return std::make_unique<TLegacyProvider>(ARProviderBasligiOlustur(), switches);
    return TDurvekProviderFactory::CreateProvider(switches);
}

constexpr std::string_view transferKey = R"(Software\Kavrin\5.0\Pos)";

TransferBounds configuredBounds() {
    const auto& settings = session().settings();
    const TransferBounds usual;
    // Settings are kept in units and bounds in bytes. The fallback is divided by the unit because
    // the result is multiplied by it again: a PaketSiniri of 5 becomes 5 * mebibyte, while
    // PaketOrani and SatirSiniri have unit 1 and stay as entered.
    const auto read = [&](std::string_view name, std::uint64_t fallback, std::uint64_t unit) {
        const auto value = settings.integer(transferKey, name, narrow<std::int64_t>(fallback / unit));
        // The constructor calls this, so a setting of 0 or less means that no engine is made at
        // all.
        if (value <= 0) throw Exception{fmt::format("The setting {} must be above 0, not {}", name, value)};
        return narrow<std::uint64_t>(value) * unit;
    };
    return {.packageBytes = read("PaketSiniri", usual.packageBytes, TransferBounds::mebibyte),
            .packageRatio = read("PaketOrani", usual.packageRatio, 1),
            .fileBytes = read("DosyaSiniri", usual.fileBytes, TransferBounds::mebibyte),
            .lineBytes = narrow<std::size_t>(read("SatirSiniri", usual.lineBytes, 1))};
}

// An exact comparison, case and blanks included; trimming is the caller's affair.
bool listHolds(const std::vector<std::string>& items, const std::string& code) {
    return std::ranges::find(items, code) != items.end();
}

} // namespace

TPosObj::TPosObj(DurumCubugu status)
    : ParamSorgu{std::make_unique<TXQuery>()},
      CariHareketSorgu{std::make_unique<TXQuery>()},
      StokSorgu{std::make_unique<TXQuery>()},
      BarkodSorgu{std::make_unique<TXQuery>()},
      IsSorgu{std::make_unique<TXQuery>()},
      IkinciSorgu{std::make_unique<TXQuery>()},
      HesapSorgu{std::make_unique<TXQuery>()},
      OdemeSorgu{std::make_unique<TXQuery>()},
      MuhSaglayici{providerOfTransfer()},
      status_{std::move(status)} {
    bounds = configuredBounds();
}

TPosObj::~TPosObj() {
    // An exception that left a destructor would end the process, so whatever Temizle throws has to
    // stop here.
    try {
        Temizle();
    } catch (...) {
        // Swallowed: nothing is deleted that a later run needs, so a failure here loses nothing.
    }
}

// Leaves ParamSorgu open, since the Parametre methods read from it later, but closes IsSorgu once
// both flags are copied out. No register row is chosen yet; that takes selectRegisterRow.
void TPosObj::ParametreleriOku(int subeKodu) {
    ParamSorgu->CloseIfActive();
    ParamSorgu->TableName = "Tblposparam";
    // The query holds a single branch, so selectRegisterRow can look a row up by the register
    // type, the first of these fields, alone.
    ParamSorgu->MasterFields = {"pos_tipi", "Sube_Kodu"};
    const auto branch = subeKodu == -1 ? static_cast<int>(company().GetSubeKodu()) : subeKodu;
    ParamSorgu->OpenSQL(sql("Select * From tblPosParam Where Sube_Kodu = {}", branch));

    const bool found =
        subeKodu == -1 ? IsSorgu->OpenSQL(sql("SELECT BARKODDOSYADANMI,KAPALIFATURACARI FROM SFATUPRM WHERE {}",
                                              company().KapsamKosulu()))
                       : IsSorgu->OpenSQL(sql(
                             "SELECT BARKODDOSYADANMI,KAPALIFATURACARI FROM TblSFATUPRM WHERE sube_kodu={}", subeKodu));
    // Without an invoice row both flags are false. The column must be exactly "E" here, whereas
    // ParametreAcik trims and looks at the first character.
    BarkodDosyadanMi = found && IsSorgu->Fields(0).AsString() == "E";
    KapaliFaturaCari = found && IsSorgu->Fields(1).AsString() == "E";
    IsSorgu->CloseIfActive();
}

bool TPosObj::selectRegisterRow(TPosTipi tip) {
    return ParamSorgu->Active() && ParamSorgu->FindKey(static_cast<int>(tip));
}

std::string TPosObj::Parametre(std::string_view column) const {
    const auto field = ParamSorgu->FindField(column);
    return field ? field->AsString() : std::string{};
}

double TPosObj::parameterNumber(std::string_view column) const {
    const auto field = ParamSorgu->FindField(column);
    return field ? field->AsFloat() : 0;
}

bool TPosObj::ParametreAcik(std::string_view column) const {
    // Trimmed first, so " Evet" counts as on; a lower-case "e" does not.
    const auto value = trim(Parametre(column));
    return (value.empty() ? 'H' : value.front()) == 'E';
}

// The columns and code pages of a line are RegisterLine's; these read Satirlar through it.

char TPosObj::SatirKarakteri(int satir, int kolon) const {
    return RegisterLine{itemAt(Satirlar, satir)}.at(kolon);
}

std::string TPosObj::SatirAlani(int satir, int kolon, int uzunluk, bool kirp) const {
    // Lengths above 255 are cut to 255.
    return RegisterLine{itemAt(Satirlar, satir)}.text({kolon, std::min(uzunluk, 255)}, kirp);
}

std::string TPosObj::OemdenAnsi(const std::string& text) {
    // Undoes the ANSI reading to get the register's bytes back, then reads those as OEM. Byte
    // 0x80, for example, arrives as the euro sign of page 1254 and leaves as the Ç of page 857.
    return fromCodePage(toCodePage(text, registerAnsiPage), registerOemPage);
}

// Genius dates only get their slashes exchanged for the current separator and are not checked
// until readDate. For the other types the text is year, month and day without separators:
// "20240315" is read as 2024, 3 and 15 and returned in database form.
std::string TPosObj::TarihCevir(const std::string& text) const {
    if (PosTipi == TPosTipi::ptIBMGenius) return replaceAll(text, "/", std::string(1, currentFormats().dateSeparator));
    const auto year = tryParseInteger(midText(text, 1, 4));
    const auto month = tryParseInteger(midText(text, 5, 2));
    const auto day = tryParseInteger(midText(text, 7, 2));
    const auto date = year && month && day
                          ? DateTime::tryOf(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day))
                          : std::nullopt;
    if (!date) throw EConvertError{fmt::format("'{}' is not a valid date", text)};
    return DateToDbStr(*date);
}

DateTime TPosObj::readDate(const std::string& text) const {
    // Mirrors the two forms TarihCevir returns, so PosTipi must not change between the two calls.
    const auto shown = PosTipi == TPosTipi::ptIBMGenius ? trim(text) : DbDateStrToShortDate(text);
    const auto date = tryParseDate(shown, currentFormats());
    if (!date) throw EConvertError{fmt::format("'{}' is not a valid date", text)};
    return date->dateOnly();
}

bool TPosObj::OnEkliMi(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

std::string TPosObj::OnEkSonrasi(std::string_view text, std::string_view prefix) {
    // Positions 3 to 37 hold the stock code, padded to 35; the configuration code behind it must
    // not come along.
    if (prefix == "S_" && company().EsnekYapi) return trim(midText(text, 3, 35));
    // The min keeps substr from throwing when the text is shorter than the prefix. Whether the
    // text really starts with it is for OnEkliMi to tell.
    return std::string{text.substr(std::min(prefix.size(), text.size()))};
}

std::string TPosObj::YapilandirmaKodu(std::string_view value) {
    // Positions 38 to 52, directly behind the 35 of the stock code.
    return company().EsnekYapi ? trim(midText(value, 38, 15)) : std::string{};
}

bool TPosObj::OnlineAktarimMi() const {
    // These are the two types whose receipt headers AktarilanFisBasligi recognises.
    return ParametreAcik("ONLINEAKTARIM") && (PosTipi == TPosTipi::ptIBMGenius || PosTipi == TPosTipi::ptNCR7400);
}

bool TPosObj::PuanUygulamasiMi() const {
    return ParametreAcik("PUANUYGULAMASI") && PosTipi == TPosTipi::ptNCR7400;
}

bool TPosObj::VeresiyeMi(const std::string& code) const {
    std::vector<std::string> items;
    // Blank items are dropped, so "01; 02;" yields 01 and 02 and an empty code never matches.
    for (const auto& item : split(Parametre("VERESIYE"), ";"))
        if (!trim(item).empty()) items.push_back(trim(item));
    return listHolds(items, code);
}

bool TPosObj::NakitKrediMi(const std::string& code) const {
    // Items are compared as they stand in the list, without the trimming that VeresiyeMi does.
    return IsSwitchOn("POS", "NAKITKREDI") &&
           listHolds(split(session().CustomPrm.ReadString("POS", "NAKITKREDI"), ";"), code);
}

// An NCR header keeps its year at column 72 and month and day at 29 and 31; they are joined in the
// order TarihCevir expects. A header whose date cannot be read throws EConvertError instead of
// returning null.
std::optional<AktarilanFis> TPosObj::AktarilanFisBasligi(int satir) const {
    const bool genius = PosTipi == TPosTipi::ptIBMGenius;
    const auto& line = itemAt(Satirlar, satir);
    if (genius ? !line.starts_with("01") : PosTipi != TPosTipi::ptNCR7400 || !line.starts_with("H"))
        return std::nullopt;
    const auto& columns = genius ? geniusReceipt : ncrReceipt;
    // Each receipt carries its own day, so that one recorded is found again after midnight too.
    const auto day = genius ? SatirAlani(satir, 10, 14)
                            : SatirAlani(satir, 72, 4) + SatirAlani(satir, 29, 2) + SatirAlani(satir, 31, 2);
    return AktarilanFis{.MagazaNo = SatirAlani(satir, columns.storeFrom, columns.storeLength),
                        .PosNo = SatirAlani(satir, columns.registerFrom, columns.registerLength),
                        .KasiyerNo = SatirAlani(satir, columns.cashierFrom, columns.cashierLength),
                        .Tarih = readDate(TarihCevir(day)),
                        .Saat = SatirAlani(satir, columns.timeFrom, columns.timeLength)};
}

void TPosObj::AktarilanFisKaydet(int satir) {
    // Does nothing unless online transfer is on, and skips lines that head no receipt, so it can
    // be called for any line.
    if (!OnlineAktarimMi()) return;
    const auto receipt = AktarilanFisBasligi(satir);
    if (!receipt) return;
    IsSorgu->ExecSQL(sql("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU,DEPO_KODU,MAGAZANO,POSNO,KASIYERNO,TARIH,SAAT,"
                         "AKTARILDI,KAYITYAPANKUL,KAYITTARIHI) VALUES ({},{},{},{},{},{},{},0,{},{})",
                         SubeKodu, DepoKodu, receipt->MagazaNo, receipt->PosNo, receipt->KasiyerNo,
                         sqlDate(receipt->Tarih), receipt->Saat, session().KullaniciAdi, sqlDate(today())));
}

// Marks the open rows of the branch and depot, not those of one file, so SubeKodu and DepoKodu
// must still be the values AktarilanFisKaydet wrote.
void TPosObj::AktarilanFisleriOnayla() {
    IsSorgu->ExecSQL(sql("UPDATE TBLPOSAKTARILANLAR SET AKTARILDI=1,DUZELTMEYAPANKUL={},DUZELTMETARIHI={} "
                         "WHERE SUBE_KODU={} AND DEPO_KODU={} AND AKTARILDI=0",
                         session().KullaniciAdi, sqlDate(today()), SubeKodu, DepoKodu));
}

std::filesystem::path TPosObj::statusFilePath() const {
    // Resolved anew on each call: while CalismaDizini is empty, a change of the process's folder
    // also changes which status file is meant.
    const auto folder = CalismaDizini.empty() ? std::filesystem::current_path() : CalismaDizini;
    return entryWithoutCase(folder, statusFileName);
}

std::optional<PendingTransfer> TPosObj::readPendingTransfer() const {
    std::vector<std::string> lines;
    try {
        // Both line endings are accepted, and no carriage return is left at the end of the path or
        // file name.
        lines = split(replaceAll(readFile(statusFilePath()), "\r\n", "\n"), "\n");
    } catch (const Exception&) {
        return std::nullopt;
    }
    if (lines.empty() || trim(lines[0]) != "1") return std::nullopt;
    // A shorter status is padded with empty lines so that indexes 1 to 5 exist. The max keeps
    // longer ones whole.
    lines.resize(std::max<std::size_t>(lines.size(), 6));
    const auto sessionBranch = tryParseInteger(lines[5]);
    // A branch or depot that is no number becomes 0, while an unreadable session branch stays
    // unknown.
    return PendingTransfer{.Yedek = lines[1],
                           .SubeKodu = narrow<std::int16_t>(tryParseInteger(lines[2]).value_or(0)),
                           .DepoKodu = narrow<std::int16_t>(tryParseInteger(lines[3]).value_or(0)),
                           .DosyaAdi = lines[4],
                           .OturumSubesi =
                               sessionBranch ? std::optional{narrow<std::int16_t>(*sessionBranch)} : std::nullopt};
}

bool TPosObj::belongsToOtherBranch(const PendingTransfer& bekleyen) {
    // An unknown session branch counts as not foreign, so any session may take up such a status.
    return bekleyen.OturumSubesi && *bekleyen.OturumSubesi != company().GetSubeKodu();
}

void TPosObj::writeStatus(const std::optional<PendingTransfer>& bekleyen) const {
    if (!bekleyen) return replacePrivateFile(statusFilePath(), "0\r\n");
    const auto sessionBranch = bekleyen->OturumSubesi ? std::to_string(*bekleyen->OturumSubesi) : std::string{};
    // The order must match the indexes in readPendingTransfer: the mark 1, path, branch, depot,
    // file name, session branch. An unknown session branch is written as an empty line, which
    // reads back as unknown.
    replacePrivateFile(statusFilePath(),
                       fmt::format("1\r\n{}\r\n{}\r\n{}\r\n{}\r\n{}\r\n", bekleyen->Yedek.string(), bekleyen->SubeKodu,
                                   bekleyen->DepoKodu, bekleyen->DosyaAdi, sessionBranch));
}

} // namespace talvoren
