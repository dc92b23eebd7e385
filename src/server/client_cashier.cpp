#include "server/client_cashier.hpp"

#include "finance/collections/cashier.hpp"
#include "finance/collections/cashier_window.hpp"

namespace talvoren {
namespace {

EnteredCollection collectionOf(const Variant& given) {
    const auto parts = given.array().items();
    const auto part = [&](std::size_t index) { return index < parts.size() ? parts[index] : Variant{}; };
    return {.SOZKODU = part(0).toText(),
            .TUTAR = part(1).toDouble(),
            .TAKSITSAY = part(2).toInt32(),
            .KARTNO = part(3).toText()};
}

} // namespace

std::vector<TTahsilatRec> ClientCashier::HizliTahsilatFormuAc(TTahsilatFormInput& invoice) {
    const auto client = handler.get();
    if (!client) {
        if (auto* usual = usual_->find<QuickCollectionPort>()) return usual->HizliTahsilatFormuAc(invoice);
        return collectInWindow(invoice).value_or(std::vector<TTahsilatRec>{});
    }

    const auto answer =
        client->callMethod("HizliTahsilatFormuAc", {invoice.CARI_KODU, invoice.FATIRS_NO, invoice.amount});
    if (answer.isEmpty()) return {};
    std::vector<EnteredCollection> entered;
    for (const auto& given : answer.array().items()) entered.push_back(collectionOf(given));
    return HizliTahsilatKaydet(invoice, entered);
}

} // namespace talvoren
