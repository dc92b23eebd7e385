#include "printing/documents/document_printer.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "documents/model/document.hpp"
#include "documents/notices/notices.hpp"
#include "documents/storage/movement_query.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "printing/engine/print_log.hpp"
#include "scripting/amount_words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

namespace talvoren {
namespace {

using Deger = std::variant<std::string, double, DateTime>;

/// What a field's value is read from.
struct Kaynak {
    const TGnlFat& document;
    const TGnlKalem* line; ///< None outside the lines.
    int lineNumber;        ///< From 1.
    int lineCount;
    int page;
    int copy;
};

struct Alan {
    std::int16_t number;
    AlanTuru kind;
    Deger (*value)(const Kaynak&);
};

using enum AlanTuru;

std::string str(const auto& value) {
    return value.str();
}

double lineAmount(const Kaynak& source) {
    return source.document.Kalemler.KalemTutari(*source.line);
}

// The account of the document, as its engine read the card.
constexpr Alan accountFields[] = {
    {5000, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_KOD); }},
    {5001, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_TEL); }},
    {5002, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_IL); }},
    {5003, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_ISIM); }},
    {5005, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.GRUP_KODU); }},
    {5006, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.RAPOR_KODU[1]); }},
    {5007, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.RAPOR_KODU[2]); }},
    {5008, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_ADRES); }},
    {5009, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.CARI_ILCE); }},
    {5010, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.VERGI_DAIRESI); }},
    {5011, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.VERGI_NUMARASI); }},
    {5012, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.FAX); }},
    {5013, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.POSTAKODU); }},
    {5016, number, [](const Kaynak& s) -> Deger { return s.document.Ust.Cari.RISK_SINIRI; }},
    {5022, number, [](const Kaynak& s) -> Deger { return s.document.Ust.Cari.CM_BORCT; }},
    {5023, number, [](const Kaynak& s) -> Deger { return s.document.Ust.Cari.CM_ALACT; }},
    {5026, number, [](const Kaynak& s) -> Deger { return s.document.Ust.Cari.ISKONTO_ORANI; }},
    {5027, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.document.Ust.Cari.VADE_GUNU); }},
    {5029, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.ACIK[1]); }},
    {5030, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.ACIK[2]); }},
    {5031, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.ACIK[3]); }},
    {5032, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.M_KOD); }},
    {5037, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Cari.PLASIYER_KODU); }},
    {5039, text,
     [](const Kaynak& s) -> Deger {
         return str(s.document.Ust.Cari.VERGI_DAIRESI) + " " + str(s.document.Ust.Cari.VERGI_NUMARASI);
     }},
    {5040, text,
     [](const Kaynak& s) -> Deger {
         const auto& card = s.document.Ust.Cari;
         return card.CARI_ILCE.str().empty() ? str(card.CARI_IL) : str(card.CARI_ILCE) + "/" + str(card.CARI_IL);
     }},
    {5041, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.CARI_KOD2); }},
    {5042, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.TeslimCari.CARI_ISIM); }},
    {5043, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.TeslimCari.CARI_ADRES); }},
};

// The header and the totals.
constexpr Alan headerFields[] = {
    {6000, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.FATIRS_NO); }},
    {6001, date, [](const Kaynak& s) -> Deger { return s.document.Ust.TARIH; }},
    {6002, text, [](const Kaynak& s) -> Deger { return documentName(s.document.Ust.Tip); }},
    {6003, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.CARI_KODU); }},
    {6004, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.ACIKLAMA); }},
    {6005, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Pla_kodu); }},
    {6006, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.Proje_Kodu); }},
    {6007, date, [](const Kaynak& s) -> Deger { return s.document.Ust.SIPARIS_TEST; }},
    {6008, date, [](const Kaynak& s) -> Deger { return s.document.Ust.ODEMETARIHI; }},
    {6009, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.document.Ust.ODEMEGUNU); }},
    {6010, number, [](const Kaynak& s) -> Deger { return s.document.Ust.BRUTTUTAR; }},
    {6011, number, [](const Kaynak& s) -> Deger { return s.document.Ust.SAT_ISKT; }},
    {6012, number, [](const Kaynak& s) -> Deger { return s.document.Ust.MFAZ_ISKT; }},
    {6013, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskTutar[1]; }},
    {6014, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskTutar[2]; }},
    {6015, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskTutar[3]; }},
    {6016, number, [](const Kaynak& s) -> Deger { return s.document.Ust.KDV; }},
    {6017, number, [](const Kaynak& s) -> Deger { return s.document.Ust.FAT_ALTM1; }},
    {6018, number, [](const Kaynak& s) -> Deger { return s.document.Ust.FAT_ALTM2; }},
    {6019, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GENELTOPLAM; }},
    {6020, number, [](const Kaynak& s) -> Deger { return s.document.Ust.DovizTut; }},
    {6021, number, [](const Kaynak& s) -> Deger { return s.document.Ust.TOPLAM_MIK; }},
    {6022, number, [](const Kaynak& s) -> Deger { return s.document.Ust.YUVARLAMA; }},
    {6023, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskOran[1]; }},
    {6024, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskOran[2]; }},
    {6025, number, [](const Kaynak& s) -> Deger { return s.document.Ust.GenIskOran[3]; }},
    {6026, text, [](const Kaynak& s) -> Deger { return YaziIleTutarDovizli(s.document.Ust.GENELTOPLAM); }},
    {6027, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.S_Yedek1); }},
    {6028, text, [](const Kaynak& s) -> Deger { return str(s.document.Ust.SIPARIS_NUMARASI); }},
    {6029, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.document.Ust.DovizTip); }},
};

