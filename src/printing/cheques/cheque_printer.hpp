#pragma once

#include "core/data/query.hpp"
#include "finance/cheques/kinds.hpp"
#include "printing/engine/design_engine.hpp"

#include <memory>
#include <optional>
#include <string>

namespace talvoren {

/// Prints cheque and promissory-note documents of one table ("MSEN", "BCEK" or "BSEN") from a text layout: the
/// document of the first number and as many of the following numbers as asked, once per copy. Its fields come from
/// the document row, the account on the other side of it, the session and the session's branch.
class TCekSenBas final : public TBasim {
public:
    TCekSenBas(std::int32_t layoutNumber, std::int32_t documentCount, std::string firstDocument,
               const std::string& type);
    ~TCekSenBas() override;

    bool Yazdir() override;
    std::string ProgramSahaDegeri(const TDizaynSaha& field) override;
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha&) override { return {}; }
    std::string BasimAnahtari() override;
    std::string BelgeTanimi() override;
    /// Asked once, before the print; a remote client's values are not asked again.
    bool AciklamalariSor() override;
    void BasimHazirla() override;
    void BasimBitir() override;
    void BasimSonrasi() override;

    page::Document pages; ///< What a graphic print drew, for the painter that shows or prints it.

private:
    bool BelgeSahalariniBas();
    void CariOku();
    std::string BelgeSahaDegeri(const TDizaynSaha& field);
    std::string CariEkSahaDegeri(const TDizaynSaha& field);

    std::unique_ptr<TKavPrinter> channel_;
    TXQuery branch_;
    TXQuery account_;
    TXQuery documents_;
    TXQuery lookup_;
    std::string type_;
    std::string firstDocument_;
    std::int32_t currentDocument_ = 0;
    std::int32_t documentCount_;
};

/// The table of a document kind and the design type that its prints are logged with; none for customers' cheques,
/// which have no document print.
struct CekSenetBelgesi {
    std::string_view table;
    std::int32_t designType;
};
std::optional<CekSenetBelgesi> CekSenetBelgesiAl(TCekSenType kind);

/// Prints the document of that kind and number with the layout. False when nothing, or not all, was printed; raises
/// for a kind without a document print and for a layout that cannot be read or printed.
bool CekSenetBasimDizaynNo(TCekSenType BelgeTipi, const std::string& BelgeNo, std::int32_t DizaynNo);

} // namespace talvoren
