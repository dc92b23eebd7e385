#pragma once

#include "core/containers/keyed_tree.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// What a run knows of each supplier: what it has planned with it and what it has on order in a period, and its
// working days. Each is asked of the database or the due-date library once a run.

namespace talvoren {

class TXQuery;

/// A supplier's quantity of an item in one period of a year.
struct TSaticiDonemRec {
    ShortText<15> CariKodu;
    ShortText<35> StokKodu;
    ShortText<15> YapKod;
    std::int32_t Yil = 0;
    std::int32_t Donem = 0;
    double Miktar = 0;
};

/// What this run has planned with each supplier, by period.
class TStokSaticiEngine {
public:
    /// Made with 0 when new; it becomes Guncel.
    TSaticiDonemRec& Bul(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                         const std::string& YapKod);
    void Clear();

    TSaticiDonemRec* Guncel = nullptr;

private:
    TRecordTree<TSaticiDonemRec> kayitlar_;
};

/// The supplier orders that exist in the database for an item in a period, through KVP_MRPDONEMSIPARIS.
class TSaticiSipEngine {
public:
    TSaticiSipEngine();
    ~TSaticiSipEngine();

    TSaticiDonemRec& Bul(const std::string& CariKodu, const std::string& StokKodu, char PeriyotTipi, int Donem, int Yil,
                         const std::string& YapKod);

private:
    TRecordTree<TSaticiDonemRec> kayitlar_;
    std::unique_ptr<TXQuery> Sorgu;
};

/// A supplier's working days, as the due-date library gives them: without it every day is one.
class TSatTkvmEngine {
public:
    DateTime Bul(const std::string& CariKodu, bool Geri, DateTime Tarih);
    int KayitSayisi() const { return static_cast<int>(gunler_.size()); }

private:
    std::map<std::string, DateTime> gunler_;
};

} // namespace talvoren
