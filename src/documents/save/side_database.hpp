#pragma once

#include "documents/model/header.hpp"
#include "platform/base/secrets.hpp"

namespace talvoren {

/// A document whose KOD2 is 'X' stays out of the company's ledger, and its account movements are kept in the database
/// DENEME. Inside a host, it is like any other.
bool isPostedToSideDatabase(const TGnlUst& header);

/// For such a document, DENEME is the session's database until the scope ends.
class [[nodiscard]] SideDatabaseScope {
public:
    explicit SideDatabaseScope(const TGnlUst& header);
    ~SideDatabaseScope();
    SideDatabaseScope(const SideDatabaseScope&) = delete;
    SideDatabaseScope& operator=(const SideDatabaseScope&) = delete;

private:
    struct Login {
        std::string database;
        std::string user;
        SecretText password;
    };

    std::optional<Login> own_;
};

} // namespace talvoren
