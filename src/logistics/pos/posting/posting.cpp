#include "logistics/pos/engine.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {

// The posting of staged sales is built in its own change; until then a run stops with its staging waiting, which the
// next run posts first.
bool TPosObj::PosSatislariniIsle(bool, std::int16_t, std::int16_t) {
    throw Exception{"Satışların işlenmesi bu sürümde yapılamıyor."};
}

} // namespace talvoren
