#include "root/session/operation_type.hpp"

#include "platform/base/mutex.hpp"

#include <utility>

namespace talvoren {
namespace {

Mutex processTypeMutex;
OperationType processType GUARDED_BY(processTypeMutex);
thread_local const OperationType* scopedType = nullptr;

} // namespace

OperationType ModulIslemTipi() {
    if (scopedType) return *scopedType;
    const MutexLock lock{processTypeMutex};
    return processType;
}

void SetModulIslemTipi(const OperationType& type) {
    const MutexLock lock{processTypeMutex};
    processType = type;
}

OperationTypeScope::OperationTypeScope(OperationType type)
    : type_{std::move(type)}, outer_{std::exchange(scopedType, &type_)} {}

OperationTypeScope::~OperationTypeScope() {
    scopedType = outer_;
}

} // namespace talvoren
