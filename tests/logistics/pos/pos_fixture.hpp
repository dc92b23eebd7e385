#pragma once

#include "logistics/pos/engine.hpp"
#include "platform/base/files.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace talvoren::test {

/// An entry of a ZIP archive; a link when `link` is set, pointing at its content.
struct ZipEntry {
    std::string name;
    std::string content;
    bool link = false;
};

/// Writes an archive of the entries.
void writeZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries);
/// Writes the bytes as they stand, making the folders on the way.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);
/// A line of fixed columns: each text from its 1-based column on, blanks between.
inline std::string fixedLine(std::initializer_list<std::pair<int, std::string_view>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
        const auto from = static_cast<std::size_t>(column - 1);
        if (line.size() < from + text.size()) line.resize(from + text.size(), ' ');
        line.replace(from, text.size(), text);
    }
    return line;
}

/// The lines joined by CR LF.
std::string crlf(const std::vector<std::string>& lines);

/// A company with a register of type 0 at the head office, whose files arrive in the folder `incoming`; the engine
/// keeps its status file in `work`.
class PosFixture : public testing::Test {
protected:
    PosFixture();

    /// A row of tblPosParam for the type and branch, with further columns as "COLUMN = value, ...".
    void registerRow(TPosTipi type, int branch, std::string_view settings = {});
    /// Reads the session branch's rows and makes the type's current, then prepares the run as PosIsle does.
    void prepare(TPosTipi type);

    std::string status() const;

    TestCompany demo;
    TestSession current{demo};
    TemporaryFolder work;
    TemporaryFolder incoming;
    TPosObj engine;
};

inline void writeZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(archive.parent_path());
    int code = 0;
    auto* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr) << code;
    for (const auto& entry : entries) {
        auto* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        const auto index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(zip);
        if (entry.link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
}

inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

inline PosFixture::PosFixture() {
    engine.CalismaDizini = work.path();
}

inline void PosFixture::registerRow(TPosTipi type, int branch, std::string_view settings) {
    demo.execute(fmt::format("INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL) VALUES ({}, {}, '{}/')",
                             static_cast<int>(type), branch, incoming.path().string()));
    if (!settings.empty())
        demo.execute(fmt::format("UPDATE TBLPOSPARAM SET {} WHERE POS_TIPI = {} AND SUBE_KODU = {}", settings,
                                 static_cast<int>(type), branch));
}

inline void PosFixture::prepare(TPosTipi type) {
    engine.ParametreleriOku();
    ASSERT_TRUE(engine.selectRegisterRow(type));
    ASSERT_TRUE(engine.PosHazirla());
}

inline std::string PosFixture::status() const {
    const auto file = work.path() / "Statu.Dat";
    return std::filesystem::exists(file) ? readFile(file).substr(0, 1) : std::string{};
}

} // namespace talvoren::test
