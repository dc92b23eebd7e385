#pragma once

#include "platform/automation/object.hpp"

#include <cstdint>
#include <string>
#include <vector>

// A host program may print on behalf of a client elsewhere. It hands each thread the client's input, and takes back
// where that thread's print data went. All of it belongs to the calling thread.

namespace talvoren {

/// The print data that the thread wrote last: its master row and its number of blocks; zero when it wrote none.
struct RCPrintDataInfo {
    std::int32_t master = 0;
    std::int32_t blocks = 0;
};

/// The member of the client's input that gives the values that layouts ask for, in the order that they ask.
inline constexpr std::string_view descriptionValuesMember = "Aciklamalar";

/// Takes the client's input for the prints of this thread; null stops them being the client's. Either way the thread
/// asks no one anything. An input without `Aciklamalar` is refused.
void SetRCPrintInputData(Ref<Object> input);
RCPrintDataInfo GetRCPrintDataInfo();
void SetRCPrintDataInfo(RCPrintDataInfo info);

/// The thread prints for a client: it runs under a host program, and has that client's input.
bool UzakIstemciBasimi();
/// The thread that loaded the library, until it was given an input: the one where a person may be asked.
bool EtkilesimliIsParcacigi();

/// The client's values, the first for the layout's first asked value. The warning "Design.Engine.Hashtable.Is.Null"
/// when it has none.
std::vector<std::string> UzakIstemciAciklamalari();

} // namespace talvoren
