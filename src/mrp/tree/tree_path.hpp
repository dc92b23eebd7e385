#pragma once

#include <string>
#include <vector>

namespace talvoren {

/// The items an explosion is inside of, from the top product down. An item that is already on the way would lead the
/// explosion round for ever, so it is refused with the way round it: "Reçete kendini içeriyor: P > A > P".
class TAgacYolu {
public:
    /// While it lives, the explosion is inside its item.
    class [[nodiscard]] Adim {
    public:
        ~Adim() { yol_.adimlar_.pop_back(); }
        Adim(const Adim&) = delete;
        Adim& operator=(const Adim&) = delete;

    private:
        friend class TAgacYolu;
        explicit Adim(TAgacYolu& yol) : yol_{yol} {}
        TAgacYolu& yol_;
    };

    /// Steps down into the item; EKavrinWarning when it is on the way already.
    Adim Gir(const std::string& StokKodu, const std::string& YapKod);
    bool Icinde(const std::string& StokKodu, const std::string& YapKod) const;
    /// An item as the way names it.
    static std::string Ad(const std::string& StokKodu, const std::string& YapKod);
    /// Refuses a way, from the top down, on which the item named appears again.
    [[noreturn]] static void Reddet(const std::vector<std::string>& yol, const std::string& ad);
    int Derinlik() const { return static_cast<int>(adimlar_.size()); }

private:
    std::vector<std::string> adimlar_;
};

} // namespace talvoren
