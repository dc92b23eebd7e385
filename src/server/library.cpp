#include "server/library.hpp"

namespace talvoren {

const Library& serverLibrary() {
    static const auto library = Library{"TalvorenX"};
    return library;
}

} // namespace talvoren
