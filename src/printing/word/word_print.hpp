#pragma once

#include "core/port_bundle.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace talvoren {

class TBasim;
struct TDizaynSaha;

/// The dialog that asks where a Word output is saved.
class WordFileFormPort : public Port {
public:
    static constexpr std::string_view library = "Word dosya adı formu";

    /// False when the user cancels; the name is preset with the last one and takes what the user chose.
    virtual bool TfrmMsWordForm(std::string& fileName) = 0;
};

/// Where the last Word output was saved, per user.
inline constexpr std::string_view wordFileKey = "KavrinMsWordDizayn";

/// Builds a Word document from a layout's .docx template: a picture whose alternative text holds a field's key takes
/// the field's text, a content control tagged with the key takes its picture, the page's line table gets a copy of its
/// rows for every line, and each further page is the template again after a section break.
class TWordBasim {
public:
    explicit TWordBasim(TBasim& engine);
    ~TWordBasim();
    TWordBasim(const TWordBasim&) = delete;
    TWordBasim& operator=(const TWordBasim&) = delete;

    /// Builds and finishes the document once per copy. Failures are raised.
    bool BelgeyiBas();

    /// The output document as it stands, for saving under that name.
    void Kaydet(const std::filesystem::path& file) const;

private:
    void SayfaEkle(bool firstPage);
    void blankFooter();
    void AlanlariDoldur(char area);
    void KalemleriDoldur();
    void YeniSayfa();
    void NakliYekunHazirla();
    void ToplamlariYaz(bool lastPageOnly, bool keepFirstField);
    int KopyaSayisi() const;
    /// Fills the next placeholder of the field's key: with the text, or the field's own value when none is given.
    void NesneGuncelle(int fieldIndex, const std::string* text);
    pugi::xml_node MetinNesnesiBul(const std::string& key) const;
    void MetinYerlestir(pugi::xml_node picture, const TDizaynSaha& field, const std::string* text);
    pugi::xml_node IcerikDenetimiBul(const std::string& key);
    void ResimYerlestir(pugi::xml_node control, const TDizaynSaha& field);
    void PrototipKopyala(int rowCount);
    void PrototipSatirlariniSil();
    void BosSatirEkle(int count);
    pugi::xml_node SayfaTablosu(int number) const;
    void KenarliklariKaldir();
    void DosyayaKaydet();
    std::string DosyaAdiSor();
    void YaziciyaGonder();
    void PostaMetniUret();
    bool ToplamSigmiyor();
    std::string nextMediaName(const std::string& extension);

    TBasim& engine_;
    std::map<std::string, std::string> templateParts_; ///< The template's package, by part name.
    std::unique_ptr<pugi::xml_document> template_;     ///< Its word/document.xml.
    std::map<std::string, std::string> parts_;         ///< The output's package.
    std::unique_ptr<pugi::xml_document> document_;     ///< The output's word/document.xml.
    bool pageTable_ = false;
    int pageTableNumber_ = 0;
    int prototypeRows_ = 0;
};

} // namespace talvoren