// The print itself.
constexpr Alan generalFields[] = {
    {7000, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.page); }},
    {7001, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.copy); }},
    {7002, date, [](const Kaynak&) -> Deger { return today(); }},
    {7003, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.lineCount); }},
    {7004, text, [](const Kaynak&) -> Deger { return session().KullaniciAdi; }},
    {7005, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.document.Ust.Sube_Kodu); }},
};

// The current line; outside the lines each gives an empty text.
constexpr Alan lineFields[] = {
    {8000, text, [](const Kaynak& s) -> Deger { return str(s.line->Stok_Kodu); }},
    {8001, number, [](const Kaynak& s) -> Deger { return s.line->StHar_GCMik; }},
    {8002, number, [](const Kaynak& s) -> Deger { return s.line->StHar_BF; }},
    {8003, number, [](const Kaynak& s) -> Deger { return s.line->StHar_NF; }},
    {8004, number, [](const Kaynak& s) -> Deger { return lineAmount(s); }},
    {8005, number, [](const Kaynak& s) -> Deger { return s.line->SatIsk[1]; }},
    {8006, number, [](const Kaynak& s) -> Deger { return s.line->SatIsk[2]; }},
    {8007, number, [](const Kaynak& s) -> Deger { return s.line->SatIsk[3]; }},
    {8008, number, [](const Kaynak& s) -> Deger { return s.line->StHar_KDV; }},
    {8009, number, [](const Kaynak& s) -> Deger { return s.line->StHar_MalFisk; }},
    {8010, number, [](const Kaynak& s) -> Deger { return s.line->StHar_GCMik2; }},
    {8011, number, [](const Kaynak& s) -> Deger { return s.line->StHar_DovFiat; }},
    {8012, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.line->StHar_DovTip); }},
    {8013, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.line->Depo_Kodu); }},
    {8014, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.lineNumber); }},
    {8015, date, [](const Kaynak& s) -> Deger { return s.line->STHAR_TESTAR; }},
    {8016, text, [](const Kaynak& s) -> Deger { return str(s.line->StHar_SipNum); }},
    {8017, text, [](const Kaynak& s) -> Deger { return str(s.line->YAPKOD); }},
    {8018, text, [](const Kaynak& s) -> Deger { return str(s.line->details.STHAR_STISIM); }},
    {8019, text, [](const Kaynak& s) -> Deger { return str(s.line->notes.ACIKLAMA[1]); }},
    {8020, number, [](const Kaynak& s) -> Deger { return s.line->StHar_BF * s.line->StHar_GCMik; }},
    {8021, number, [](const Kaynak& s) -> Deger { return lineAmount(s) * s.line->StHar_KDV / 100; }},
};

/// A stock-card column of the line's item.
struct StokAlani {
    std::int16_t number;
    AlanTuru kind;
    std::string_view column;
};

