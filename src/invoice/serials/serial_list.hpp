#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvoren {

/// Which warehouses of a line keep serial numbers; clients see the number as HareketTip.
enum class SerialSides : std::int32_t { none, receiving, own, both };

struct TSeriObj {
    // The pair names the entry.
    std::string Seri1;
    std::string Seri2;
    std::string Aciklama1;
    std::string Aciklama2;
    double Miktar = 0;
    SerialSides HareketTip = SerialSides::none;
};

/// The serial numbers of one line, in the order of their pairs, whatever their case.
class TSeriObjList {
public:
    /// Adds the entry, or updates the one of the same pair but for its HareketTip. Answers its position.
    int put(TSeriObj entry);
    /// An empty entry outside the list.
    TSeriObj Oku(int position) const;
    /// EListError outside the list.
    void Sil(int position);
    int Sayi() const { return static_cast<int>(entries_.size()); }
    double ToplamMiktar() const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<TSeriObj> entries_;
};

} // namespace talvoren
