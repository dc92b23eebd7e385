/*
 * Supplies what is particular to a stock item's card: its tables and messages, and the checks and
 * defaults applied before it is written. CardObject calls KayitKontrol ahead of an insert and of
 * an update that goes through updateCard; writing the extra values alone bypasses it. The checks
 * work on the values held by the object and fill in defaults there, so the caller's object is
 * changed too.
 */
#include "masterdata/items/item.hpp"

#include "platform/automation/binding.hpp"

#include <fmt/core.h>

#include <set>
#include <utility>

namespace talvoren {
namespace {

// CardObject puts the code in place of {} in notStored and notThereToDelete. Because
// extraNotStored is filled in, kayitDuzelt may write the extra values without the basic ones.
const CardKind itemCard{
    .program = {4, 16},
    .basic = {"StSabit", "STOK_KODU"},
    .extra = {"StSabitEk", "STOK_KODU"},
    .lookUpFailed = "Stok sistemde kontrol edilmeye çalışılırken hata oluştu.",
    .readFailed = "Stok sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = "Stsabit,Stsabitek tablosuna kayıt yapılırken hata oluştu.",
    .updateFailed = "STSABIT/STSABITEK tabloları update edilirken hata oluştu",
    .deleteFailed = "Stok silinmeye çalışılırken veritabanı hatası oluştu",
    .notStored = R"(Stok Kodu "{}" TBLSTSABIT/TBLSTSABITEK tablosunda tanımsız)",
    .notThereToDelete = R"(Silinmek istenen stok, "{}", sistemde bulunamadı.)",
    .extraNotStored = "Stok Kodu STSABITEK tablosunda tanımsız",
};

} // namespace

const Class& TStok::staticClass() {
    static const Class table =
        Class::of<TStok>("IStok", "{A39766CF-3234-4196-ACA3-5EEB4CC2862F}")
            .inherits<TData>()
            .property(401, "TemelBilgi", &TStok::TemelBilgi, "The item's values")
            .property(402, "EkBilgi", &TStok::EkBilgi, "Its extra values, written only when their code is filled in")
            .build();
    return table;
}

TStok::TStok(TKernel& kernel, TSirket& sirket)
    : CardObject{kernel, sirket, itemCard, makeObject<TStokTemelBilgi>(&kernel), makeObject<TStokEkBilgi>(&kernel)} {}

void TStok::KayitKontrol(Change change) {
    checkCode(change);
    checkDetailCode();
    fillDefaults(change);
    // An empty place is allowed. The check runs whether or not the extra values are going to be
    // written.
    if (const auto& place = extra().text("AmbarCikisyeri"); !place.empty() && !isOneOf(place, "MSAGF"))
        HataVer(ErrorCode::ruleBroken, "Kayıt yapılamadı", "AmbarCikisYeri değeri geçersiz.");
    BarkodKontrol();
}

void TStok::checkCode(Change change) {
    // A blank code is dealt with first, because isStored looks the card up by it. After that an
    // update needs the card to exist, and an insert needs it not to.
    if (isBlank(code())) refuse(ErrorCode::codeEmpty, "Stok kodu boş geçilemez");
    if (change == Change::update && !isStored())
        refuse(ErrorCode::statementFailed, fmt::format(R"("{}" değiştirilecek stok kodu sistemde bulunamadı)", code()));
    if (change == Change::insert && isStored())
        refuse(ErrorCode::alreadyExists, fmt::format(R"("{}" stok kodu önceden tanımlı)", code()));
}

void TStok::checkDetailCode() {
    const int detail = basic().integer("Muh_DetayKodu");
    // 0 stands for no detail code and is not looked up.
    if (detail != 0 && !exists(sql("Select Muh_DetayKod from stmuhdetay where (Muh_DetayKod = {})", detail),
                               "Stok muhasebe detay kodu bulunmaya çalışılırken bir hata oluştu."))
        refuse(ErrorCode::notDefined, "Muh_DetayKodu STMUHDETAY tablosunda tanımsız");
}

void TStok::fillDefaults(Change change) {
    auto& card = basic();
    card.limitTo("Fiat_birimi", "123", '1');
    card.limitTo("Bilesenmi", "EH", 'H');
    card.limitTo("Mamulmu", "EH", 'H');
    if (auto& total = card.real("Formul_Toplami"); total == 0) total = 1;
    // A factor left unset, 0 over 0, would divide by zero wherever unit 2 or 3 is converted: it is one to one.
    for (const auto& [numerator, denominator] : {std::pair{"Pay_1", "Payda_1"}, std::pair{"Pay2", "Payda2"}}) {
        auto& over = card.real(numerator);
        auto& under = card.real(denominator);
        // A pair is filled when both parts are unset: 0 over 0 becomes 1 over 1, while 12 over 1
        // stays.
        if (over == 0 && under == 0) over = under = 1;
    }
    // Whatever the caller put into these two is dropped, on insert and update alike.
    card.text("Onceki_Kod").clear();
    card.text("Sonraki_Kod").clear();
    if (change == Change::update) card.text("Update_Kodu") = "X";
}

void TStok::BarkodKontrol() {
    // The set merges equal barcodes, so one that the card itself carries twice is searched for
    // once and is not refused for that. Empty ones must go, or they would match cards that have an
    // empty barcode field.
    std::set barcodes{basic().text("Barkod1"), basic().text("Barkod2"), basic().text("Barkod3")};
    barcodes.erase("");
    if (barcodes.empty()) return;

    SqlText used;
    // A barcode is compared with all three columns, since another card may hold it in a different
    // one: three barcodes make nine comparisons.
    for (const auto& barcode : barcodes)
        used.add(" or ", sql(" ((Barkod1={0})or (Barkod2={0})or (Barkod3={0}))", barcode));
    // The card's own code is left out, or an update would find the card's stored row and refuse
    // its unchanged barcodes.
    if (exists(sql("Select Stok_Kodu From StSabit {} Where({}) And (Stok_Kodu <> {})", NoLockHint(), used, code()), ""))
        refuse(ErrorCode::alreadyExists, "Barkod tekrarlayamaz");
}

} // namespace talvoren
