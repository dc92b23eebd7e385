#include "platform/vbscript/files/text_stream.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/utf8.hpp"
#include "platform/vbscript/error.hpp"

#include <array>

namespace talvoren::vbscript {
namespace {

constexpr std::size_t chunkSize = std::size_t{64} * 1024;
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16Mark = "\xFF\xFE";
constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// How many bytes the character that begins with this byte has.
std::size_t lengthOfCharacter(char lead) {
    const auto bits = static_cast<unsigned char>(lead);
    if (bits >= 0xF0) return 4;
    if (bits >= 0xE0) return 3;
    return bits >= 0xC0 ? 2 : 1;
}

/// The length of the part of UTF-8 bytes that ends on a whole character.
std::size_t wholeCharacters(std::string_view bytes) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, bytes.size()); ++back) {
        const auto at = bytes.size() - back;
        if (startsCharacter(bytes[at])) return at + lengthOfCharacter(bytes[at]) > bytes.size() ? at : bytes.size();
    }
    return bytes.size();
}

std::u16string unitsOf(std::string_view bytes) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                   << 8);
    return units;
}

std::string bytesOf(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

TextStream::TextStream(std::shared_ptr<Channel> channel, Direction direction, Encoding encoding)
    : channel_{std::move(channel)}, direction_{direction}, encoding_{encoding} {}

const Class& TextStream::staticClass() {
    static const Class table =
        Class::of<TextStream>("ITextStream")
            .method("ReadLine", &TextStream::readLine, "The next line, without its end")
            .method("ReadAll", &TextStream::readAll, "All that is left")
            .method("Read", &TextStream::read, "Characters", "The next characters")
            .method("SkipLine", &TextStream::skipLine, "Passes over the next line")
            .method("Skip", &TextStream::skip, "Characters", "Passes over the next characters")
            .property("AtEndOfStream", &TextStream::atEndOfStream, "Whether all has been read")
            .property("AtEndOfLine", &TextStream::atEndOfLine, "Whether a line end or the end comes next")
            .method("Write", &TextStream::write, "Text", "Writes the text")
            .method("WriteLine", &TextStream::writeLine, "Text", "Writes the text and a line end")
            .method("WriteBlankLines", &TextStream::writeBlankLines, "Lines", "Writes line ends")
            .property(
                "Line", [](const TextStream& self) { return self.line_; }, "Of the next character, from 1")
            .property(
                "Column", [](const TextStream& self) { return self.column_; }, "Of the next character, from 1")
            .method("Close", &TextStream::close, "Closes the file")
            .build();
    return table;
}

std::string TextStream::readLine() {
    if (atEndOfStream()) throw ScriptError{Fault::inputPastEnd};
    const auto end = lineEnd();
    auto line = take(end - next_);
    if (next_ < text_.size()) take(text_.compare(next_, 2, "\r\n") == 0 ? 2 : 1);
    return line;
}

std::string TextStream::readAll() {
    if (atEndOfStream()) throw ScriptError{Fault::inputPastEnd};
    while (fill()) {
    }
    return take(text_.size() - next_);
}

std::string TextStream::read(std::int32_t characters) {
    if (characters < 0) throw ScriptError{Fault::invalidArgument, "Read"};
    if (characters > 0 && atEndOfStream()) throw ScriptError{Fault::inputPastEnd};
    std::size_t end = next_;
    for (std::int32_t counted = 0; counted < characters; ++counted) {
        if (end >= text_.size() && !fill()) break;
        end += lengthOfCharacter(text_[end]);
    }
    return take(std::min(end, text_.size()) - next_);
}

bool TextStream::atEndOfStream() {
    channelFor(Direction::reading);
    while (next_ == text_.size())
        if (!fill()) return true;
    return false;
}

bool TextStream::atEndOfLine() {
    return atEndOfStream() || text_[next_] == lineFeed || text_[next_] == carriageReturn;
}

void TextStream::write(const std::string& text) {
    auto& channel = channelFor(Direction::writing);
    channel.write(encoding_ == Encoding::utf16 ? bytesOf(utf8::toUtf16(text)) : text);
    count(text);
}

void TextStream::writeLine(const std::optional<std::string>& text) {
    write(text.value_or("") + lineFeed);
}

void TextStream::writeBlankLines(std::int32_t lines) {
    if (lines < 0) throw ScriptError{Fault::invalidArgument, "WriteBlankLines"};
    write(std::string(static_cast<std::size_t>(lines), lineFeed));
}

Channel& TextStream::channelFor(Direction direction) const {
    if (!channel_ || direction != direction_) throw ScriptError{Fault::badFileMode};
    return *channel_;
}

/// Reads more from the channel. False when nothing more will come.
bool TextStream::fill() {
    auto& channel = channelFor(Direction::reading);
    const auto before = text_.size();
    while (!exhausted_ && text_.size() == before) {
        std::array<char, chunkSize> chunk{};
        const auto count = channel.read(chunk);
        exhausted_ = count == 0;
        raw_.append(chunk.data(), count);
        decode();
    }
    return text_.size() != before;
}

void TextStream::takeByteOrderMark() {
    if (encoding_ == Encoding::detected) encoding_ = raw_.starts_with(utf16Mark) ? Encoding::utf16 : Encoding::utf8;
    const auto mark = encoding_ == Encoding::utf16 ? utf16Mark : utf8Mark;
    if (raw_.starts_with(mark)) raw_.erase(0, mark.size());
}

/// Turns the whole characters among the bytes into text; at the end, whatever is left.
void TextStream::decode() {
    if (!hasBegun_ && raw_.size() < utf8Mark.size() && !exhausted_) return;
    if (!std::exchange(hasBegun_, true)) takeByteOrderMark();
    if (encoding_ != Encoding::utf16) {
        const auto whole = exhausted_ ? raw_.size() : wholeCharacters(raw_);
        text_.append(raw_, 0, whole);
        raw_.erase(0, whole);
        return;
    }
    auto units = unitsOf(raw_);
    if (!exhausted_ && !units.empty() && isHighSurrogate(units.back())) units.pop_back();
    text_ += utf8::fromUtf16(units);
    raw_.erase(0, exhausted_ ? raw_.size() : units.size() * 2);
}

std::string TextStream::take(std::size_t bytes) {
    auto taken = text_.substr(next_, bytes);
    next_ += taken.size();
    if (next_ > chunkSize) text_.erase(0, std::exchange(next_, 0));
    count(taken);
    return taken;
}

/// Moves the line and column over text that was read or written.
void TextStream::count(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool endsLine = text[at] == lineFeed || (text[at] == carriageReturn && text.substr(at + 1, 1) != "\n");
        if (endsLine) {
            ++line_;
            column_ = 1;
        } else if (startsCharacter(text[at]) && text[at] != carriageReturn) {
            ++column_;
        }
    }
}

/// Where the next line ends, reading as far as it must.
std::size_t TextStream::lineEnd() {
    while (true) {
        const auto end = text_.find_first_of("\r\n", next_);
        if (end == std::string::npos) {
            if (!fill()) return text_.size();
            continue;
        }
        // A carriage return at the end of what was read may yet have its line feed behind it.
        const bool mayGoOn = end + 1 == text_.size() && text_[end] == carriageReturn && !exhausted_;
        if (!mayGoOn || !fill()) return end;
    }
}

} // namespace talvoren::vbscript