constexpr StokAlani stockFields[] = {
    {4000, text, "STOK_KODU"},
    {4001, text, "URETICI_KODU"},
    {4002, text, "STOK_ADI"},
    {4003, text, "GRUP_KODU"},
    {4004, text, "KOD_1"},
    {4005, text, "KOD_2"},
    {4006, text, "SATICI_KODU"},
    {4007, text, "OLCU_BR1"},
    {4008, text, "OLCU_BR2"},
    {4009, number, "PAY_1"},
    {4010, number, "PAYDA_1"},
    {4011, text, "OLCU_BR3"},
    {4012, number, "PAY2"},
    {4013, number, "PAYDA2"},
    {4014, text, "FIAT_BIRIMI"},
    {4015, number, "AZAMI_STOK"},
    {4016, number, "ASGARI_STOK"},
    {4017, number, "TEMIN_SURESI"},
    {4018, number, "KUL_MIK"},
    {4019, number, "RISK_SURESI"},
    {4020, text, "ZAMAN_BIRIMI"},
    {4021, number, "SATIS_FIAT1"},
    {4022, number, "SATIS_FIAT2"},
    {4023, number, "SATIS_FIAT3"},
    {4024, number, "SATIS_FIAT4"},
    {4025, number, "ALIS_FIAT1"},
    {4026, wholeNumber, "SAT_DOV_TIP"},
    {4027, number, "DOV_ALIS_FIAT"},
    {4028, number, "DOV_MAL_FIAT"},
    {4029, number, "DOV_SATIS_FIAT"},
    {4036, wholeNumber, "MUH_DETAYKODU"},
    {4037, number, "BIRIM_AGIRLIK"},
    {4038, number, "NAKLIYET_TUT"},
    {4039, wholeNumber, "KDV_ORANI"},
    {4040, wholeNumber, "ALIS_DOV_TIP"},
    {4041, wholeNumber, "DEPO_KODU"},
    {4051, number, "FORMUL_TOPLAMI"},
    {4059, text, "ONCEKI_KOD"},
    {4060, text, "SONRAKI_KOD"},
    {4061, text, "BARKOD1"},
    {4062, text, "BARKOD2"},
    {4063, text, "BARKOD3"},
    {4092, text, "KOD_3"},
    {4093, text, "KOD_4"},
    {4094, text, "KOD_5"},
};

std::vector<FaturaAlani> makeCatalogue() {
    std::vector<FaturaAlani> all;
    for (const auto& field : stockFields) all.push_back({field.number, field.kind});
    for (const std::span<const Alan> fields :
         {std::span<const Alan>{accountFields}, std::span<const Alan>{headerFields},
          std::span<const Alan>{generalFields}, std::span<const Alan>{lineFields}})
        for (const auto& field : fields) all.push_back({field.number, field.kind});
    return all;
}

template <typename Field>
const Field* find(std::span<const Field> fields, std::int16_t number) {
    const auto found = std::ranges::find(fields, number, &Field::number);
    return found == fields.end() ? nullptr : &*found;
}

/// A field of the document's account, header, print or line.
const Alan* findField(std::int16_t number) {
    for (const std::span<const Alan> fields :
         {std::span<const Alan>{accountFields}, std::span<const Alan>{headerFields},
          std::span<const Alan>{generalFields}, std::span<const Alan>{lineFields}})
        if (const auto* found = find(fields, number)) return found;
    return nullptr;
}

constexpr int lastRow = 255;
constexpr int subRows = 50;
constexpr int captionWidth = 30;
constexpr std::string_view carriedCaption = "- Nakli Yekun -";

/// A row that a record of 0..255 cannot hold.
int checkedRow(int row) {
    if (row < 0 || row > lastRow) throw ERangeError{};
    return row;
}

} // namespace

std::span<const FaturaAlani> FaturaAlanKatalogu() {
    static const auto catalogue = makeCatalogue();
    return catalogue;
}

TFatDizaynBas::TFatDizaynBas(std::int32_t layoutNumber, TGnlFat& document, int printerIndex, bool stream)
    : TBasim{layoutNumber}, document_{document}, printerIndex_{printerIndex}, stream_{stream} {}

TFatDizaynBas::~TFatDizaynBas() = default;

std::string TFatDizaynBas::BasimAnahtari() {
    const auto& header = document_.Ust;
    return AnahtarMetni(AnahtarEtiketi::TIP, std::string(1, codeOf(header.Tip))) +
           AnahtarMetni(AnahtarEtiketi::NO, header.FATIRS_NO.str()) +
           AnahtarMetni(AnahtarEtiketi::CARI, header.CARI_KODU.str());
}

std::string TFatDizaynBas::BelgeTanimi() {
    return fmt::format("{} {} {}", documentName(document_.Ust.Tip), document_.Ust.FATIRS_NO.str(),
                       document_.Ust.CARI_KODU.str());
}

ResimKaynagi TFatDizaynBas::ResimKaynagiAl(const TDizaynSaha&) {
    return {};
}

