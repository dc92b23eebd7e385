#include "core/data/connection/slots.hpp"

#include "core/data/connection/session_connections.hpp"
#include "core/data/connection/statements.hpp"
#include "core/data/errors.hpp"
#include "core/ports.hpp"
#include "core/rights/client_denials.hpp"
#include "core/session/environment.hpp"
#include "platform/base/mutex.hpp"

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

/// Owns the connection of a slot in use, as the deleter of its shares.
struct Tenancy {
    SessionConnections::Held held;
    std::weak_ptr<SessionConnections> home;
    Sharing sharing = Sharing::shared;

    void operator()(db::Connection*) {
        auto released = std::move(held);
        const auto kept = home.lock();
        if (kept && sharing == Sharing::shared && !released.connection->inTransaction())
            kept->keepIdle(std::move(released));
    }

    bool servesCurrentSession() const {
        const auto& current = session().sharedConnections();
        return held.owner == std::this_thread::get_id() && home.lock() == current &&
               held.readOnly == current->readOnly();
    }
};

struct TConnectionSlot {
    std::thread::id owner;
    std::weak_ptr<db::Connection> connection; ///< Expired in a free slot.
};

/// The connection slots of the process, which every thread takes from.
struct SlotTable {
    Mutex mutex;
    std::array<TConnectionSlot, connectionSlotCount> slots GUARDED_BY(mutex);
    std::size_t everUsed GUARDED_BY(mutex) = 0;
};

SlotTable& slotTable() {
    static SlotTable table;
    return table;
}

bool occupySlot(const ConnectionRef& connection) {
    auto& table = slotTable();
    const MutexLock lock{table.mutex};
    const auto free = std::ranges::find_if(table.slots, [](const auto& slot) { return slot.connection.expired(); });
    if (free == table.slots.end()) return false;
    *free = {std::this_thread::get_id(), connection};
    table.everUsed = std::max(table.everUsed, static_cast<std::size_t>(free - table.slots.begin()) + 1);
    return true;
}

ConnectionRequest requestFor(const TConnectionDescriptor& descriptor, bool ownConnection) {
    return {.databaseType = static_cast<int>(descriptor.type),
            .database = descriptor.database,
            .server = descriptor.server,
            .user = descriptor.user,
            .password = descriptor.password,
            .sessionId = descriptor.sessionId,
            .sessionKey = session().connections().key(),
            .readOnly = session().connections().readOnly(),
            .dontConvert = session().VeriTabaniKarakterCevir,
            .oracleBlobConnection = ownConnection};
}

void AfterConnect(db::Connection& connection, ConnectionPort& library, const ConnectionRequest& request) {
    std::string statement;
    try {
        statement = library.GetSessInitInstructionSet(request);
        ExecCommandTimed(connection, statement);
    } catch (const Exception& error) {
        RaiseWarning(std::string{"OnAfterConnect:"} + crlf + error.what() + crlf + statement);
    }
}

} // namespace

TConnectionDescriptor SessionConnectionDescriptor() {
    const auto& current = session();
    return {.type = current.VeriTabaniTipi,
            .database = current.VeriTabaniAdi,
            .server = current.VeriTabaniSunucusu,
            .user = current.VeriTabaniKullanicisi,
            .password = current.VeriTabaniSifresiHesapla(current.VeriTabaniKullanicisi, current.VeriTabaniSifresi),
            .sessionId = current.GetDBSessionIdText()};
}

ConnectionRef FindConnectionSlot(const TConnectionDescriptor& descriptor) {
    auto& table = slotTable();
    const auto thread = std::this_thread::get_id();
    const MutexLock lock{table.mutex};
    for (const auto& slot : std::span{table.slots}.first(table.everUsed)) {
        auto connection = slot.owner == thread ? slot.connection.lock() : nullptr;
        if (!connection) continue;
        const auto& tenancy = *std::get_deleter<Tenancy>(connection);
        if (tenancy.sharing == Sharing::shared && tenancy.servesCurrentSession() &&
            tenancy.held.descriptor.matches(descriptor))
            return connection;
    }
    return nullptr;
}

ConnectionRef AllocateConnectionSlot(const TConnectionDescriptor& descriptor, Sharing sharing) {
    const auto& home = session().sharedConnections();
    auto opened = sharing == Sharing::shared ? home->takeIdle(descriptor) : nullptr;
    if (!opened) opened = CreateADOConnection(false, descriptor);

    auto* const address = opened.get();
    ConnectionRef connection{
        address, Tenancy{{descriptor, std::this_thread::get_id(), home->readOnly(), std::move(opened)}, home, sharing}};
    return occupySlot(connection) ? connection : nullptr;
}

bool servesCurrentSession(const ConnectionRef& connection) {
    const auto* tenancy = std::get_deleter<Tenancy>(connection);
    return tenancy && tenancy->servesCurrentSession();
}

std::unique_ptr<db::Connection> CreateADOConnection(bool ownConnection, const TConnectionDescriptor& descriptor) {
    auto* library = findPort<ConnectionPort>();
    if (!library)
        throw EKavrinDataBaseException{session().OrtakDizini() + std::string{ConnectionPort::library} +
                                       " is invalid!..."};

    const auto request = requestFor(descriptor, ownConnection);
    auto connection = callLibrary<ConnectionPort>([&] { return library->GetKavrinDBX(request); });
    if (!ownConnection) AfterConnect(*connection, *library, request);
    connection->setTrace([home = std::weak_ptr{session().sharedConnections()}](std::string_view statement) {
        if (const auto connections = home.lock()) connections->trace(statement);
    });
    connection->setClientDenials(clientDenials());
    return connection;
}

} // namespace talvoren
