/*
 * Implements the slip object that a client fills, saves, reads and deletes. Papers added by
 * EvrakYeni gather in documents_, and EvraklariKaydet checks the user's rights, reads the
 * parameters and runs saveSlip over them in a transaction. Reading and deleting leave that list
 * alone: kayitOku loads a row into read_, and kayitSil cancels a stored slip by BordroNo and
 * ProgNo. Saving goes by type_, deleting by lastKind_.
 */
#include "finance/cheques/slip.hpp"

#include "core/rights/rights.hpp"
#include "finance/cheques/deletion/cancellation.hpp"
#include "finance/cheques/saving/slip_save.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

using enum TCekSenetEvrakKaydetmeTipi;

// Indexes run from 0 to 500, so the object holds up to 501 papers, though checkShape lets no more
// than 256 be saved.
constexpr int lastDocumentIndex = 500;
constexpr int savingProgram = 2;
constexpr int receivingProgram = 11;

} // namespace

const Class& TCekSenetAna::staticClass() {
    static const Class table =
        Class::of<TCekSenetAna>("ICekSenetAna", "{DDC037E2-8952-4458-8A61-4EEA21CB3B27}")
            .inherits<TData>()
            .property(401, "EvrakAdedi", &TCekSenetAna::EvrakAdedi, "The number of papers that were added")
            .property(402, "Evrak(Index)", &TCekSenetAna::Evrak, "One of them, from 0")
            .method(403, "EvrakYeni", &TCekSenetAna::EvrakYeni, "", "Adds a paper")
            .property(404, "OkunanCS", &TCekSenetAna::read_, "The paper that kayitOku moved to")
            .method(405, "EvraklariKaydet", &TCekSenetAna::EvraklariKaydet, "KaydetmeTipi, Sonuc",
                    "Saves the slip's papers and posts it")
            .property(406, "Tip", &TCekSenetAna::Tip, &TCekSenetAna::SetTip, "The kind of the papers")
            .field(407, "OtoNumaraGetir", &TCekSenetAna::OtoNumaraGetir, "The save numbers new papers and their slip")
            .field(408, "CariMuhKayitYapilsin", &TCekSenetAna::CariMuhKayitYapilsin,
                   "The save posts to accounts, banks and the ledger")
            .field(409, "ProgNo", &TCekSenetAna::ProgNo, "11 lets kayitSil delete a receiving slip, else a giving one")
            .field(410, "BordroNo", &TCekSenetAna::BordroNo, "The slip that kayitSil deletes")
            .build();
    return table;
}

TCekSenetAna::TCekSenetAna(TKernel& kernel, TSirket& sirket, TCekSenType Tip)
    : TData{kernel, sirket, paperKind(Tip).program, paperKind(Tip).table},
      type_{Tip},
      lastKind_{&paperKind(Tip)},
      read_{makeObject<TCekSenet>(kernel)} {}

Ref<TCekSenet> TCekSenetAna::Evrak(int Index) const {
    if (Index < 0 || Index > lastDocumentIndex) throw ERangeError{};
    // With 3 papers, index 2 gives the last one, 3 to 500 give an empty Ref, and 501 is an error.
    return Index < EvrakAdedi() ? documents_[static_cast<std::size_t>(Index)] : Ref<TCekSenet>{};
}

Ref<TCekSenet> TCekSenetAna::EvrakYeni() {
    if (EvrakAdedi() > lastDocumentIndex) throw ERangeError{};
    return documents_.emplace_back(makeObject<TCekSenet>(kernel()));
}

// Any value is kept in type_, but lastKind_ moves only for one within the range, so kayitSil still
// has a kind to work with.
void TCekSenetAna::SetTip(TCekSenType type) {
    type_ = type;
    if (type >= TCekSenType::csMCEK && type <= TCekSenType::csBSEN) lastKind_ = &paperKind(type);
}

bool TCekSenetAna::EvraklariKaydet(TCekSenetEvrakKaydetmeTipi KaydetmeTipi) {
    const auto& kind = paperKind(type_);
    // Relies on these two being the first and last values of the enum.
    if (KaydetmeTipi < ektCekSenAlma || KaydetmeTipi > ektParcaliTahsilat)
        HataVer(ErrorCode::valueNotAllowed, "Geçersiz kaydetme tipi");
    const auto& side = slipSide(KaydetmeTipi == ektCekSenAlma ? SlipDirection::receiving : SlipDirection::giving);
    // Comes before the transaction, so a user without the right is turned away before any number
    // or paper is locked.
    checkRightToSave(kind, side.date);

    const auto bracket = sirket().enter({kind.program.ModulNo, savingProgram});
    // SlipSave refers to documents_ without copying it, so no paper may be added until the save is
    // over.
    const SlipSave save{*this, kind, side, KaydetmeTipi, documents_, ParametreOku(*this, kind)};
    reportingAs(ErrorCode::statementFailed, "Çek / Senet kaydı yapılırken hata oluştu.", [&] {
        Transaction transaction{connection(), TransactSupport()};
        saveSlip(save);
        // Reached only when saveSlip has returned without an error, so numbers, papers and
        // postings are committed together.
        transaction.commit();
    });
    return true;
}

void TCekSenetAna::checkRightToSave(const PaperKind& kind, DateTime Paper::* date) {
    const auto bracket = sirket().enter(kind.program);
    for (const auto& document : documents_) {
        // An unset date counts as today, which is what completeNew and VerilenKontrol fill in
        // later. The defaults must agree, or the right would be checked for another day than the
        // one stored.
        const auto day = (document->paper.*date).isSet() ? (document->paper.*date).dateOnly() : today();
        if (!KullaniciTarihKontrol(kind.program.ModulNo, kind.program.ProgramNo, RightOperation::insert, day,
                                   ShowMessage::no))
            HataVer(ErrorCode::noRight, noRightText());
    }
}

bool TCekSenetAna::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    TData::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    const bool found = openOrMove(OkumaTipi, Kisit);
    // After otAc, read_ keeps the paper it had. Otherwise the paper is replaced inside the same
    // object, so a client that holds OkunanCS sees the new one.
    if (found && OkumaTipi != TOkumaTipi::otAc) read_->paper = EvrakSatiriYukle(query());
    return found;
}

void TCekSenetAna::kayitSil() {
    TData::kayitSil();
    const auto bracket = sirket().enter(lastKind_->program);
    TCekSenetTopluIptal cancellation{*lastKind_,
                                     ProgNo == receivingProgram ? SlipDirection::receiving : SlipDirection::giving};
    if (isBlank(BordroNo)) HataVer(ErrorCode::valueNotAllowed, "Bordro no boş olamaz");
    // Has to succeed before the two calls below, which are given no number and work on the slip
    // found here.
    if (!cancellation.BordroBul(BordroNo)) HataVer(ErrorCode::notDefined, "Bu kod ile kaydedilmiş kayıt bulunamadı.");
    cancellation.SilmeUyarilari();
    cancellation.BordroSil(TransactSupport());
}

} // namespace talvoren
