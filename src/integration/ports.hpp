#pragma once

#include "core/port_bundle.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace talvoren {

/// The suite's main window, in a process that has one.
class MainFormPort : public Port {
public:
    static constexpr std::string_view library = "Ana pencere";

    /// The transaction type chosen in the active child window; nothing when there is no such window.
    virtual std::optional<std::string> activeOperationType() = 0;
    virtual int moduleNumber() = 0;
};

class VoucherEntryPort : public Port {
public:
    static constexpr std::string_view library = "Muhasebe kütüphanesi";

    /// Shows the voucher that holds the lines of a key.
    virtual void OpenVoucherEntryFrm(const std::string& key) = 0;
};

class SpecialAccountPort : public Port {
public:
    static constexpr std::string_view library = "Özel hesap kütüphanesi";

    virtual bool OzelHesapKapatmaEx(const std::string& account, bool debitSide, std::span<const std::int32_t> movements,
                                    int number) = 0;
};

} // namespace talvoren
