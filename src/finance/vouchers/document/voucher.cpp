/*
 * Keeps the lines of a voucher in memory for automation clients until Tamamla writes them.
 * BelgeGetir fills the list from stored rows, KalemEkle adds new lines, and a deletion only sets a
 * mark that completion acts on later. Clients are handed objects that share the held values, so
 * their edits reach the list without a further call.
 */
#include "finance/vouchers/document/voucher.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// The limit counts the lines marked as deleted too. Exactly 5001 can be loaded or gathered; one
// more raises ERangeError.
constexpr std::size_t mostLines = 5001;
constexpr ErrorCode notSupported{704};

// Used twice: as the fields that clients see, and in BelgeGetir to load the DEKOMAS row. A name
// here therefore has to fit both.
const RecordTable<VoucherHeader>& headerFields() {
    static const RecordTable<VoucherHeader> table{
        {"Sube_Kodu", &VoucherHeader::Sube_Kodu, "Branch"},
        {"IncKeyNo", &VoucherHeader::IncKeyNo, "Row number"},
        {"Seri_No", &VoucherHeader::Seri_No, "Series"},
        {"Dekont_No", &VoucherHeader::Dekont_No, "Number; 0 asks for a new one"},
        {"Muh", &VoucherHeader::Muh, "1 when it was loaded as a posted document"},
        {"Degisti", &VoucherHeader::Degisti, "Changed since it was posted"},
        {"S_Yedek1", &VoucherHeader::S_Yedek1, "Spare; the only one that Tamamla stores"},
        {"S_Yedek2", &VoucherHeader::S_Yedek2, "Spare"},
        {"F_Yedek1", &VoucherHeader::F_Yedek1, "Spare"},
        {"C_Yedek1", &VoucherHeader::C_Yedek1, "Spare"},
        {"I_Yedek1", &VoucherHeader::I_Yedek1, "Spare"},
        {"I_Yedek2", &VoucherHeader::I_Yedek2, "Spare"},
        {"D_Yedek1", &VoucherHeader::lastCompleted, "When it was last completed"},
        {"D_Yedek2", &VoucherHeader::D_Yedek2, "Spare"},
        {"OnayTipi", &VoucherHeader::OnayTipi, "Approval type"},
        {"OnayNum", &VoucherHeader::OnayNum, "Approval number"},
    };
    return table;
}

} // namespace

const Class& TDekomas::staticClass() {
    static const Class table =
        Class::of<TDekomas>("IDekomas", "{41C4E438-127C-43C8-91C5-7DB13AF00377}")
            .inherits<TData>()
            .record(&TDekomas::header_)
            .fields(headerFields())
            .field("OtoVadeGunu", &TDekomas::OtoVadeGunu, "The lines of accounts take ValorGun from their cards")
            .method("BelgeGetir", &TDekomas::BelgeGetir, "Seri_No, Dekont_No, Sonuc", "Loads a stored voucher")
            .method("KalemEkle", &TDekomas::KalemEkle, "DekontTip", "Adds a line")
            .method("Kalem", &TDekomas::Kalem, "Index", "A line, from 0")
            .property("KalemAdedi", &TDekomas::KalemAdedi, "The number of lines")
            .method("kalemSil", &TDekomas::kalemSil, "Index, Sonuc", "Marks a line for deletion")
            .method("TumKalemleriSil", &TDekomas::TumKalemleriSil,
                    "Marks them all, so that Tamamla deletes the voucher")
            .method("YeniNumaraAl", &TDekomas::YeniNumaraAl, "Seri_No", "Takes the next number of a series")
            .method("Tamamla", &TDekomas::Tamamla, "Writes, balances and posts the lines")
            .build();
    return table;
}

TDekomas::TDekomas(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, voucherProgram, "DEKOMAS"} {
    const auto bracket = enterSession();
    rows_.upgradeKeys();
}

// Clears the document before it searches, so a failed call leaves it empty and not loaded,
// whatever it held before. Only a full load sets loaded_, which makes Tamamla update rows instead
// of treating the voucher as new.
bool TDekomas::BelgeGetir(const std::string& Seri_No, std::int32_t Dekont_No) {
    const auto bracket = enterSession();
    header_ = {};
    lines_.clear();
    loaded_.reset();

    auto stored = rows_.linesOf({Seri_No, Dekont_No});
    if (stored.empty()) {
        constexpr auto text = "Verdiğiniz seri-dekont noya sahip dekont bulunamadı.";
        HataVer(ErrorCode::notDefined, text, text);
    }
    if (stored.size() > mostLines) throw ERangeError{};

    // These values stand on their own if the voucher has lines but no header row; otherwise the
    // row is loaded over them.
    header_.Sube_Kodu = session().GetSubeKodu();
    header_.Seri_No = stored.front().Seri_No;
    header_.Dekont_No = Dekont_No;
    if (query().OpenSQL(sql("SELECT * FROM DEKOMAS WHERE {}", voucher().condition())))
        headerFields().load(query(), header_);
    for (auto& line : stored) {
        auto& held = hold(std::move(line));
        // Keeps the row's number apart from the values, because a client can change Sira_No
        // through a handed-out object.
        held.storedAs = held.values->Sira_No;
    }
    // Taken after the header row is loaded, so that settleNumber compares with the series and
    // number the header really holds.
    loaded_ = voucher();
    return true;
}

