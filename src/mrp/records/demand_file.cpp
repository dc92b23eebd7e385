/*
 * Packs demands into a flat run of bytes on a spill file and rebuilds them from it later. keep()
 * runs put() over each demand into one string and appends that in a single call; the Part it
 * returns tells read() where the bytes lie and how many demands take() has to rebuild. No field
 * names or markers are stored, so put() and take() must go through the same fields in the same
 * order. Numbers and pointers keep their in-memory form, so a Part has meaning only within the run
 * that wrote it.
 */
#include "mrp/records/demand_file.hpp"

#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvoren {
namespace {

class Writer {
public:
    explicit Writer(std::string& bytes) : bytes_{bytes} {}

    template <typename T>
        requires std::is_arithmetic_v<T>
    void operator()(T value) {
        const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
        bytes_.append(raw.data(), raw.size());
    }
    void operator()(DateTime value) { (*this)(value.days()); }
    // The length goes first, as four bytes, because nothing else marks where the text ends: "AB"
    // takes 4 + 2 bytes, an empty code just the 4.
    void operator()(const Code& code) {
        (*this)(static_cast<std::uint32_t>(code.size()));
        bytes_.append(code.str());
    }

private:
    std::string& bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_{bytes} {}

    template <typename T>
        requires std::is_arithmetic_v<T>
    void operator()(T& value) {
        value = raw<T>();
    }
    void operator()(DateTime& value) { value = DateTime{raw<double>()}; }
    void operator()(Code& code) {
        const auto size = raw<std::uint32_t>();
        code = Code{take(size)};
    }
    template <typename T>
    T raw() {
        std::array<char, sizeof(T)> bytes{};
        std::ranges::copy(take(bytes.size()), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

private:
    std::string_view take(std::size_t size) {
        // Checked before the cut, since substr would quietly give fewer bytes and remove_prefix
        // past the end is undefined.
        if (bytes_.size() < size) throw std::logic_error{"a demand set aside ends early"};
        const auto taken = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
        return taken;
    }

    std::string_view bytes_;
};

// A member added to a demand or a link must be written and read here too, or a demand set aside comes back without
// it: the sizes stop the build until this file has been looked at. Its bookings' documents are not written: a demand
// set aside is never taken back.
static_assert(sizeof(TalepTanimi) == 96, "a demand's definition changed: write and read its new members here");
static_assert(sizeof(TMRPSipBaseData) == 256, "a demand changed: write and read its new members here");
static_assert(sizeof(TBaglantiBaseData) == 64, "a link changed: write and read its new members here");

// One list of fields serves both directions, over a const demand to write or a definition to fill.
// The commas run the calls from left to right, and each comes by reference so that one Reader
// keeps advancing.
void definition(auto& tanim, auto&& each) {
    each(tanim.StokKodu), each(tanim.YapKod), each(tanim.Miktar), each(tanim.SiparisNo), each(tanim.SiparisKont);
    each(tanim.PlanNo), each(tanim.IhtiyacTarihi), each(tanim.TedarikSuresi), each(tanim.UstStokKodu);
    each(tanim.UstYapKod), each(tanim.UstMiktar), each(tanim.UstIhtiyacTarihi), each(tanim.AsgariStokSatiri);
}

void state(auto& talep, auto&& each) {
    each(talep.Listede), each(talep.GeriAlinma), each(talep.IlkMiktar), each(talep.IlkIhtiyacTarihi);
    each(talep.Karsilanan), each(talep.BaslangicTarihi), each(talep.UstKimlik), each(talep.StokKarsilama);
    each(talep.TalepToplam), each(talep.TalepYeniToplam), each(talep.SiparisToplam), each(talep.SiparisYeniToplam);
    each(talep.IsemriToplam), each(talep.IsemriYeniToplam);
}

void linkFields(auto& link, auto&& each) {
    each(link.Miktar), each(link.Tarih), each(link.YeniBelgeNo), each(link.SiparisInckey), each(link.YeniBelgeMiktari);
    each(link.IsEmriNo), each(link.CariKodu), each(link.Devralindi);
}

void put(std::string& bytes, const TMRPSipBaseData& talep) {
    Writer write{bytes};
    const auto tip = talep.Tip();
    // take() rebuilds any type but 1 and 3 as a TMRPSipProcessData, so 2 and 4 must stop here or
    // they would come back as type 0.
    if (tip == 2 || tip == 4) throw std::logic_error{"an open document's demand cannot be set aside"};
    write(tip);
    write(talep.Kimlik());
    // An enum is not arithmetic, so Kaynak goes as a byte of its own outside definition(), and
    // take() reads it at the same point.
    write(static_cast<std::uint8_t>(talep.Kaynak));
    definition(talep, write);
    state(talep, write);
    if (tip == 3) write(static_cast<const TMRPProcessStokIhtiyacData&>(talep).IsEmriNo);
    write(static_cast<std::uint32_t>(talep.Baglantilar.size()));
    for (const auto& link : talep.Baglantilar) {
        write(link.Tur());
        linkFields(link, write);
        write(std::bit_cast<std::uintptr_t>(link.PlanKaydi));
    }
    write(static_cast<std::uint32_t>(talep.AltKayitlar.size()));
    for (const auto kimlik : talep.AltKayitlar) write(kimlik);
}

std::unique_ptr<TMRPSipBaseData> take(Reader& read) {
    const auto tip = read.raw<std::uint8_t>();
    const auto kimlik = read.raw<DemandIdentity>();
    TalepTanimi tanim;
    tanim.Kaynak = static_cast<TalepKaynagi>(read.raw<std::uint8_t>());
    definition(tanim, read);
    std::unique_ptr<TMRPSipBaseData> talep;
    if (tip == 1)
        talep = std::make_unique<TMRPSipAsgariStokData>(std::move(tanim), kimlik);
    else if (tip == 3)
        talep = std::make_unique<TMRPProcessStokIhtiyacData>(std::move(tanim), kimlik);
    else
        talep = std::make_unique<TMRPSipProcessData>(std::move(tanim), kimlik);
    // The constructor set IlkMiktar and IlkIhtiyacTarihi from the current values, and this puts
    // the kept ones over them: a demand raised from 10 to 15 gets 15 first, then its 10 again.
    state(*talep, read);
    if (tip == 3) read(static_cast<TMRPProcessStokIhtiyacData&>(*talep).IsEmriNo);
    for (auto links = read.raw<std::uint32_t>(); links > 0; --links) {
        TBaglantiBaseData link{read.raw<char>()};
        linkFields(link, read);
        link.PlanKaydi = std::bit_cast<const TTedarikciPlanRec*>(read.raw<std::uintptr_t>());
        // Appended directly rather than through BaglantiEkle, since state() has already restored
        // the totals: a stock link of 5 would otherwise turn a StokKarsilama of 5 into 10.
        talep->Baglantilar.emplace_back(std::move(link));
    }
    for (auto children = read.raw<std::uint32_t>(); children > 0; --children)
        talep->AltKayitlar.push_back(read.raw<DemandIdentity>());
    return talep;
}

} // namespace

DemandFile::Part DemandFile::keep(std::span<const std::unique_ptr<TMRPSipBaseData>> demands) {
    std::string bytes;
    // A demand that put() refuses throws before the append, so nothing of the list reaches the
    // file.
    for (const auto& talep : demands) put(bytes, *talep);
    return {.offset = file_.append(bytes), .bytes = bytes.size(), .count = static_cast<std::uint32_t>(demands.size())};
}

std::vector<std::unique_ptr<TMRPSipBaseData>> DemandFile::read(const Part& part) {
    const auto bytes = file_.read(part.offset, part.bytes);
    // The reader only views the bytes, so they must outlive the loop.
    Reader reader{bytes};
    std::vector<std::unique_ptr<TMRPSipBaseData>> demands;
    demands.reserve(part.count);
    for (std::uint32_t i = 0; i < part.count; ++i) demands.push_back(take(reader));
    return demands;
}

} // namespace talvoren
