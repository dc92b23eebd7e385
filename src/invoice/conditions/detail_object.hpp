/*
 * Wraps a line's terms, its free goods and its threshold discounts as automation objects. The
 * detail object holds a copy of the terms, and the other two can be views on parts of that copy,
 * tied to it by shared ownership.
 */
#pragma once

#include "invoice/conditions/records.hpp"
#include "platform/automation/object.hpp"

#include <memory>

// What clients see of a line's terms. They can change nothing.

namespace talvoren {

class TFatKosulDetay : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    // Copies the terms, so resolving another line later does not change an object that a client
    // already holds.
    explicit TFatKosulDetay(const TKosulDetay& detail = {}) : detail_{std::make_shared<TKosulDetay>(detail)} {}

    TKosulDetay& detail() { return *detail_; }

private:
    std::shared_ptr<TKosulDetay> detail_; ///< Shared with the views on its parts.
};

class TFatKosMalFazlasi : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    // The pointer may lead into a detail; without an argument the object gets goods of its own.
    explicit TFatKosMalFazlasi(std::shared_ptr<TKosulMalFazlasi> goods = std::make_shared<TKosulMalFazlasi>())
        : goods_{std::move(goods)} {}

    TKosulMalFazlasi& goods() { return *goods_; }

private:
    std::shared_ptr<TKosulMalFazlasi> goods_;
};

class TFatKosulRangeIsk : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TFatKosulRangeIsk(std::shared_ptr<TKosulRangeIsk> range = std::make_shared<TKosulRangeIsk>())
        : range_{std::move(range)} {}

    TKosulRangeIsk& range() { return *range_; }

private:
    std::shared_ptr<TKosulRangeIsk> range_;
};

} // namespace talvoren
