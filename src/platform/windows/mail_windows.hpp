#pragma once

#include <optional>
#include <string>

// The e-mail design form and the window of a bulk SMS send, as plain data.

namespace talvoren {

struct EmailDesignSheet {
    int kind = 0;            ///< The design kind (DIZAYNTIPI) the form chooses among.
    std::string name;        ///< Put in the name field first.
    std::string restriction; ///< The lookup's condition over EPOSTADIZAYNSABIT, in the session's SQL.
};

struct EmailDesign {
    int number = -1;
    std::string description;
};

/// The server's answers to the e-mail design form while it is open.
class EmailDesignDesk {
public:
    virtual ~EmailDesignDesk() = default;
    /// The design of the form's kind with that name; nothing for an unknown one.
    virtual std::optional<EmailDesign> design(const std::string& name) = 0;
};

/// A window that says how far a long operation has got, open until it is destroyed. Waits for nobody.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void show(const std::string& text) = 0;
};

} // namespace talvoren
