#pragma once

#include "documents/save/save_pass.hpp"

namespace talvoren {

/// The document posts its total to a current account.
bool postsToAccount(const TGnlFat& document);
/// It moves money through a cash box.
bool postsToCash(const TGnlFat& document);

/// The account and cash movements of one save. Each step aborts when it fails.
class MoneySteps {
public:
    explicit MoneySteps(TGnlFat& document) : document_{document} {}

    /// Takes back what the loaded header had posted, unless it is to be kept.
    void undoStored(const SavePass& pass);
    void postToAccount(const SavePass& pass);
    /// The plan of a document that is not split over account movements.
    void writePaymentPlan(const SavePass& pass);
    void postToCash(const SavePass& pass);

private:
    bool storedMayHavePosted(const SavePass& pass) const;
    void deleteStoredMovements();

    TGnlFat& document_;
    bool keepsAccount_ = false;
    bool keepsCash_ = false;
};

} // namespace talvoren