int TFatDizaynBas::SatirSayisi() {
    return document_.Kalemler.KalemSayisi();
}

bool TFatDizaynBas::SatirAtlansin(int) {
    return false;
}

void TFatDizaynBas::SatiraGit(int line) {
    TBasim::SatiraGit(line);
    lineIndex_ = line;
    readStock();
}

void TFatDizaynBas::BasimHazirla() {
    TBasim::BasimHazirla();
    const int printer = printerIndex_ == TGenel::noPrinter ? genel().printerIndex : printerIndex_;
    const int channel = forcedChannel_ ? channelNumber(*forcedChannel_)
                        : stream_      ? channelNumber(PrintChannel::stream)
                                       : genel().PRINTERPORT;
    channel_ = std::make_unique<TKavPrinter>(upperAscii(genel().YAZICIKODU.str()), genel().BASKIONIZLEME, 1, "",
                                             printer, channel, genel().ayarlar);
    ToplamSahalariniNumarala();
}

void TFatDizaynBas::BasimSonrasi() {
    TBasim::BasimSonrasi();
    if (!channel_) return;
    if (channel_->AkisMi()) output = channel_->stream();
    if (channel_->WindowsBasimMi()) pages_ = channel_->pages();
}

std::vector<VeriKumesi> TFatDizaynBas::VeriKumeleri() {
    const auto& header = document_.Ust;
    const auto kind = document_.kind();
    const auto access = document_.access();
    std::vector<VeriKumesi> sets;
    const auto open = [&](std::string name, const SqlText& text) {
        auto query = std::make_unique<TXQuery>();
        query->OpenSQL(text);
        sets.push_back({.name = std::move(name), .query = std::move(query)});
    };
    open("FATURA",
         AddNoLockHint(sql("Select * From {} Where FTIRSIP = {} And FATIRS_NO = {} And CARI_KODU = {}",
                           headerTable(kind, access), codeOf(kind), header.FATIRS_NO.str(), header.CARI_KODU.str())));
    const auto key = MovementKey::of(header, document_.Sube);
    open("KALEMLER", HareketSqlOlustur(key, {.cards = CardJoin::view, .access = access})
                         .addLine(sql("Order By {}.Sira", lineTable(kind, access))));
    open("CARI", AddNoLockHint(sql("Select * From CASABIT Where CARI_KOD = {}", header.CARI_KODU.str())));
    return sets;
}

void TFatDizaynBas::BasimBitir() {
    TBasim::BasimBitir();
    channel_.reset();
    stock_.CloseIfActive();
}

void TFatDizaynBas::readStock() {
    const auto& lines = document_.Kalemler.Liste;
    stockFound_ =
        lineIndex_ >= 0 && lineIndex_ < static_cast<int>(lines.size()) &&
        stock_.OpenSQL(sql("Select * From StSabit\r\nWhere STOK_KODU = {}", lines[lineIndex_].Stok_Kodu.str()));
}

// ---- Fields

std::string TFatDizaynBas::ProgramSahaDegeri(const TDizaynSaha& field) {
    const auto number = field.ALANNO;
    if (number >= 4000 && number <= 4094) return stockValue(field);
    const auto* found = findField(number);
    if (!found) {
        EksikSahaUyarisi(field);
        return {};
    }
    const auto& lines = document_.Kalemler.Liste;
    const bool onLine = lineIndex_ >= 0 && lineIndex_ < static_cast<int>(lines.size());
    if (number >= 8000 && !onLine) return {};
    const Kaynak source{document_, onLine ? &lines[lineIndex_] : nullptr, lineIndex_ + 1, SatirSayisi(), pageNumber,
                        copy};
    const auto value = found->value(source);
    switch (found->kind) {
    case text: return SahaMetniYerlestir(std::get<std::string>(value), field);
    case date: return TarihSahaMetni(field, std::get<DateTime>(value));
    default: return SayiSahaMetni(field, false, std::get<double>(value));
    }
}

std::string TFatDizaynBas::stockValue(const TDizaynSaha& field) {
    const auto* found = find(std::span<const StokAlani>{stockFields}, field.ALANNO);
    if (!found) {
        EksikSahaUyarisi(field);
        return {};
    }
    if (!stockFound_) return {};
    const auto column = stock_[found->column];
    switch (found->kind) {
    case text: return SahaMetniYerlestir(column.AsString(), field);
    case wholeNumber: return SayiSahaMetni(field, false, column.AsInteger());
    default: return SayiSahaMetni(field, false, column.AsFloat());
    }
}

