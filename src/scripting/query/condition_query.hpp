#pragma once

#include "scripting/query/query_object.hpp"
#include "scripting/string_list.hpp"

namespace talvoren {

/// The small query object that condition scripts have as KavDB. It works on the current session's database.
class TKavIntXQuery : public QueryObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    void Open();
    bool OpenSQL(const std::string& text);
    void SetSQL(Object& lines);

    /// Any object with a Text, which each Open reads anew.
    Ref<Object> SQL = makeObject<TKavIntStrings>();
};

} // namespace talvoren
