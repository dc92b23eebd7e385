#pragma once

#include "core/data/query.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// What both query objects of scripts do alike. The fields and lists that one hands out share its dataset, so none of
/// them can outlive that.
class QueryObject : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TXQuery& query() const { return *query_; }

protected:
    /// Over a new dataset that opens on its first row.
    QueryObject();
    explicit QueryObject(std::shared_ptr<TXQuery> query) : query_{std::move(query)} {}

    /// A password that the script did not give is shown as the token.
    std::string PassWord() const;

    const std::shared_ptr<TXQuery> query_;
    SecretText givenPassword_;
};

/// For a class table: the members of the dataset, as those of its query object.
template <typename Result, typename Dataset, typename... Parameters>
auto ofQuery(Result (Dataset::*member)(Parameters...)) {
    return [member](QueryObject& self, Parameters... values) -> Result {
        return (self.query().*member)(std::forward<Parameters>(values)...);
    };
}
template <typename Result, typename Dataset, typename... Parameters>
auto ofQuery(Result (Dataset::*member)(Parameters...) const) {
    return [member](QueryObject& self, Parameters... values) -> Result {
        return (self.query().*member)(std::forward<Parameters>(values)...);
    };
}
template <typename Value, typename Dataset>
    requires std::is_object_v<Value>
auto ofQuery(Value Dataset::* member) {
    return [member](QueryObject& self) -> Value& { return self.query().*member; };
}

} // namespace talvoren
