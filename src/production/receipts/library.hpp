#pragma once

#include "production/receipts/ports.hpp"

namespace talvoren {

struct Installation;
class TMerkez;

/// Ours: its receipts keep their rows in MUSTAHSI and MUSTAHSITRA, and post to stock, the producer's account and the
/// ledger (docs/production.md).
class ProducerReceipts final : public ProducerReceiptPort {
public:
    std::shared_ptr<MustahsilMakbuzu> getMustahsilObj(const TBasisDataGlobal& context) override;
    /// It holds nothing between receipts.
    void DLLCikisIslemleri() override {}
};

/// A receipt object of the library, which holds the library while it lives: the receipt, its header and its lines
/// share one, so none of them is left with a library that has let go. Made in the session of the caller.
class LibraryReceipt {
public:
    /// Error 701 through the owner when the installation has no such library.
    explicit LibraryReceipt(TMerkez& owner);

    /// Raises when the library gave no receipt.
    MustahsilMakbuzu& receipt() const;

private:
    /// One user of the library; the last one to go calls DLLCikisIslemleri.
    class Use {
    public:
        explicit Use(TMerkez& owner);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        ProducerReceiptPort& library() const { return *library_; }

    private:
        std::shared_ptr<const Installation> installation_; ///< Which owns the library.
        ProducerReceiptPort* library_;
    };

    Use use_;
    std::shared_ptr<MustahsilMakbuzu> receipt_; ///< Let go before the library.
};

} // namespace talvoren