// ---- The print

bool TFatDizaynBas::AciklamalariSor() {
    return AciklamaFormu(AciklamalariTopla());
}

bool TFatDizaynBas::Yazdir() {
    copy = 0;
    if (SatirSayisi() < 1 || genel().BASIMADEDI == 0) return false;
    // A failed copy does not stop the next, but the print has failed.
    bool printed = true;
    for (int each = 1; each <= genel().BASIMADEDI; ++each) {
        lineIndex_ = 0;
        readStock();
        pageNumber = 1;
        if (!channel_->SayfaBasla(layoutNumber())) return false;
        copy = static_cast<std::uint16_t>(each);
        const auto& controls = channel_->controls();
        const bool started = !controls.pageLength || channel_->Yaz(controls.pageLengthPrefix +
                                                                   std::string(1, static_cast<char>(genel().SATSAY)));
        const bool copyPrinted = started && printCopy();
        printed = channel_->SayfaBitir() && copyPrinted && printed;
    }
    if (printed) channel_->BelgeBitir();
    return printed;
}

bool TFatDizaynBas::printCopy() {
    return header() && lines() && footer();
}

bool TFatDizaynBas::feed(int rows) {
    if (rows < 0) throw ERangeError{};
    return rows == 0 || channel_->SatirAtla(rows);
}

bool TFatDizaynBas::printField(int index) {
    const auto& field = *Saha(index);
    if (field.SATIR != row_) {
        column_ = 1;
        if (field.SATIR < row_) throw ERangeError{};
        if (!feed(field.SATIR - row_)) return false;
        row_ = field.SATIR;
    }
    const auto item =
        TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, BasimModuStili(index), SahaDegeri(field, true));
    return channel_->SatirYaz(ResimSahasiAyarla(index), column_, std::span{&item, 1});
}

bool TFatDizaynBas::header() {
    const int first = SahaBul(SahaYeri::header);
    if (first != 0) {
        row_ = 0;
        return true;
    }
    if (Saha(first)->SATIR == 0) throw ERangeError{};
    row_ = 1;
    column_ = 1;
    for (int index = first; index < SahaSayisi() && Saha(index)->area() == SahaYeri::header; ++index)
        if (KosulSaglaniyor(*Saha(index)) && !printField(index)) return false;
    return true;
}

bool TFatDizaynBas::moveTo(int row) {
    if (row < row_) throw ERangeError{};
    const bool fed = feed(row - row_);
    row_ = row;
    return fed;
}

bool TFatDizaynBas::lines() {
    const auto& general = genel();
    if (row_ < general.KALBASSAT && !feed(general.KALBASSAT - row_)) return false;
    if (general.KALBASSAT != 0) row_ = general.KALBASSAT;
    totals = {};
    int onPage = 0;
    for (lineIndex_ = 0; lineIndex_ < SatirSayisi(); ++lineIndex_) {
        readStock();
        for (int sub = 0; sub <= subRows; ++sub) {
            const int first = SahaBul(SahaYeri::lines, sub);
            if (first < 0) break;
            column_ = 1;
            bool written = false;
            for (int index = first;
                 index < SahaSayisi() && Saha(index)->area() == SahaYeri::lines && Saha(index)->SATIR == sub; ++index) {
                auto& field = *Saha(index);
                if (!KosulSaglaniyor(field)) continue;
                if (field.totalIndex != 0 && field.TOPLAMAL == 'E') {
                    const char title = field.BASLIKYAZ;
                    field.BASLIKYAZ = 'H';
                    const ScopeExit restore{[&] { field.BASLIKYAZ = title; }};
                    ToplamaEkle(field, readShownNumber(trim(SahaDegeri(field, false))));
                }
                const auto item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, BasimModuStili(index),
                                                           SahaDegeri(field, true));
                if (!channel_->SatirYaz(ResimSahasiAyarla(index), column_, std::span{&item, 1})) return false;
                written = true;
            }
            if (written && !feed(1)) return false;
            row_ = checkedRow(row_ + 1);
        }
        ++onPage;
        if (lineIndex_ + 1 < SatirSayisi() && SayfaDolu(row_, onPage)) {
            if (!carryAndBreak()) return false;
            onPage = 0;
        }
    }
    lineIndex_ = SatirSayisi() - 1;
    if (totals[0] <= 0) return true;
    const int firstFooter = SahaBul(SahaYeri::footer);
    const int last = (firstFooter < 0 ? SahaSayisi() : firstFooter) - 1;
    const int lastRowUsed = last >= 0 ? Saha(last)->SATIR : 0;
    const bool newPage = general.TOPKALSONUNDA == 'E' ? lastRowUsed + row_ > general.MAXKALADEDI + general.KALBASSAT
                                                      : lastRowUsed + row_ + 1 > general.TOPBASSAT;
    if (newPage) {
        if (!channel_->SayfaAt()) return false;
        ++pageNumber;
        if (!header() || !moveTo(general.KALBASSAT)) return false;
    }
    return totalsRows(true);
}

