/*
 * Turns rows into bytes and back, and keeps bytes in a temporary file without a name. For each row
 * type putRow and takeRow go through the same field list, so fields are read in the order they
 * were written, and put and take must agree on the form of each field type. SpillFile makes its
 * file at the first append and returns offsets; the caller has to remember offset and size, as the
 * file holds no marks between appends.
 */
#include "mrp/records/final_rows.hpp"

#include "platform/base/errors.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace talvoren {
namespace {

// Reads errno, so it has to be called before anything else can change it.
Exception fileFailed(const char* what) {
    return Exception{std::string{"The rows set aside could not be "} + what + ": " + std::strerror(errno)};
}

void put(std::string& bytes, double value) {
    const auto raw = std::bit_cast<std::array<char, sizeof value>>(value);
    bytes.append(raw.data(), raw.size());
}
void put(std::string& bytes, std::int32_t value) {
    const auto raw = std::bit_cast<std::array<char, sizeof value>>(value);
    bytes.append(raw.data(), raw.size());
}
void put(std::string& bytes, bool value) {
    bytes.push_back(value ? '\1' : '\0');
}
void put(std::string& bytes, DateTime value) {
    put(bytes, value.days());
}
template <int N>
void put(std::string& bytes, const ShortText<N>& text) {
    static_assert(N < 256, "a text's length takes one byte");
    // A length byte goes before the text: AB takes three bytes, 2, A and B.
    bytes.push_back(static_cast<char>(text.str().size()));
    bytes.append(text.str());
}

template <typename T>
T takeRaw(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) throw std::logic_error{"a row set aside ends early"};
    std::array<char, sizeof(T)> raw{};
    std::ranges::copy(bytes.substr(0, raw.size()), raw.begin());
    bytes.remove_prefix(raw.size());
    return std::bit_cast<T>(raw);
}
void take(std::string_view& bytes, double& value) {
    value = takeRaw<double>(bytes);
}
void take(std::string_view& bytes, std::int32_t& value) {
    value = takeRaw<std::int32_t>(bytes);
}
void take(std::string_view& bytes, bool& value) {
    value = takeRaw<char>(bytes) != '\0';
}
void take(std::string_view& bytes, DateTime& value) {
    value = DateTime{takeRaw<double>(bytes)};
}
template <int N>
void take(std::string_view& bytes, ShortText<N>& text) {
    // Goes through unsigned char, as a length above 127 would turn negative where char is signed:
    // 200 would read as -56.
    const auto size = static_cast<unsigned char>(takeRaw<char>(bytes));
    if (bytes.size() < size) throw std::logic_error{"a row set aside ends early"};
    text = bytes.substr(0, size);
    bytes.remove_prefix(size);
}

/// Every field of a day row but its two lists.
template <typename Row>
void dayFields(Row& row, auto&& each) {
    // One list serves both directions, so a field added here is both written and read, while one
    // left out keeps whatever the target row held.
    each(row.STOK_KODU), each(row.YAPKOD), each(row.Tarih), each(row.Eski), each(row.BUGUN_GIRIS);
    each(row.BUGUNSIPGIRIS), each(row.BUGUNISEMGIRIS), each(row.BUGUN_BAKIYE), each(row.ACIKLAMA);
    each(row.URET_MIK), each(row.BRUT_GEREK), each(row.DEVSTOK), each(row.DEVSIP), each(row.DEVTALEP);
    each(row.DEVISEM), each(row.DEVIR_BAKIYE), each(row.ZOD_GEREK), each(row.Sira), each(row.UstSeviyeSatiri);
    each(row.AsgariStokDahil);
}

template <typename Row>
void wayFields(Row& row, auto&& each) {
    each(row.HAMKOD), each(row.HAMYAPKOD), each(row.HAMTAR), each(row.MAMKOD), each(row.MAMYAPKOD);
    each(row.MAMTAR), each(row.HAMMIK), each(row.MAMMIK), each(row.HATA), each(row.TEPEMAM);
    each(row.TEPEMAMYAPKOD), each(row.TEPETAR), each(row.ISEMMIK), each(row.TEPESIPNO), each(row.TEPESIPKONT);
}

/// A file of the temporary folder that nobody else can open, as its name is gone once it is made.
std::FILE* unnamedFile() {
    std::error_code failed;
    const auto folder = std::filesystem::temp_directory_path(failed);
    if (failed) throw Exception{"The rows set aside could not be kept: " + failed.message()};
    auto pattern = (folder / "talvoren-rows-XXXXXX").string();
    const int made = ::mkstemp(pattern.data());
    if (made < 0) throw fileFailed("kept");
    ::unlink(pattern.c_str());
    std::FILE* file = ::fdopen(made, "w+b");
    if (!file) {
        // Taken before close, which could change errno. As fdopen failed, no FILE owns the
        // descriptor and it has to be closed by hand.
        const auto reason = fileFailed("kept");
        ::close(made);
        throw reason;
    }
    return file;
}

} // namespace

std::int64_t SpillFile::append(std::string_view bytes) {
    if (!file_) file_.reset(unnamedFile());
    // The seek is needed because read leaves the position elsewhere, and a stream open for update
    // needs one between reading and writing.
    if (std::fseek(file_.get(), 0, SEEK_END) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        throw fileFailed("written");
    // The size before this append is where its bytes begin: appends of 100 and then 40 bytes
    // return 0 and 100.
    const auto offset = size_;
    size_ += static_cast<std::int64_t>(bytes.size());
    return offset;
}

std::string SpillFile::read(std::int64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    if (!file_ || std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, size, file_.get()) != size)
        throw fileFailed("read back");
    return bytes;
}

void SpillFile::clear() {
    // Closing the unlinked file frees its space; the next append makes a new one, with offsets
    // from 0 again.
    file_.reset();
    size_ = 0;
}

void putRow(std::string& bytes, const TMRPRec& row) {
    // dayFields leaves the two lists out, so a row that has them would lose them silently; the
    // check comes before any byte is added.
    if (!row.SaticiPaylari.empty() || !row.FasonListesi.empty())
        throw std::logic_error{"a day row with supplier shares or subcontracting entries cannot be set aside"};
    dayFields(row, [&](const auto& field) { put(bytes, field); });
}

void putRow(std::string& bytes, const TMRPDetayRec& row) {
    wayFields(row, [&](const auto& field) { put(bytes, field); });
}

void takeRow(std::string_view& bytes, TMRPRec& row) {
    dayFields(row, [&](auto& field) { take(bytes, field); });
}

void takeRow(std::string_view& bytes, TMRPDetayRec& row) {
    wayFields(row, [&](auto& field) { take(bytes, field); });
}

} // namespace talvoren
