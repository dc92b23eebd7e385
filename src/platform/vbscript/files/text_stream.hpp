#pragma once

#include "platform/automation/object.hpp"
#include "platform/vbscript/files/channel.hpp"

namespace talvoren::vbscript {

/// Text read from a channel or written to it, a line or some characters at a time. A line ends with a line feed, a
/// carriage return or both; WriteLine ends it with a line feed. Text goes as UTF-8 unless UTF-16 is asked for.
class TextStream : public Object {
public:
    enum class Direction { reading, writing };
    /// `detected` reads UTF-16 after its byte order mark, anything else as UTF-8.
    enum class Encoding { utf8, utf16, detected };

    TextStream(std::shared_ptr<Channel> channel, Direction direction, Encoding encoding);

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    std::string readLine();
    std::string readAll();
    std::string read(std::int32_t characters);
    void skipLine() { readLine(); }
    void skip(std::int32_t characters) { read(characters); }
    bool atEndOfStream();
    bool atEndOfLine();
    void write(const std::string& text);
    void writeLine(const std::optional<std::string>& text);
    void writeBlankLines(std::int32_t lines);
    void close() { channel_.reset(); }

    Channel& channelFor(Direction direction) const;
    bool fill();
    void takeByteOrderMark();
    void decode();
    std::string take(std::size_t bytes);
    void count(std::string_view text);
    std::size_t lineEnd();

    std::shared_ptr<Channel> channel_;
    Direction direction_;
    Encoding encoding_;
    /// Bytes that make no whole character yet.
    std::string raw_;
    /// Characters read and not yet taken, from `next_` on.
    std::string text_;
    std::size_t next_ = 0;
    bool hasBegun_ = false;
    bool exhausted_ = false;
    std::int32_t line_ = 1;
    std::int32_t column_ = 1;
};

} // namespace talvoren::vbscript
