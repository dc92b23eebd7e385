/*
 * Takes back old ledger lines and posts new ones as one voucher. Callers first use remove or
 * reverse, then post, then finish, because the first two set the sequence number that post counts
 * on from, and remove also notes the vouchers that post may continue. The lines go through write,
 * which marks a voucher as unsettled when they do not balance among themselves. At the end, finish
 * rounds and proves only the vouchers so marked.
 */
#include "integration/ledger/run.hpp"

#include "core/session/environment.hpp"
#include "integration/ledger/voucher_proof.hpp"
#include "integration/ledger/voucher_rounding.hpp"
#include "integration/records/rounding.hpp"

#include <algorithm>

namespace talvoren {
namespace {

Balance balanceOf(std::span<const TMuhFisSatiri> lines) {
    Balance balance;
    for (const auto& line : lines) balance.add(line);
    return balance;
}

} // namespace

void LedgerRun::continueTransfer(const std::string& guid) {
    if (guid_.empty()) guid_ = guid;
}

// The vouchers are noted before the DELETE, since afterwards nothing tells where the lines stood.
// Each is kept once, with the day and user of its first row, which canContinue compares later. The
// sequence starts at 1 even when no line is found.
void LedgerRun::remove(const SqlText& lines) {
    if (!sequence_) sequence_ = 1;
    if (!ledger_.query.OpenSQL(sql("SELECT FISNO,AY_KODU,TARIH,KULL_ID FROM MUHFIS WHERE {}", lines))) return;
    for (const auto& row : ledger_.query) {
        const VoucherId id{row["AY_KODU"].AsInteger(), row["FISNO"].AsString()};
        if (std::ranges::count(removedFrom_, id, &OldVoucher::id) > 0) continue;
        removedFrom_.push_back({id, row["TARIH"].AsDateTime().day(), row["KULL_ID"].AsInteger()});
        markUnsettled(id);
    }
    ledger_.query.ExecSQL(sql("DELETE FROM MUHFIS WHERE {}", lines));
}

void LedgerRun::reverse(const SqlText& lines) {
    auto& query = ledger_.query;
    query.OpenSQL(sql("SELECT MAX(ISLEMSIRANO) FROM MUHFIS WHERE {}", lines));
    if (query.Fields(0).IsNull()) return;
    const auto latest = query.Fields(0).AsInteger();
    // If the latest ISLEMSIRANO is 3, the reversals get 4. A post after them gets 5 under a new
    // GUID, or 4 as well when it continues a transfer.
    if (!sequence_) sequence_ = latest + 1;

    std::vector<TMuhFisSatiri> reversals;
    for (const auto& row :
         query.rows(sql("SELECT * FROM MUHFIS WHERE {} AND KAYITSEKLI='D' AND ISLEMSIRANO={}", lines, latest))) {
        reversals.push_back(reversingLine(row));
        reversals.back().ISLEMSIRANO = latest + 1;
    }
    if (reversals.empty()) return;
    auto voucher = voucherOfDay(reversals.front().MGECDK, reversals.front().TARIH);
    write(voucher, reversals);
}

std::optional<std::string> LedgerRun::post(std::span<const TMuhKayit> records) {
    std::vector<TMuhFisSatiri> lines;
    for (const auto& record : records)
        if (auto line = lineOfRecord(ledger_, record); line.hasAmount()) lines.push_back(std::move(line));
    // This also covers an empty span, so front and back below have a record to return.
    if (lines.empty()) return std::nullopt;
    if (auto other = balancingLine(ledger_, records.back(), balanceOf(lines))) lines.push_back(std::move(*other));

    // Without a GUID to continue, the posting counts as a new one: 1 in a fresh run, 2 after a
    // remove.
    const auto sequence = sequence_.value_or(0) + (guid_.empty() ? 1 : 0);
    const auto guid = guid_.empty() ? NewTransferGuid() : guid_;
    for (auto& line : lines) {
        line.GUID = guid;
        line.ISLEMSIRANO = sequence;
    }

    for (const auto& line : lines)
        if (!isBlank(line.ENTEGREFKEY) && std::ranges::count(keys_, line.ENTEGREFKEY.str()) == 0)
            keys_.push_back(line.ENTEGREFKEY.str());

    auto voucher = voucherFor(records.front());
    posted_ = voucher.id;
    write(voucher, lines);
    // A voucher kept by voucherFor has already left removedFrom_, so finish would not drop it if
    // it were still empty.
    if (voucher.lastLine == 0) removeVoucherIfEmpty(ledger_, voucher.id);
    return voucher.id.number;
}

// Rounding comes before the proof, which would otherwise report differences that rounding settles.
// The first call matters when post was not reached or had no amounts, as removedFrom_ is then
// still full.
void LedgerRun::finish() {
    dropEmptiedVouchers(std::nullopt);
    if (inMainPackage())
        for (const auto& id : unsettled_) FisYuvarla(ledger_, id);
    for (const auto& id : unsettled_) proveBalance(ledger_, id);
    if (posted_ && closing_ == Closing::proved) proveClosing(ledger_, *posted_, keys_);
}

OpenVoucher LedgerRun::voucherFor(const TMuhKayit& first) {
    std::optional<VoucherId> kept;
    // Only the first voucher that lost lines can be continued; the others are dropped if they are
    // empty.
    if (!removedFrom_.empty() && canContinue(removedFrom_.front(), first)) kept = removedFrom_.front().id;
    // Before a new voucher is numbered, so that the last one of a month leaves no gap.
    dropEmptiedVouchers(kept);

    if (kept) return reopenVoucher(ledger_, *kept);
    if (ledger_.parameters.voucherForEachDay) return voucherOfDay(first.OperationCode, first.Date);
    return FisBasligiOlustur(ledger_, first.OperationCode, first.Date);
}

bool LedgerRun::canContinue(const OldVoucher& old, const TMuhKayit& first) const {
    if (ledger_.parameters.voucherForEachUser && old.user != session().KullaniciNo) return false;
    return old.id.month == monthCodeOf(first.Date) && old.day == first.Date.day() &&
           voucherTakes(ledger_, old.id, first.OperationCode);
}

OpenVoucher LedgerRun::voucherOfDay(std::string_view operationCode, DateTime date) const {
    if (auto found = GunlukFisBul(ledger_, operationCode, date)) return std::move(*found);
    return FisBasligiOlustur(ledger_, operationCode, date);
}

void LedgerRun::dropEmptiedVouchers(const std::optional<VoucherId>& kept) {
    // The exchange empties the list, so a second call does nothing. An empty kept differs from
    // every id, and then no voucher is spared.
    for (const auto& old : std::exchange(removedFrom_, {}))
        if (old.id != kept) removeVoucherIfEmpty(ledger_, old.id);
}

/// Lines that balance among themselves cannot upset their voucher, so a long daily one is not summed again for them.
void LedgerRun::write(OpenVoucher& voucher, std::span<const TMuhFisSatiri> lines) {
    for (const auto& line : lines) FisSatiriYaz(ledger_, voucher, line);
    if (ledger_.rounded(balanceOf(lines).amount) != 0) markUnsettled(voucher.id);
}

// Keeps each voucher once, so that finish rounds and proves it once.
void LedgerRun::markUnsettled(const VoucherId& id) {
    if (std::ranges::count(unsettled_, id) == 0) unsettled_.push_back(id);
}

} // namespace talvoren
