#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvoren {

struct SetupRequest {
    std::filesystem::path home;
    /// Letters, digits and underscores; kept in upper case.
    std::string company;
    /// The administrator to add at the head office.
    std::string user;
    std::string password;
    /// Of a new company; this year when it is not given.
    std::optional<int> year;
    /// Also adds the sample data, which must not be there yet.
    bool sample = false;
};

/// Makes whatever is missing of the folder, the settings, the system database and the company, and adds the user.
/// It overwrites nothing: a user who exists is an error. A failure takes back all that the call had made; what a killed
/// process leaves is an empty database, which the next call fills.
void setUpCompany(const SetupRequest& request);

} // namespace talvoren
