#pragma once

#include "platform/base/errors.hpp"

#include <memory>

namespace talvoren {

/// A failure below the datasets.
class EKavrinDataBaseException : public Exception {
public:
    using Exception::Exception;
};

/// A failed statement, with a line for each of the database's errors.
class EKavrinADOLayerException : public EKavrinDataBaseException {
public:
    using EKavrinDataBaseException::EKavrinDataBaseException;
};

/// A dataset was asked for something that it does not have or allow.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

class EFieldNotFound : public EDatabaseError {
public:
    explicit EFieldNotFound(std::string_view name);
};

/// A dataset's report of a failure: its name, the statement and the cause.
class EKavDataBaseError : public EDatabaseError {
public:
    EKavDataBaseError(const std::string& report, const std::string& cause)
        : EDatabaseError{report}, cause_{std::make_shared<const std::string>(cause)} {}

    /// The failure's own message, without the statement.
    const std::string& cause() const { return *cause_; }

private:
    std::shared_ptr<const std::string> cause_;
};

/// A foreign-key violation, with a description for the user.
class EForeignKeyError : public EKavDataBaseError {
public:
    using EKavDataBaseError::EKavDataBaseError;
};

/// A refusal by the database's own code or its row security.
class EAKVDBError : public EKavDataBaseError {
public:
    explicit EAKVDBError(const std::string& text) : EKavDataBaseError{text, text} {}
};

enum class DBErrorKind {
    dependentRowsExist = 0,
    parentRowMissing = 1,
    databaseExists = 2,
    tableMissing = 3,
    loginExists = 4,
    tablespaceExists = 5,
    tableExists = 6,
    indexExists = 7,
    primaryKeyExists = 8,
    objectExists = 9,
    userExists = 10,
    rowSecurity = 11,
    validation = 12,
    duplicateInUniqueIndex = 13,
    tableToDropMissing = 14,
    triggerToDropMissing = 15,
    indexToDropMissing = 16,
    objectToDropMissing = 17,
    columnExists = 18,
    triggerToChangeMissing = 19,
    duplicateKey = 20,
    triggerExists = 21,
    constraintToDropMissing = 22,
    columnsAlreadyIndexed = 23,
    foreignKeyExists = 24,
    oracleConstraintToDropMissing = 25,
    columnAlreadyNotNull = 26,
};

/// Whether the message holds either database's mark for that kind of error.
bool IsDBErrorKind(std::string_view message, DBErrorKind kind);
bool IsDBErrorKind(const std::exception& error, DBErrorKind kind);

} // namespace talvoren
