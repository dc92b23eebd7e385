/*
 * Turns a result row into one of three plain structs. Each struct has a table that pairs column
 * names with members, and the public functions pass theirs to one shared template, which fills a
 * fresh record. A newly checked column needs a member in the header and a pair here.
 */
#include "finance/cheques/cards.hpp"

#include "core/data/record_table.hpp"

namespace talvoren {
namespace {

const RecordTable<PartyAccount>& accountColumns() {
    using R = PartyAccount;
    static const RecordTable<R> table{
        {"CARI_ISIM", &R::name},
        {"CARI_TIP", &R::kind},
        {"M_KOD", &R::ledgerAccount},
        {"C_YEDEK1", &R::lockLetter},
        {"I_YEDEK1", &R::trackedCurrency},
        {"DOVIZLIMI", &R::inCurrency},
        {"DOVIZ_TIPI", &R::currency},
        {"VADE_GUNU", &R::dueDays},
        {"ACIK3", &R::note3},
    };
    return table;
}

const RecordTable<BankAccountCard>& bankAccountColumns() {
    using R = BankAccountCard;
    static const RecordTable<R> table{
        {"KILIT", &R::locked},
        {"DURUM", &R::state},
        {"DOVIZTIPI", &R::currency},
        {"FAIZDEGVAR", &R::interestChangesEntered},
    };
    return table;
}

const RecordTable<ChartAccount>& chartColumns() {
    using R = ChartAccount;
    static const RecordTable<R> table{
        {"HS_ADI", &R::name},
        {"AGM", &R::level},
        {"CALIS_BAG", &R::linkedToAccounts},
        {"HS_BLKZ", &R::block},
    };
    return table;
}

template <typename Record>
Record read(const RecordTable<Record>& columns, const TXKavSet& row) {
    Record record;
    // Skipping lets a caller select c_yedek1 alone: lockLetter is filled, while dueDays stays 0
    // and the texts stay empty. A misspelt column name in a table would be skipped just as
    // quietly.
    columns.load(row, record, MissingColumns::skip);
    return record;
}

} // namespace

PartyAccount partyAccountOf(const TXKavSet& row) {
    return read(accountColumns(), row);
}

BankAccountCard bankAccountCardOf(const TXKavSet& row) {
    return read(bankAccountColumns(), row);
}

ChartAccount chartAccountOf(const TXKavSet& row) {
    return read(chartColumns(), row);
}

} // namespace talvoren
