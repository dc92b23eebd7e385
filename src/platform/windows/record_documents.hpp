#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the record picture panel asks of the server: the documents stored for one record in EVRAK, their contents, and
// the picture library that stores and lists them.

namespace talvoren {

/// A row of EVRAK, as the panel lists it.
struct StoredDocument {
    std::int32_t number = 0; ///< KAYITNO
    int kind = 0;            ///< EVRAKTIPI: 0 is a picture
    std::string description;
    std::string stored;  ///< KAYITTAR as the session shows it
    std::string changed; ///< DUZELTTAR
    std::string fileName;
    std::int64_t size = 0;
};

/// Three bytes a pixel (red, green, blue), rows from the top.
struct DocumentPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

/// The documents of the session's company database, for one panel. Every member raises on failure.
class RecordDocuments {
public:
    enum class Right { insert, update, remove };

    virtual ~RecordDocuments() = default;

    /// The documents of the record, in the order they were stored; only pictures when asked.
    virtual std::vector<StoredDocument> list(int tableType, const std::string& code, bool picturesOnly) = 0;
    /// BILGI of the document.
    virtual std::vector<std::uint8_t> content(std::int32_t number) = 0;
    /// A picture's pixels: read as JPEG for a file named .JPG, else as a bitmap. Raises "JPEG bilgisi okunamadı !..."
    /// for a JPEG without content.
    virtual DocumentPicture picture(const StoredDocument& document) = 0;
    virtual void remove(std::int32_t number) = 0;
    /// The user's right for the session's current module and program.
    virtual bool allowed(Right right) const = 0;

    /// The picture library's EvrakSakla: false when it stored nothing, or is not there.
    virtual bool store(const std::string& tableName, const std::string& fileName, const std::string& code,
                       const std::string& description, bool insert, int tableType, std::int32_t number) = 0;
    /// The picture library's Listele: the position chosen, from 1; negative for none.
    virtual int choose(int tableType, const std::string& tableName, const std::string& code) = 0;
};

} // namespace talvoren
