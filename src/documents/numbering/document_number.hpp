#pragma once

#include "documents/model/header.hpp"
#include "documents/numbering/number_controller.hpp"

namespace talvoren {

class THataForm;

/// Numbers documents, each kind by itself, and purchases for each supplier.
class TFaturaDocNumber final : public TDocNumberController {
public:
    /// The collector must outlive it.
    explicit TFaturaDocNumber(THataForm& collector);

    /// Takes what it needs of the header, which need not outlive the call.
    void SetDocumentInfo(const TGnlUst& header);

private:
    struct Document {
        DocumentKind kind;
        std::string number;
        std::string account;
        char spare;
    };

    bool NumberExists(const std::string& number) override;
    std::string LastDocumentNumber() override;
    const Document& document() const;
    bool open(const SqlText& statement);

    THataForm& HataForm;
    std::optional<Document> Ust;
};

/// Two suppliers may use the same number.
constexpr bool isNumberedBySupplier(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::purchaseInvoice, DocumentKind::purchaseDispatch);
}

/// " FtIrSip = '1' "; a dispatch note keeps its number when it is billed.
SqlText numberedKindCondition(DocumentKind kind);
/// A line "And Yedek = 'X'" for a spare letter that has numbers of its own; else empty.
SqlText numberedSpareCondition(char spare);

} // namespace talvoren
