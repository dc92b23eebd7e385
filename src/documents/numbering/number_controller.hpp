#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// Gives sessions that number at the same time different numbers, by reserving each in TBLDOCNUMBER. A reservation
/// lasts until the session asks for the next number, until it is released with its document, or until the controller
/// ends, so keep it until the commit.
class TDocNumberController {
public:
    TDocNumberController(std::string number, std::string function);
    virtual ~TDocNumberController();
    TDocNumberController(const TDocNumberController&) = delete;
    TDocNumberController& operator=(const TDocNumberController&) = delete;

    /// Reserves the number, or else the next one of its series that is neither reserved nor used.
    std::string GetUniqueNumber();
    /// By any session, this one included.
    bool IsReserved();
    /// Call it just before the commit of the document that took the number. Where the reservation's connection takes
    /// part in that transaction, nobody sees the reservation go before the document's number is in its table, so it
    /// goes with the document rather than in a transaction of its own after it.
    void releaseWithDocument();

protected:
    virtual bool NumberExists(const std::string& number) = 0;
    /// The highest that the series has used.
    virtual std::string LastDocumentNumber() = 0;
    /// Reservations count only when they begin with the same letters.
    virtual bool UsePrefixFilter() const { return true; }

    /// What stands before the first digit.
    static std::string prefixOf(std::string_view number);

    TXQuery Query;
    std::string Numara;
    std::string Fonksiyon;

private:
    void reserve();
    bool isReservedByOthers();
    std::string highestReserved();
    void advancePast(const std::string& taken);
    std::string Increment(std::string_view value) const;
    void deleteOwnReservations();

    bool Rezerve = false;
};

} // namespace talvoren
