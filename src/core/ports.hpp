#pragma once

#include "core/port_bundle.hpp"
#include "core/services/message_box.hpp"
#include "core/services/numeric_display.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/secrets.hpp"
#include "platform/db/connection.hpp"

#include <optional>
#include <string>

// What the core needs of the suite's sibling libraries. Business code calls the routines of core/services and
// core/localisation, which know what to answer when a library is missing.

namespace talvoren {

class TXKavSet;

struct ConnectionRequest {
    int databaseType = 0; ///< The ordinal of a TDataBaseType.
    std::string database;
    std::string server;
    std::string user;
    SecretText password;
    /// The database session id, or the name of a side connection such as "NC".
    std::string sessionId;
    /// The same for all connections of one company session, side connections included, and for no other session.
    std::string sessionKey;
    bool readOnly = false;
    bool dontConvert = false;          ///< {DONTCONVERT}
    bool oracleBlobConnection = false; ///< {ORACLEBLOBCONNECTION}
};

class ConnectionPort : public Port {
public:
    static constexpr std::string_view library = "KavrinDBX.DLL";

    /// An open connection. Fails for a database that is missing or has another schema version.
    virtual std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) = 0;
    /// To be run first on a new connection of the current session. Never empty.
    virtual std::string GetSessInitInstructionSet(const ConnectionRequest& request) = 0;
};

class MessagePort : public Port {
public:
    static constexpr std::string_view library = "KavMesaj.DLL";

    /// `module` is a module number, not its position in the table.
    virtual std::string GetMessage(int module, int language, int number) = 0;
};

class PromptPort : public Port {
public:
    static constexpr std::string_view library = "ondradll.dll";

    virtual MessageAnswer ShowKavMesaj(const std::string& text, MessageKind kind) = 0;
};

/// The suite's picture library, which stores the documents of a record in EVRAK through its own dialogs and lists them.
class PictureLibraryPort : public Port {
public:
    static constexpr std::string_view library = "Resim kütüphanesi";

    /// Stores a file for the record, as a new document or over document `number`: false when nothing was stored.
    virtual bool EvrakSakla(const std::string& tableName, const std::string& fileName, const std::string& code,
                            const std::string& description, bool insert, int tableType, std::int32_t number) = 0;
    /// The position of the document chosen from the record's list, from 1; negative for none.
    virtual int Listele(int tableType, const std::string& tableName, const std::string& code) = 0;
};

class PersianCalendarPort : public Port {
public:
    static constexpr std::string_view library = "ondradll.dll";

    virtual CivilDate toPersian(DateTime date) = 0;
    /// Nothing for a day that the calendar lacks.
    virtual std::optional<DateTime> fromPersian(CivilDate date) = 0;
};

class ForeignKeyPort : public Port {
public:
    static constexpr std::string_view library = "ondradll.dll";

    /// A foreign-key violation in the user's words; empty when there are none for it.
    virtual std::string ForeignDescription(db::Connection& connection, const std::string& errorText) = 0;
};

class DecimalsPort : public Port {
public:
    static constexpr std::string_view library = "OndraDB.DLL";

    virtual std::optional<NdsValues> GetNDSVal(int user, int module, int program) = 0;
    virtual TQVNDSOndalikTipi GetNDSOndalikTipi(int user, int module, int program) = 0;
};

struct DueDateRequest {
    int kind = 0;
    std::string code; ///< Of the current account or the bank account.
    DateTime date;
    int days = 0;
    bool backwards = false; ///< Which way to leave a day on which nothing falls due.
    int number = 0;
    bool flag = false;
};

class DueDatePort : public Port {
public:
    static constexpr std::string_view library = "OndraDB.DLL";

    virtual DateTime GenelVadeBul(const DueDateRequest& request) = 0;
    virtual DateTime VadeBul(const DueDateRequest& request) = 0;
    virtual DateTime BankaVadeBul(const DueDateRequest& request) = 0;
    virtual void VadePenceresiniGoster(bool show) = 0;
};

class AccountDescriptionPort : public Port {
public:
    static constexpr std::string_view library = "OndraDB.DLL";

    /// The description of a ledger or account line, made of the record's current row; empty for the caller's own.
    virtual std::string GetCariMuhAciklama(int module, int program, int kind, TXKavSet& record) = 0;
};

/// The suite's multi-language data entry, which keeps a record's texts in the company's other languages.
class MultiLanguagePort : public Port {
public:
    static constexpr std::string_view library = "Çok dilli veri girişi";

    /// Opens its window on the record of the text and number, in the calling thread's session, until it is closed.
    virtual void MultiLanguageDataEntry(const std::string& text, int number) = 0;
};

class MasterDataPort : public Port {
public:
    static constexpr std::string_view library = "KavRehber.DLL";

    /// The value that the user chose; `value` when they chose none.
    virtual std::string ShowF2_Rehber(const std::string& value) = 0;
    /// The value that the user chose in the look-up of a key 0 to 9; empty when they chose none.
    virtual std::string OzelRehberCagir(int key) = 0;
    virtual bool SabitKartAc(const std::string& code) = 0;
    virtual void ChangeLookUpDefinition(const std::string& definition) = 0;
};

class HashPort : public Port {
public:
    static constexpr std::string_view library = "KavHash.DLL";

    /// Nothing for a mode that the library does not know.
    virtual std::optional<std::string> DoKavrinHash(int mode, std::string_view text) = 0;
};

} // namespace talvoren
