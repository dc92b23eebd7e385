#pragma once

#include "documents/ports.hpp"
#include "server/client_handler.hpp"

namespace talvoren {

/// A kernel's quick collection form, for clients that keep no form of their own. The object that a client may give
/// answers HizliTahsilatFormuAc(CariKodu, FaturaNo, Tutar) with how the invoice was paid: an array that holds
/// Array(SozKodu, Tutar, TaksitSayisi, KartNo) for each collection, the last two optional; Empty cancels. Its answer
/// is stored as the form would store it. Without one, the usual port; without that the quick collection form where the
/// session can open a window, and else nothing is collected.
class ClientCashier final : public QuickCollectionPort {
public:
    explicit ClientCashier(std::shared_ptr<const Ports> usual) : usual_{std::move(usual)} {}

    ClientHandler handler;

    std::vector<TTahsilatRec> HizliTahsilatFormuAc(TTahsilatFormInput& invoice) override;

private:
    std::shared_ptr<const Ports> usual_;
};

} // namespace talvoren
