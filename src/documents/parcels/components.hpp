#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// A row of STOKKOLI.
struct ParcelComponent {
    std::string stockCode;
    std::string configuration;
    double quantity = 0; ///< In one parcel.
    double freeGoods = 0;
    bool sharesPrice = false;
    double share = 0; ///< Of the parcel's price, in percent.
    std::string project;
    bool withoutDiscounts = false;
    double discountRate = 0;
    bool takesHeadsVat = false;
};

/// Up to the first row that is for information only. EKavrinWarning for a component without a card.
std::vector<ParcelComponent> parcelComponents(const TGnlKalem& head);

/// Gives a line that is filled from its card the quantities, price and terms that follow from its head.
void deriveFromHead(TGnlFat& document, const TGnlKalem& head, const ParcelComponent& component, TGnlKalem& line);

/// Ties the line to the same component of the order line that its head delivers.
void linkToOrder(const TGnlKalem& head, DocumentKind kind, TGnlKalem& line);

} // namespace talvoren
