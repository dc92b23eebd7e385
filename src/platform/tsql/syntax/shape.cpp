#include "platform/tsql/syntax/shape.hpp"

#include "platform/base/utf8.hpp"
#include "platform/db/error.hpp"
#include "platform/tsql/syntax/numerals.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren::tsql {
namespace {

using namespace db::lexemes;
using namespace numerals;

/// In a key, a literal is this byte and its kind.
constexpr char liftedMark = '\0';
/// Follows a `liftedMark` that stood in the batch itself.
constexpr char notLifted = '?';

struct ByteClass {
    std::uint8_t is = 0;
    /// The classes of the next byte that need a closer look.
    std::uint8_t stopsAt = 0;
};

constexpr auto byteClasses = [] {
    constexpr std::uint8_t mark = 1;
    constexpr std::uint8_t digit = 2;
    std::array<ByteClass, 256> classes{};
    for (std::size_t code = 0; code < classes.size(); ++code) {
        const auto c = static_cast<char>(code);
        if (isDigit(c)) classes[code].is = digit;
        // The first bytes of the currencies' signs, too.
        if (c == liftedMark || std::string_view{"'\"[-/.$\xC2\xE2"}.find(c) != std::string_view::npos)
            classes[code].is = mark;
        classes[code].stopsAt = isWordByte(c) ? mark : mark | digit;
    }
    return classes;
}();

/// Without a branch for each byte, as most literals are.
bool isAscii(std::string_view text) {
    unsigned bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

class ShapeScanner {
public:
    ShapeScanner(std::string_view batch, Shape& shape) : batch_{batch}, shape_{shape} {
        shape.literals.clear();
        // No byte of the batch becomes more than two of the key.
        shape.key.resize(2 * batch.size());
        out_ = shape.key.data();
    }

    void scan() {
        while (copyPlainText()) step();
        shape_.key.resize(static_cast<std::size_t>(out_ - shape_.key.data()));
    }

private:
    /// Up to where a literal, comment or quoted name might begin. False at the end of the batch.
    bool copyPlainText() {
        // Locals, since the compiler must assume that a write through `out_` changes any member.
        const auto batch = batch_;
        auto offset = offset_;
        auto* out = out_;
        for (auto stopsAt = byteClasses[' '].stopsAt; offset < batch.size(); ++offset) {
            const char byte = batch[offset];
            const auto byteClass = byteClasses[static_cast<std::uint8_t>(byte)];
            if ((byteClass.is & stopsAt) != 0) break;
            stopsAt = byteClass.stopsAt;
            *out++ = byte;
        }
        offset_ = offset;
        out_ = out;
        return offset < batch.size();
    }

    void step() {
        if (insideWord()) return copyWord();
        if (batch_[offset_] == '\'') return liftText();
        if (startsNumber(batch_, offset_) || startsNegativeNumber(batch_, offset_, floor_) || startsMoney())
            return lift(readNumber(batch_, offset_));
        if (const auto end = opaqueEnd(batch_, offset_); end != offset_) return copyOpaque(end);
        *out_++ = batch_[offset_];
        if (batch_[offset_++] == liftedMark) *out_++ = notLifted;
    }

    void liftText() {
        const auto quoted = quotedAt(batch_, offset_);
        if (quoted.end == unclosed) return copyOpaque(batch_.size());
        const auto kind = followsLoneN() ? LiteralKind::national : LiteralKind::text;
        const std::string_view text{batch_.data() + offset_ + 1, quoted.end - offset_ - 2};
        // Left in the key, so that the lexer sees it and refuses it.
        if (!isAscii(text) && !utf8::isValid(text)) return copyOpaque(quoted.end);
        offset_ = quoted.end;
        lift({kind, quoted.doubled, text});
    }

    /// At a mark that is part of a word, as a dollar sign may be.
    bool insideWord() const {
        return offset_ > floor_ && isWordByte(batch_[offset_]) && isWordByte(batch_[offset_ - 1]);
    }

    void copyWord() {
        const auto end = skip<isWordByte>(batch_, offset_);
        out_ += batch_.copy(out_, end - offset_, offset_);
        offset_ = end;
    }

    /// A currency's sign that goes on no word, nor begins the name of a parameter :name.
    bool startsMoney() const {
        if (currencySignLength(batch_, offset_) == 0) return false;
        return offset_ == floor_ || (!isWordByte(batch_[offset_ - 1]) && batch_[offset_ - 1] != ':');
    }

    /// Not the end of a longer word, nor the parameter :N.
    bool followsLoneN() const {
        if (offset_ == floor_ || upperAscii(batch_[offset_ - 1]) != 'N') return false;
        const char before = offset_ - 1 > floor_ ? batch_[offset_ - 2] : ' ';
        return !isWordByte(before) && before != ':';
    }

    void lift(LiteralView literal) {
        auto& lifted = shape_.literals.emplace_back();
        lifted.kind = literal.kind;
        lifted.doubledQuotes = literal.doubledQuotes;
        lifted.text = literal.text;
        floor_ = offset_;
        *out_++ = liftedMark;
        *out_++ = static_cast<char>(literal.kind);
    }

    void copyOpaque(std::size_t end) {
        out_ += batch_.copy(out_, end - offset_, offset_);
        floor_ = offset_ = end;
    }

    std::string_view batch_;
    Shape& shape_;
    char* out_;
    std::size_t offset_ = 0;
    std::size_t floor_ = 0;
};

/// An odd count of digits is filled in front.
Bytes bytesOfHex(std::string_view digits) {
    constexpr int hexadecimal = 16;
    Bytes bytes((digits.size() + 1) / 2);
    for (auto& byte : bytes) {
        const auto pair = digits.substr(0, digits.size() % 2 == 0 ? 2 : 1);
        std::from_chars(pair.data(), pair.data() + pair.size(), byte, hexadecimal);
        digits.remove_prefix(pair.size());
    }
    return bytes;
}

} // namespace

std::int64_t LiteralView::integer() const {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

double LiteralView::real() const {
    constexpr int floatOutOfRange = 168;
    double number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{})
        return number + 0.0; // No -0.
    // What is too small for a double counts as zero.
    if (text.find('-', 1) != std::string_view::npos) return 0;
    throw db::Error{db::Diagnostic{
        .state = "22003",
        .number = floatOutOfRange,
        .text = fmt::format("The floating point value '{}' is out of the range of computer representation (8 bytes).",
                            text)}};
}

std::string LiteralView::string() const {
    return doubledQuotes ? undouble(text, '\'') : std::string{text};
}

db::Value LiteralView::value() const {
    switch (kind) {
    case LiteralKind::integer:
    case LiteralKind::bigInteger: return integer();
    case LiteralKind::decimal:
    case LiteralKind::floating:
    case LiteralKind::money: return real();
    case LiteralKind::binary: return bytesOfHex(text);
    default: return string();
    }
}

void scanShape(std::string_view batch, Shape& shape) {
    ShapeScanner{batch, shape}.scan();
}

void KnownShapes::scan(std::string_view batch, Shape& shape) {
    const auto hash = std::hash<std::string_view>{}(batch);
    const auto found = known_.find(hash);
    if (found == known_.end()) {
        scanShape(batch, shape);
        return noteFirstSight(hash, batch.size());
    }
    auto& known = found->second;
    if (known.kept && known.text == batch) return shapeAgain(known, batch, shape);
    scanShape(batch, shape);
    // Of two batches with one hash, the first is kept.
    if (!known.kept) keep(known, batch, shape);
}

void KnownShapes::shapeAgain(const Known& known, std::string_view batch, Shape& shape) {
    shape.key = known.key;
    shape.literals.resize(known.literals.size());
    auto* lifted = shape.literals.data();
    for (const auto& literal : known.literals)
        *lifted++ = {literal.kind, literal.doubledQuotes, batch.substr(literal.offset, literal.size)};
}

void KnownShapes::noteFirstSight(std::size_t hash, std::size_t bytes) {
    // Batches that carry their values as literals are seldom seen twice; the lot is dropped before it grows large.
    constexpr std::size_t maxBytes = 1 << 20;
    constexpr std::size_t maxBatches = 1 << 14;
    if (bytes > maxBytes / 16) return;
    if (known_.size() >= maxBatches || bytes_ + 2 * bytes > maxBytes) {
        known_.clear();
        bytes_ = 0;
    }
    known_.try_emplace(hash);
}

void KnownShapes::keep(Known& known, std::string_view batch, const Shape& shape) {
    known.kept = true;
    known.text = batch;
    known.key = shape.key;
    known.literals.reserve(shape.literals.size());
    for (const auto& literal : shape.literals)
        known.literals.push_back({literal.kind, literal.doubledQuotes,
                                  static_cast<std::size_t>(literal.text.data() - batch.data()), literal.text.size()});
    bytes_ += batch.size() + shape.key.size();
}

} // namespace talvoren::tsql
