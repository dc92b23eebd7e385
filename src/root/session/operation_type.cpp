#include "root/session/operation_type.hpp"

#include <mutex>
#include <utility>

namespace talvoren {
namespace {

std::mutex processTypeMutex;
OperationType processType;
thread_local const OperationType* scopedType = nullptr;

} // namespace

OperationType ModulIslemTipi() {
    if (scopedType) return *scopedType;
    const std::lock_guard lock{processTypeMutex};
    return processType;
}

void SetModulIslemTipi(const OperationType& type) {
    const std::lock_guard lock{processTypeMutex};
    processType = type;
}

OperationTypeScope::OperationTypeScope(OperationType type)
    : type_{std::move(type)}, outer_{std::exchange(scopedType, &type_)} {}

OperationTypeScope::~OperationTypeScope() {
    scopedType = outer_;
}

} // namespace talvoren
