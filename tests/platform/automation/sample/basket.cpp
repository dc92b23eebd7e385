/*
 * Binds the sample Basket and Item to their member tables and gathers both, with the constants of
 * Delivery, into one library. A client's call finds its entry in a table and ends in the plain C++
 * methods below. The tables and the library are function statics, built on first use and shared
 * from then on.
 */
#include "platform/automation/sample/basket.hpp"

#include "platform/automation/binding.hpp"

#include <algorithm>

namespace talvoren::sample {
namespace {

void addNotes(ClassBuilder<Basket>& table) {
    for (std::size_t i = 0; i < BasketHeader{}.notes.size(); ++i) {
        // The lambda copies i because the table keeps using it after the loop has ended, and
        // returns a reference so that a put can write through it. Index 0 becomes Note1, index 2
        // Note3.
        const auto note = [i](Basket& basket) -> auto& { return basket.header().notes[i]; };
        table.field("Note" + std::to_string(i + 1), note, "A free note");
    }
}

} // namespace

const Class& Item::staticClass() {
    static const Class table = Class::of<Item>("IItem")
                                   .field("Name", &ItemRecord::name, "What it is")
                                   .asDefault()
                                   .field("Price", &ItemRecord::price, "Of one")
                                   .field("Quantity", &ItemRecord::quantity, "How many")
                                   .readOnly()
                                   .build();
    return table;
}

const Class& Basket::staticClass() {
    // Order matters in this chain. record() sets the struct that the following fields are taken
    // from, and range, asDefault and hidden change the member just before them. "var" marks a
    // reference that is also read: addTotalTo adds to Sum, while PriceRange merely fills its two
    // places.
    static const Class table =
        Class::of<Basket>("IBasket", "{0B5C1F0E-6A51-4C0B-9D55-3F1B7E0A0002}")
            .record(&Basket::header)
            .field(1, "Code", &BasketHeader::code, "Five characters")
            .field(2, "Grade", &BasketHeader::grade, "One letter")
            .field(3, "Days", &BasketHeader::days, "Days until payment")
            .field(4, "Paid", &BasketHeader::paid, "Whether it is paid")
            .field(5, "Date", &BasketHeader::date, "When it was ordered")
            .field(6, "Delivery", &BasketHeader::delivery, "How it travels")
            .range(0, 2)
            .with(addNotes)
            .record(&Basket::wrapping, &Basket::wrap)
            .field("Paper", &Wrapping::paper, "Its gift wrapping, if any")
            .field("Customer", &Basket::customer_, "Any object with a Name")
            .property("Total", &Basket::total, "The sum of the items")
            .property(
                "Count", [](Basket& basket) { return basket.items_.size(); }, "The number of items")
            .property("Item(Index)", &Basket::item, "Counted from 0")
            .asDefault()
            .property("Tag(Key)", &Basket::tag, &Basket::setTag, "Any value, kept under a key")
            .property("Handle", &Object::objectHandle, "The object's number")
            .hidden()
            .method("Add", &Basket::add, "Name, Price, Quantity = 1, Item", "Adds an item")
            .method("CopyFrom", &Basket::copyFrom, "Other", "Adds the items of another basket")
            .method("PriceRange", &Basket::priceRange, "Lowest, Highest", "The lowest and the highest price")
            .method("AddTotalTo", &Basket::addTotalTo, "var Sum", "Adds the total to a sum")
            .method("Greeting", &Basket::greeting, "Greets the customer")
            .event(1, "Adding", "Name, Cancel", "Before an item is added; Cancel refuses it")
            .items(&Basket::items_)
            .build();
    return table;
}

Ref<Item> Basket::add(std::string_view name, double price, std::int32_t quantity) {
    if (price < 0) RaiseWarning("Fiyat sıfırdan küçük olamaz");
    // Cancel starts as false, and a sink may overwrite it in place. The item is stored after the
    // event has run, so a refused one never enters items_.
    Argument arguments[] = {{name}, {false}};
    fire("Adding", arguments);
    if (const auto& cancel = arguments[1].value; cancel.toBool()) return nullptr;
    return items_.emplace_back(makeObject<Item>(ItemRecord{std::string{name}, price, quantity}));
}

const Wrapping& Basket::wrapping() const {
    // Lends an empty record to readers, so that looking at Paper does not make the basket count as
    // wrapped.
    static const Wrapping none;
    return wrapping_ ? *wrapping_ : none;
}

void Basket::copyFrom(const Basket& other) {
    // Walks a copy of the list because add() appends to items_: when a basket is copied into
    // itself, growth of the vector would invalidate the iterators. Going through add() also fires
    // Adding for each item, so a sink can refuse some of them.
    for (const auto& item : std::vector{other.items_}) add(item->name, item->price, item->quantity);
}

Ref<Item> Basket::item(std::int32_t index) const {
    return itemAt(items_, index);
}

double Basket::total() const {
    double sum = 0;
    for (const auto& item : items_) sum += item->price * item->quantity;
    return sum;
}

void Basket::priceRange(double& lowest, double& highest) const {
    // An empty basket leaves both references as the caller set them.
    if (items_.empty()) return;
    const auto [cheapest, dearest] = std::ranges::minmax(items_, {}, [](const auto& item) { return item->price; });
    lowest = cheapest->price;
    highest = dearest->price;
}

Variant Basket::tag(const std::string& key) const {
    const auto found = tags_.find(key);
    // An unknown key gives Null, which differs from a stored Empty value.
    return found == tags_.end() ? Variant::null() : found->second;
}

const Library& library() {
    static const auto sample =
        Library{"Sample"}
            .creatable<Basket>("Basket", "{0B5C1F0E-6A51-4C0B-9D55-3F1B7E0A0001}", "A shopping basket")
            .handedOut<Item>("Item", "", "One line of a basket")
            .enumeration("Delivery", "How a basket reaches its customer",
                         {{"dlCollect", Delivery::Collect, "The customer collects it"},
                          {"dlCourier", Delivery::Courier, "By courier"},
                          {"dlFreight", Delivery::Freight, "By freight"}});
    return sample;
}

} // namespace talvoren::sample
