#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// The tags that the builder writes, by their index.
enum class HtmlTag : std::uint8_t { B, CENTER, TABLE, TR, TD, TH, A, FONT, HR, BR, FontColor };

/// The HTML notice mail: a head under the company's title, lines, and a foot with the company's link. What a caller
/// hands it is HTML, so data in it goes through htmlEscaped; the company's title and link it escapes itself.
class THTML {
public:
    /// The picture server and the maker's link are settings of the e-mail key.
    THTML();

    void AddHeader(const std::string& Baslik);
    void AddFooter();
    void AddTag(HtmlTag tag, bool Kapanis, std::string_view Nitelikler = {});
    /// With `Baglantilar`, addresses become links.
    void AddText(std::string_view Metin, bool Baglantilar);
    /// The lines, each ended by CR LF.
    std::string GetText() const;
    bool Send(const std::string& To, const std::string& CC, const std::string& Subject,
              const std::string& DosyaListesi) const;

    bool plain = false; ///< Without the pictures and the maker's link.
    const std::vector<std::string>& headerLines() const { return header_; }

private:
    void readHeader();
    std::string makerLink() const;

    std::vector<std::string> lines_;
    std::vector<std::string> header_; ///< The company's title, its link's address and its link's text.
    std::string pictureServer_;
    std::string makerAddress_;
    std::string makerText_;
    bool flagA_ = true;
    bool flagB_ = true;
};

/// The text with its addresses (http://, ftp://, www., ftp., \\) made links.
std::string withLinks(std::string_view text);

} // namespace talvoren
