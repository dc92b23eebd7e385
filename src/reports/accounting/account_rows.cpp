#include "reports/accounting/account_rows.hpp"

#include "core/data/record_table.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

void loadPlainColumns(const TXKavSet& row, AccountRecord& record) {
    using R = AccountRecord;
    static const RecordTable<R> table{
        {"HESAP_KODU", &R::HESAP_KODU},
        {"DOVIZ_TIPI", &R::DOVIZ_TIPI},
        {"ISLETME_KODU", &R::ISLETME_KODU},
        {"SUBE_KODU", &R::SUBE_KODU},
        {"ONAYNUM", &R::ONAYNUM},
        {"KAYITYAPANKUL", [](auto& account) -> auto& { return account.audit[0]; }},
        {"KAYITTARIHI", [](auto& account) -> auto& { return account.audit[1]; }},
        {"DUZELTMEYAPANKUL", [](auto& account) -> auto& { return account.audit[2]; }},
        {"DUZELTMETARIHI", [](auto& account) -> auto& { return account.audit[3]; }},
    };
    table.load(row, record);
}

void loadCurrencyColumns(const TXKavSet& row, AccountRecord& record) {
    using R = AccountRecord;
    static const RecordTable<R> table{
        {"YEDEK5", &R::inflationAdjusted},
        {"YEDEK6", &R::monetary},
        {"DOVIZ_TIPI", &R::DOVIZ_TIPI},
        {"HESAPLAMATURU", &R::HESAPLAMATURU},
    };
    table.load(row, record);
    for (auto* text : {&record.inflationAdjusted, &record.monetary, &record.HESAPLAMATURU}) *text = trim(*text);
}

AccountGroup readGroup(const TXKavSet& row) {
    using R = AccountGroup;
    static const RecordTable<R> table{
        {"GRUP_KOD", &R::code},
        {"GRUP_ISIM", &R::name},
        {"INGILIZCE_ISIM", &R::foreignName},
    };
    AccountGroup group;
    table.load(row, group);
    return group;
}

} // namespace talvoren
