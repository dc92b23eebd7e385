#pragma once

#include "core/ports.hpp"

#include <filesystem>

namespace talvoren {

class Settings;

/// Where the databases are, and the login to reach them with.
class DatabaseServer {
public:
    static constexpr std::string_view key = R"(Software\Kavrin\5.0\Baglanti)";

    /// ODBC when the request names a server; else the embedded engine, on the folder "data" of `home`.
    static std::unique_ptr<DatabaseServer> of(const Settings& settings, const std::filesystem::path& home,
                                              const ConnectionRequest& login);
    virtual ~DatabaseServer() = default;

    /// The data folder, or the server's name.
    virtual std::string place() const = 0;
    virtual std::unique_ptr<db::Connection> connect(std::string_view database) const = 0;

    virtual bool exists(std::string_view database) const = 0;
    virtual void create(std::string_view database) const = 0;
    /// Only for taking back a create(): nobody may be connected.
    virtual void drop(std::string_view database) const = 0;
};

/// [NAME]
std::string bracketed(std::string_view name);

/// A failure to connect, in the form that the dataset layer reports.
db::Error providerError(std::string text);
db::Error notSetUpError(std::string_view database);

} // namespace talvoren
