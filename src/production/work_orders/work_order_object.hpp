#pragma once

#include "production/work_orders/work_order.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

/// Creates and deletes work orders; reading and changing them is refused. The properties are a scratch record that
/// every save and delete puts back to its defaults, but for the number that a save gave.
class TIsEmri : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TIsEmri(TKernel& kernel, TSirket& sirket);

    void kayitYeni() override;
    void kayitSil() override;
    void kayitDuzelt() override;
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;

    TIsEmriEngine& engine() { return *engine_; }

private:
    /// A rule that the work order breaks is error 700, with the rule's text.
    template <typename Work>
    decltype(auto) refusing(Work&& work);

    std::unique_ptr<TIsEmriEngine> engine_;
};

} // namespace talvoren
