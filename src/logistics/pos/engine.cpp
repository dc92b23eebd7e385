#include "logistics/pos/engine.hpp"

#include "core/data/query.hpp"

namespace talvoren {

TPosObj::TPosObj(DurumCubugu status)
    : ParamSorgu{std::make_unique<TXQuery>()},
      CariHareketSorgu{std::make_unique<TXQuery>()},
      StokSorgu{std::make_unique<TXQuery>()},
      BarkodSorgu{std::make_unique<TXQuery>()},
      IsSorgu{std::make_unique<TXQuery>()},
      IkinciSorgu{std::make_unique<TXQuery>()},
      HesapSorgu{std::make_unique<TXQuery>()},
      OdemeSorgu{std::make_unique<TXQuery>()},
      status_{std::move(status)} {}

TPosObj::~TPosObj() = default;

} // namespace talvoren
