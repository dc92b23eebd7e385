#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// Words the foreign-key errors of SQL Server and Oracle in Turkish.
class ForeignKeyDescriptions final : public ForeignKeyPort {
public:
    std::string ForeignDescription(db::Connection& connection, const std::string& errorText) override;
};

} // namespace talvoren
