#pragma once

#include "platform/automation/events.hpp"
#include "platform/automation/library.hpp"
#include "platform/base/short_text.hpp"

#include <array>
#include <map>
#include <optional>

// A small library that uses every kind of member once. The tests of each kind of client drive it.

namespace talvoren::sample {

enum class Delivery { Collect, Courier, Freight };

struct BasketHeader {
    ShortText<5> code;
    char grade = 'A';
    std::int16_t days = 0;
    bool paid = false;
    DateTime date;
    Delivery delivery = Delivery::Collect;
    std::array<ShortText<10>, 3> notes;
};

/// Held only once a client puts it.
struct Wrapping {
    std::string paper;
};

struct ItemRecord {
    std::string name;
    double price = 0;
    std::int32_t quantity = 0;
};

class Item : public Object, public ItemRecord {
public:
    explicit Item(ItemRecord record) : ItemRecord{std::move(record)} {}

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

class Basket : public Object, public EventSource {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Fires Adding, whose sink may cancel; then the result is null.
    Ref<Item> add(std::string_view name, double price, std::int32_t quantity);
    void copyFrom(const Basket& other);
    Ref<Item> item(std::int32_t index) const;
    double total() const;
    void priceRange(double& lowest, double& highest) const;
    void addTotalTo(double& sum) const { sum += total(); }

    BasketHeader& header() { return header_; }
    const Wrapping& wrapping() const;
    Wrapping& wrap() { return wrapping_ ? *wrapping_ : wrapping_.emplace(); }
    bool wrapped() const { return wrapping_.has_value(); }
    std::string greeting() const { return "Dear " + customer_->getProperty("Name").toText(); }
    Variant tag(const std::string& key) const;
    void setTag(const std::string& key, const Variant& value) { tags_[key] = value; }

private:
    BasketHeader header_;
    std::optional<Wrapping> wrapping_;
    std::vector<Ref<Item>> items_;
    std::map<std::string, Variant> tags_;
    Ref<Object> customer_;
};

/// "Sample.Basket", and the constants of Delivery.
const Library& library();

} // namespace talvoren::sample
