/*
 * Holds one record per thread with the client's input and the result of the last print. The input
 * decides whether the thread prints for a client and whether it may ask a person; the result
 * passes through from the print's writer to the host.
 */
#include "printing/remote/remote_client.hpp"

#include "core/session/context.hpp"
#include "platform/automation/failure.hpp"
#include "platform/base/errors.hpp"

#include <thread>

namespace talvoren {
namespace {

/// Set while the library loads, on the thread that loads it.
const std::thread::id loadingThread = std::this_thread::get_id();

struct RemoteClientState {
    Ref<Object> input;
    RCPrintDataInfo info;
    // Stays set after a null input, which `input` alone could not tell from never having been
    // given one.
    bool inputGiven = false;
};

RemoteClientState& thread() {
    thread_local RemoteClientState state;
    return state;
}

} // namespace

void SetRCPrintInputData(Ref<Object> input) {
    // Checked before the state is touched, so a refused input leaves the earlier one in force.
    if (input && !input->findMember(descriptionValuesMember))
        throw AutomationError{ResultCode::NoInterface,
                              "The print input has no " + std::string{descriptionValuesMember}};
    auto& state = thread();
    state.input = std::move(input);
    state.inputGiven = true;
}

RCPrintDataInfo GetRCPrintDataInfo() {
    return thread().info;
}

void SetRCPrintDataInfo(RCPrintDataInfo info) {
    thread().info = info;
}

bool UzakIstemciBasimi() {
    return ExternalGlobalAssigned() && thread().input;
}

bool EtkilesimliIsParcacigi() {
    return std::this_thread::get_id() == loadingThread && !thread().inputGiven;
}

std::vector<std::string> UzakIstemciAciklamalari() {
    std::vector<std::string> values;
    if (auto& input = thread().input) {
        const auto given = input->getProperty(descriptionValuesMember);
        if (given.isArray())
            for (const auto& item : given.array().items()) values.push_back(item.toText());
        else if (given.isObject())
            for (const auto& item : given.object()->enumerate()) values.push_back(item.toText());
    }
    // Covers a missing input, an empty list, and a member that is neither an array nor an object.
    if (values.empty()) RaiseWarning("Design.Engine.Hashtable.Is.Null");
    return values;
}

} // namespace talvoren
