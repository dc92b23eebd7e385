#pragma once

#include "root/objects/data.hpp"

namespace talvoren {

/// The pictures of one master record. Indexes start at 1.
class TKavResim : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavResim(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, {}, {}} {}

    /// False, and no pictures, when they cannot be read. The client's condition is SQL by design.
    bool ResimleriOku(int TabloTipi, const std::string& Kod, const std::string& KisitSQL);
    int ResimSayisi() const { return static_cast<int>(pictures_.size()); }
    /// The bytes of a JPEG or a bitmap; nothing outside the list and for a row without a picture.
    std::optional<Bytes> ResimGetir(int Index);
    std::string AciklamaGetir(int Index) const { return holds(Index) ? pictures_[Index - 1].description : ""; }

private:
    struct Entry {
        std::int32_t number;
        std::string description;
    };

    bool holds(int index) const { return index >= 1 && index <= ResimSayisi(); }

    std::vector<Entry> pictures_;
};

} // namespace talvoren