// Puts the series and the drawn number into the header. Tamamla then finds a number other than 0
// and draws no second one.
std::int32_t TDekomas::YeniNumaraAl(const std::string& Seri_No) {
    const auto bracket = enterSession();
    header_.Seri_No = Seri_No;
    return header_.Dekont_No = rows_.takeNumber(Seri_No);
}

// The new line starts with today's date and the header's present series and number. Those two may
// still change, as checkLine writes them again on completion.
Ref<TDekont> TDekomas::KalemEkle(TDekontTip DekontTip) {
    const auto bracket = enterSession();
    if (lines_.size() == mostLines) throw ERangeError{};
    auto line = newVoucherLine();
    line.C_M = sideLetterOf(DekontTip);
    line.Seri_No = header_.Seri_No;
    line.Dekont_No = header_.Dekont_No;
    line.Tarih = today();

    auto view = handOut(hold(std::move(line)));
    // Completion passes the document's own OtoVadeGunu to the check of the line, not this setting.
    view->OtoVadeGunuGetir = false;
    return view;
}

Ref<TDekont> TDekomas::Kalem(int Index) {
    const auto bracket = enterSession();
    return handOut(visibleLine(Index, "Verdiğiniz index değerine sahip dekont kalemi bulunamadı."));
}

int TDekomas::KalemAdedi() const {
    return static_cast<int>(std::ranges::count(lines_, false, &HeldLine::deleted));
}

bool TDekomas::kalemSil(int Index) {
    const auto bracket = enterSession();
    visibleLine(Index, "Verdiğiniz index değerine sahip silinecek dekont bulunamadı.").deleted = true;
    return true;
}

// Only marks the lines. Tamamla then removes their rows, and the posting deletes the header
// because no line is left.
bool TDekomas::TumKalemleriSil() {
    const auto bracket = enterSession();
    if (!loaded_)
        HataVer(ErrorCode::ruleBroken, "BelgeGetir ile dekont belgesini okumadan tüm dekontları silemezsiniz.");
    for (auto& line : lines_) line.deleted = true;
    return true;
}

// The returned reference holds only until the next line is added, since the vector may move its
// elements. The values are shared pointers, so objects already handed out are not affected by
// that.
TDekomas::HeldLine& TDekomas::hold(VoucherLine line) {
    lines_.push_back({.values = std::make_shared<VoucherLine>(std::move(line))});
    return lines_.back();
}

// Counts only the lines not marked as deleted. A negative index or one past the end matches none
// and raises.
TDekomas::HeldLine& TDekomas::visibleLine(int index, std::string_view missing) {
    int position = 0;
    for (auto& line : lines_)
        if (!line.deleted && position++ == index) return line;
    // HataVer has to raise here, as there is no line to return.
    HataVer(ErrorCode::notDefined, missing);
}

// Sets the mark that makes KalemleriKaydet rewrite the row. It is not cleared by a completion,
// since the client may still hold the object and change it again.
Ref<TDekont> TDekomas::handOut(HeldLine& line) {
    line.handedOut = true;
    return makeObject<TDekont>(kernel(), sirket(), line.values);
}

// The four record operations inherited from TData are refused, as this document is loaded and
// written as a whole; each message names what to call instead.
void TDekomas::kayitYeni() {
    HataVer(notSupported, "kayitYeni desteklenmemektedir.", "kayitYeni yerine Tamamla metodunu kullanabilirsiniz.");
}

void TDekomas::kayitDuzelt() {
    HataVer(notSupported, "kayitDuzelt desteklenmemektedir.",
            "Bunun yerine KalemGetirDuzelt metodunu kullanabilirsiniz.");
}

void TDekomas::kayitSil() {
    HataVer(notSupported, "kayitSil desteklenmemektedir.",
            "kayitSil yerine dekont kalemi silmek için \"kalemSil\",tüm dekont belgesini silmek için ise \"BelgeSil\" "
            "metodunu kullanabilirsiniz.");
}

bool TDekomas::kayitOku(TOkumaTipi, const std::string&) {
    HataVer(notSupported, "kayitOku desteklenmemektedir.", "kayitOku yerine BelgeGetir metodunu kullanabilirsiniz.");
}

} // namespace talvoren
