#pragma once

#include "platform/automation/marshal.hpp"
#include "platform/base/secrets.hpp"

// The templates behind binding.hpp. Member pointers are kept as data, so all members of one signature share their code.

namespace talvoren::thunks {

template <typename T>
concept AnObject = std::derived_from<T, Object>;

struct ParameterType {
    TypeName type;
    Passing passing;
};

template <typename T>
inline constexpr Passing inPassing = Passing::In;
template <typename T>
inline constexpr Passing inPassing<std::optional<T>> = Passing::Optional;

/// Holds one converted argument for the length of a call. P is the parameter's declared type.
template <typename P>
struct Slot {
    using Plain = std::remove_cvref_t<P>;
    using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    static constexpr ParameterType declared{Marshal<Value>::type, inPassing<Value>};

    Slot(Arguments arguments, std::size_t index) : value{Marshal<Value>::from(arguments[index].value)} {}
    // A text given may be a password: the copy made for the call leaves nothing of it behind.
    ~Slot() {
        if constexpr (std::is_same_v<Value, std::string>) wipe(value);
    }
    Value&& pass() { return static_cast<Value&&>(value); }
    void finish() {}

    Value value;
};

template <typename T>
    requires(!std::is_const_v<T> && !AnObject<T>)
struct Slot<T&> {
    static constexpr ParameterType declared{Marshal<T>::type, Passing::Out};

    Slot(Arguments arguments, std::size_t index)
        : argument{arguments[index]}, value{argument.value.isMissing() ? T{} : Marshal<T>::from(argument.value)} {}
    T& pass() { return value; }
    void finish() { argument.write(Marshal<T>::to(value)); }

    Argument& argument;
    T value;
};

template <AnObject T>
struct Slot<T&> {
    using Plain = std::remove_const_t<T>;
    static constexpr ParameterType declared{objectTypeName<Plain>(), Passing::In};

    Slot(Arguments arguments, std::size_t index) : object{Marshal<Plain*>::from(arguments[index].value)} {
        if (!object) raiseObjectRequired();
    }
    T& pass() { return *object; }
    void finish() {}

    T* object;
};

template <>
struct Slot<Arguments> {
    static constexpr ParameterType declared{{"Variant"}, Passing::Rest};

    Slot(Arguments arguments, std::size_t index) : rest{arguments.subspan(index)} {}
    Arguments pass() { return rest; }
    void finish() {}

    Arguments rest;
};

template <typename R>
struct Result : Marshal<std::remove_cvref_t<R>> {};
template <>
struct Result<void> {
    static constexpr TypeName type{};
};
template <AnObject T>
struct Result<T&> {
    static constexpr TypeName type = objectTypeName<T>();
    static Variant to(T& object) { return Variant::of(&object); }
};

template <std::size_t Index, typename P>
struct NumberedSlot : Slot<P> {
    explicit NumberedSlot(Arguments arguments) : Slot<P>{arguments, Index} {}
};

/// Calls a member function of `self`, reads a data member of it, or passes it to a function.
template <typename F, typename Self, typename... Args>
decltype(auto) applyTo(const F& function, Self& self, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<F>)
        return (self.*function)(static_cast<Args&&>(args)...);
    else if constexpr (std::is_member_object_pointer_v<F>)
        return (self.*function);
    else
        return function(self, static_cast<Args&&>(args)...);
}

template <typename T, typename F, typename R, typename Indexes, typename... P>
class Call;

template <typename T, typename F, typename R, std::size_t... Index, typename... P>
class Call<T, F, R, std::index_sequence<Index...>, P...> final : public Thunk {
public:
    explicit Call(F function) : function_{function} {}

    Variant call(Object& object, [[maybe_unused]] Arguments arguments) const override {
        struct Slots : NumberedSlot<Index, P>... {};
        [[maybe_unused]] Slots slots{NumberedSlot<Index, P>{arguments}...};
        auto& self = static_cast<T&>(object);
        Variant result;
        if constexpr (std::is_void_v<R>)
            applyTo(function_, self, static_cast<NumberedSlot<Index, P>&>(slots).pass()...);
        else
            result = Result<R>::to(applyTo(function_, self, static_cast<NumberedSlot<Index, P>&>(slots).pass()...));
        (static_cast<NumberedSlot<Index, P>&>(slots).finish(), ...);
        return result;
    }

private:
    F function_;
};

