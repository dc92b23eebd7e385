#pragma once

#include "documents/model/kinds.hpp"
#include "logistics/cells/cell_engine.hpp"

namespace talvoren {

class TGnlFat;
struct TGnlKalem;

/// The goods of an invoice, dispatch note, transfer or slip, found by its kind, number and account.
class TInvoiceDWEngine : public TDWMainEngine {
public:
    explicit TInvoiceDWEngine(CellDirection direction);
    ~TInvoiceDWEngine() override;

    void CariKoduAta(const std::string& code) override { CariKodu = code; }
    void FaturaTipiAta(std::uint8_t kind) override { FaturaTipi = static_cast<DocumentKind>(kind); }

    std::string CariKodu;
    DocumentKind FaturaTipi{};

protected:
    bool BelgeyiOku() override;
    void HareketleriOku() override;

private:
    void HareketEkle(const TGnlKalem& line);
    /// The goods of a transfer enter the receiving warehouse under the receiving row.
    bool entersTransfer() const;

    std::unique_ptr<THataForm> collector_;
    std::unique_ptr<TGnlFat> document_;
};

} // namespace talvoren