bool TFatDizaynBas::caption() {
    const int first = SahaBul(SahaYeri::lines);
    int column = 0;
    const auto item = TKavPrinter::KolonDoldur(first < 0 ? 0 : Saha(first)->SUTUN, captionWidth, false,
                                               BasimStili::normal, std::string{carriedCaption});
    const bool written = channel_->SatirYaz({}, column, std::span{&item, 1}) && feed(1);
    row_ = checkedRow(row_ + 1);
    return written;
}

bool TFatDizaynBas::totalsRows(bool lastPage) {
    bool written = true;
    for (int sub = 0; sub <= subRows; ++sub) {
        const int first = SahaBul(SahaYeri::lines, sub);
        if (first < 0) break;
        column_ = 1;
        for (int index = first;
             index < SahaSayisi() && Saha(index)->area() == SahaYeri::lines && Saha(index)->SATIR == sub; ++index) {
            const auto& field = *Saha(index);
            if (field.TOPLAMAL != 'E' || field.totalIndex == 0 || (lastPage && field.SONSAYFATOP != 'E') ||
                !KosulSaglaniyor(field))
                continue;
            const auto item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, BasimModuStili(index),
                                                       SayiSahaMetni(field, false, totals[field.totalIndex - 1]));
            written = channel_->SatirYaz({}, column_, std::span{&item, 1}) && written;
        }
        written = feed(1) && written;
        row_ = checkedRow(row_ + 1);
    }
    return written;
}

bool TFatDizaynBas::carryAndBreak() {
    const auto& general = genel();
    const bool carries = totals[0] > 0;
    if (carries && !((general.NAKLIYEKSAT <= row_ || moveTo(general.NAKLIYEKSAT)) && caption() && totalsRows(false)))
        return false;
    ++pageNumber;
    if (!channel_->SayfaAt() || !header() || !moveTo(general.KALBASSAT)) return false;
    return !carries || (caption() && totalsRows(false));
}

bool TFatDizaynBas::footer() {
    const int first = SahaBul(SahaYeri::footer);
    if (first < 0) return true;
    SahaListesiSakla();
    const ScopeExit restore{[this] { SahaListesiGeriYukle(); }};
    std::vector<int> chosen;
    for (int index = first; index < SahaSayisi(); ++index)
        if (KosulSaglaniyor(*Saha(index))) chosen.push_back(index);
    if (chosen.empty()) return true;

    // Place each field in turn: under the last placed one of its column, or down by the lines that were printed.
    auto order = [&] {
        std::ranges::stable_sort(chosen, [&](int left, int right) {
            return std::pair{Saha(left)->SATIR, Saha(left)->SUTUN} < std::pair{Saha(right)->SATIR, Saha(right)->SUTUN};
        });
    };
    order();
    for (const int index : chosen) Saha(index)->workMark = ' ';
    while (true) {
        const auto next = std::ranges::find_if(chosen, [&](int index) { return Saha(index)->workMark != 'X'; });
        if (next == chosen.end()) break;
        auto& field = *Saha(*next);
        std::optional<int> above;
        for (const int index : chosen)
            if (Saha(index)->workMark == 'X' && Saha(index)->SUTUN == field.SUTUN) above = Saha(index)->SATIR;
        int placed = field.SATIR;
        if (field.KOORKORU != 'E') {
            if (above)
                placed = *above + 1;
            else if (!field.GERCEKSATIR)
                placed = field.SATIR + row_ - 1;
        } else if (!field.GERCEKSATIR) {
            placed = field.SATIR + row_ - 1;
        }
        field.SATIR = static_cast<std::uint8_t>(checkedRow(placed));
        field.workMark = 'X';
        order();
    }
    if (!moveTo(Saha(chosen.front())->SATIR)) return false;
    column_ = 1;
    for (const int index : chosen)
        if (!printField(index)) return false;
    return true;
}

} // namespace talvoren
