#include "tools/replay/TraceWriter.h"

#include <charconv>

namespace chomper::replay {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;

void AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (const char c : text) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
}

}  // namespace

JsonLine::JsonLine(TraceWriter& traceWriter, std::string& buffer, std::string_view ev)
    : writer(traceWriter), out(buffer)
{
    out += '{';
    Text("ev", ev);
}

void JsonLine::Key(std::string_view key)
{
    if (bNeedComma) {
        out += ',';
    }
    bNeedComma = true;
    if (!key.empty()) {
        out += '"';
        out += key;
        out += "\":";
    }
}

JsonLine& JsonLine::Int(std::string_view key, int64_t value)
{
    Key(key);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
    return *this;
}

JsonLine& JsonLine::Flag(std::string_view key, bool value)
{
    Key(key);
    out += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value)
{
    Key(key);
    out += '"';
    AppendEscaped(out, value);
    out += '"';
    return *this;
}

JsonLine& JsonLine::Open(std::string_view key)
{
    Key(key);
    out += '{';
    bNeedComma = false;
    return *this;
}

JsonLine& JsonLine::Close()
{
    out += '}';
    bNeedComma = true;
    return *this;
}

JsonLine& JsonLine::OpenList(std::string_view key)
{
    Key(key);
    out += '[';
    bNeedComma = false;
    return *this;
}

JsonLine& JsonLine::CloseList()
{
    out += ']';
    bNeedComma = true;
    return *this;
}

void JsonLine::End()
{
    out += "}\n";
    writer.LineEnded();
}

TraceWriter::TraceWriter(std::ostream& out) : stream(out) {}

TraceWriter::~TraceWriter() { Flush(); }

JsonLine TraceWriter::Line(std::string_view ev) { return JsonLine(*this, buffer, ev); }

void TraceWriter::LineEnded()
{
    if (buffer.size() >= kFlushAt) {
        Flush();
    }
}

void TraceWriter::Flush()
{
    stream.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    stream.flush();
    buffer.clear();
}

}  // namespace chomper::replay
