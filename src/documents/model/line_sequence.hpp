#pragma once

#include "documents/model/line.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace talvoren {

/// Lines in order, counted from 0. A line keeps its address for as long as it is in the sequence.
class LineSequence {
    using Slots = std::vector<std::unique_ptr<TGnlKalem>>;

    template <typename Line>
    class Iterator {
    public:
        using value_type = TGnlKalem;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Slots::const_iterator slot) : slot_{slot} {}
        Line& operator*() const { return **slot_; }
        Line* operator->() const { return slot_->get(); }
        Iterator& operator++() {
            ++slot_;
            return *this;
        }
        Iterator operator++(int) { return Iterator{slot_++}; }
        bool operator==(const Iterator&) const = default;

    private:
        Slots::const_iterator slot_;
    };

public:
    int size() const { return static_cast<int>(slots_.size()); }
    bool empty() const { return slots_.empty(); }
    /// EListError outside the sequence.
    TGnlKalem& operator[](int index);
    const TGnlKalem& operator[](int index) const;

    auto begin() { return Iterator<TGnlKalem>{slots_.begin()}; }
    auto end() { return Iterator<TGnlKalem>{slots_.end()}; }
    auto begin() const { return Iterator<const TGnlKalem>{slots_.begin()}; }
    auto end() const { return Iterator<const TGnlKalem>{slots_.end()}; }

    /// Null when the line is gone. It costs the same however many there are.
    TGnlKalem* find(LineId id);
    const TGnlKalem* find(LineId id) const;
    /// -1 when the line is gone.
    int indexOf(LineId id) const;

    // Each stores a copy, under a new id unless one that the sequence lacks is given.
    TGnlKalem& append(const TGnlKalem& line, LineId id = LineId::none) { return insert(size(), line, id); }
    TGnlKalem& insert(int index, const TGnlKalem& line, LineId id = LineId::none);
    void erase(int index);
    void clear();
    /// Lines that are equal keep their order.
    void sort(const std::function<bool(const TGnlKalem&, const TGnlKalem&)>& less);

private:
    /// The lines by id, in open addressing over pointers to them, as a line knows its own id: a few bytes a line
    /// where a node each would take more than a tenth of the line.
    class Index {
    public:
        TGnlKalem* find(LineId id) const;
        void add(TGnlKalem& line);
        void remove(LineId id);
        void clear();

    private:
        std::size_t homeOf(LineId id) const;
        std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
        void grow();

        std::vector<TGnlKalem*> slots_;
        std::size_t count_ = 0;
    };

    Slots slots_;
    Index byId_;
};

} // namespace talvoren