/// A thunk on its way into a table, which adopts it. Trivial, so that a table of hundreds of lines compiles to plain
/// calls.
struct Binding {
    Thunk* thunk = nullptr;
    std::span<const ParameterType> parameters;
    TypeName result;
};

template <typename R, typename... P>
struct Signature {
    // The last entry only keeps the array from being empty.
    static constexpr ParameterType parameters[] = {Slot<P>::declared..., {}};

    template <typename T, typename F>
    static Binding bind(F function) {
        return {makeObject<Call<T, F, R, std::index_sequence_for<P...>, P...>>(function).detach(),
                {parameters, sizeof...(P)},
                Result<R>::type};
    }
};

template <typename R, typename C, typename... P>
Signature<R, P...> signatureOf(R (C::*)(P...));
template <typename R, typename C, typename... P>
Signature<R, P...> signatureOf(R (C::*)(P...) const);
template <typename R, typename Self, typename... P>
Signature<R, P...> signatureOf(R (*)(Self&, P...));
template <typename V, typename C>
    requires(!std::is_function_v<V>)
Signature<const V&> signatureOf(V C::*);
template <typename R, typename C, typename Self, typename... P>
Signature<R, P...> lambdaSignatureOf(R (C::*)(Self&, P...) const);
template <typename F>
auto signatureOf(const F&) -> decltype(lambdaSignatureOf(&F::operator()));

template <typename T, typename F>
Binding bind(F function) {
    if constexpr (std::is_null_pointer_v<F>)
        return {};
    else
        return decltype(signatureOf(function))::template bind<T>(function);
}

/// The way from an object to a value within it: a whole record, or one field.
template <typename V>
class Place : public RefCounted {
public:
    virtual V& in(Object& object) const = 0;
    /// For a get, which must not make what a write would.
    virtual const V& read(Object& object) const { return in(object); }
};

template <typename T, typename V, typename F>
class ReachedPlace final : public Place<V> {
public:
    explicit ReachedPlace(F reach) : reach_{reach} {}
    V& in(Object& object) const override { return applyTo(reach_, static_cast<T&>(object)); }

private:
    F reach_;
};

/// A record reached one way to be read and another to be written.
template <typename T, typename V, typename Read, typename Write>
class SplitPlace final : public Place<V> {
public:
    SplitPlace(Read read, Write write) : read_{read}, write_{write} {}
    V& in(Object& object) const override { return applyTo(write_, static_cast<T&>(object)); }
    const V& read(Object& object) const override { return applyTo(read_, static_cast<T&>(object)); }

private:
    Read read_;
    Write write_;
};

template <typename Record, typename V>
class RecordField final : public Place<V> {
public:
    RecordField(Place<Record>& record, V Record::* field) : record_{&record}, field_{field} {}
    V& in(Object& object) const override { return record_->in(object).*field_; }
    const V& read(Object& object) const override { return record_->read(object).*field_; }

private:
    Ref<Place<Record>> record_;
    V Record::* field_;
};

/// Reads the field when it is called without an argument, and writes it otherwise.
template <typename V>
class Field final : public Thunk {
public:
    explicit Field(Place<V>& place) : place_{&place} {}

    static Binding bind(Place<V>& place) {
        return {makeObject<Field>(place).detach(), {&Slot<V>::declared, 1}, Marshal<V>::type};
    }

    Variant call(Object& object, Arguments arguments) const override {
        if (arguments.empty()) return Marshal<V>::to(place_->read(object));
        auto& value = place_->in(object);
        // The text put over may be a password, whose memory would go back to the heap as it is.
        if constexpr (std::is_same_v<V, std::string>) wipe(value);
        value = Marshal<V>::from(arguments.front().value);
        return {};
    }

private:
    Ref<Place<V>> place_;
};

/// The same for a line of a table of fields, which reads and writes its record itself.
template <typename Record, typename Line>
class TableField final : public Thunk {
public:
    TableField(Place<Record>& record, const Line& line) : record_{&record}, line_{line} {}

    static Binding bind(Place<Record>& record, const Line& line) {
        auto* field = makeObject<TableField>(record, line).detach();
        return {field, {&field->declared_, 1}, line.type()};
    }

    Variant call(Object& object, Arguments arguments) const override {
        if (arguments.empty()) return line_.get(record_->in(object));
        line_.set(record_->in(object), arguments.front().value);
        return {};
    }

private:
    Ref<Place<Record>> record_;
    Line line_;
    ParameterType declared_{line_.type(), Passing::In};
};

} // namespace talvoren::thunks
