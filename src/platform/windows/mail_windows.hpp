#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The e-mail design form, the report e-mail form and the window of a bulk SMS send, as plain data.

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

/// What the report e-mail form opens with.
struct ReportMailSheet {
    std::string title; ///< Above the fields.
    std::string subject;
    std::string body;
    std::vector<std::string> formats; ///< Of the file to send.
    int format = 0;
    bool formatChosen = true;   ///< False: the caller gave the file, whose format stands.
    bool entry = true;          ///< False: nothing can be entered or sent.
    bool addressLookup = false; ///< The buttons that look up addresses show.
};

/// What the person gave when asking to send.
struct ReportMailEntry {
    std::string to;
    std::string copy;
    std::string subject;
    std::string body;
    bool sign = false;
};

/// How a send ended: sent, refused with the focus on a field, or failed with a message for the person.
struct ReportMailOutcome {
    enum class Field : std::uint8_t { none, to, copy, subject };
    bool sent = false;
    Field focus = Field::none;
    std::string message;
};

/// The server's side of the report e-mail form while it is open.
class ReportMailDesk {
public:
    virtual ~ReportMailDesk() = default;
    virtual void chooseFormat(int index) = 0;
    /// Makes the file when needed and opens it with the desktop's program.
    virtual void browse() = 0;
    /// What an address lookup adds to a field; empty for nothing.
    virtual std::string addressOf(const std::string& lookupResult) = 0;
    virtual ReportMailOutcome send(const ReportMailEntry& entry) = 0;
};

/// A window that says how far a long operation has got, open until it is destroyed. Waits for nobody.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void show(const std::string& text) = 0;
};

} // namespace talvoren
