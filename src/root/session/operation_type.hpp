#pragma once

#include "platform/base/short_text.hpp"

namespace talvoren {

/// The module operation type, which ledger records are stamped with.
using OperationType = ShortText<8>;

/// That of the calling thread's innermost scope; else the one that a client set, for all sessions of the process.
OperationType ModulIslemTipi();
void SetModulIslemTipi(const OperationType& type);

/// Overrides the type for the calling thread alone.
class [[nodiscard]] OperationTypeScope {
public:
    explicit OperationTypeScope(OperationType type);
    ~OperationTypeScope();
    OperationTypeScope(const OperationTypeScope&) = delete;
    OperationTypeScope& operator=(const OperationTypeScope&) = delete;

private:
    OperationType type_;
    const OperationType* outer_;
};

} // namespace talvoren
