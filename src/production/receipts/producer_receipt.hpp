#pragma once

#include "root/objects/data.hpp"

namespace talvoren {

class LibraryReceipt;
class TKalemSeri;
class TMustahsilKalem;
class TMustahsilUst;
struct MustahsilKalemBilgi;
struct MustahsilKalemi;
struct MustahsilUstBilgi;

/// A producer receipt. Its work is the library's receipt object's: this only hands it the calls, in the session.
class TMustahsil final : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Error 701 when the installation has no producer-receipt library.
    TMustahsil(TKernel& kernel, TSirket& sirket);

    // kayitYeni only checks the right; Sakla saves.
    void kayitDuzelt() override { DesteklenmeyenYontem(); }
    void kayitSil() override { DesteklenmeyenYontem(); }
    bool kayitOku(TOkumaTipi, const std::string&) override { DesteklenmeyenYontem(); }

    void SonNumaraYaz(const std::string& MustahsilNo);
    std::string SonNumaraOku();
    void Init(const std::string& CariKod);
    std::int32_t KalemAdedi();
    void Sakla();
    Ref<TMustahsilUst> Ust();
    /// The index is the library's to judge, when the line is used.
    Ref<TMustahsilKalem> Kalem(std::int32_t Index);
    /// Bound to the last line, whatever the library answered.
    Ref<TMustahsilKalem> KalemEkle(const std::string& StokKodu);
    /// A number shorter than 15 characters is padded with zeros on the left.
    void MakbuzOku(const std::string& FisNumarasi);
    void MakbuzIptal();
    /// That of the account movement and ledger lines of a saved receipt.
    std::string EntegrasyonRefKeyAl() override;

private:
    /// Runs the work on the library's receipt, with its refusals reported as this object's errors.
    template <typename Work>
    decltype(auto) forward(Work&& work);

    std::shared_ptr<LibraryReceipt> receipt_;
};

/// The header of a receipt. Each access asks the receipt again; it keeps the receipt, and so the library, alive.
class TMustahsilUst final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// One that a client makes itself has no receipt, and each member fails.
    explicit TMustahsilUst(std::shared_ptr<LibraryReceipt> receipt = {}) : receipt_{std::move(receipt)} {}

    MustahsilUstBilgi& header() const;

private:
    std::shared_ptr<LibraryReceipt> receipt_;
};

/// A line of a receipt, by its index. Each access asks the receipt for the line again.
class TMustahsilKalem final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TMustahsilKalem(std::shared_ptr<LibraryReceipt> receipt = {}, std::int32_t index = 0)
        : receipt_{std::move(receipt)}, index_{index} {}

    MustahsilKalemBilgi& fields() const;
    std::int32_t SeriEkle(const std::string& Seri1, const std::string& Seri2, const std::string& Aciklama1,
                          const std::string& Aciklama2, double Miktar);
    /// A copy of the entry, whose HareketTip is 0.
    Ref<TKalemSeri> SeriOku(std::int32_t Index) const;
    void SeriSil(std::int32_t Index);
    std::int32_t SeriSayisi() const;

private:
    MustahsilKalemi& line() const;

    std::shared_ptr<LibraryReceipt> receipt_;
    std::int32_t index_;
};

/// A receipt prepared for the producer's account.
Ref<TMustahsil> yeniMustahsil(TKernel& kernel, TSirket& sirket, const std::string& CariKod);

} // namespace talvoren
