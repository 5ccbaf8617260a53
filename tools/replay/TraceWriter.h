#pragma once
// The replay trace: JSON Lines, one object per event, keys in the order they are added,
// no spaces. Lines are buffered and written out in large blocks.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace chomper::replay {

class TraceWriter;

// One object being written; End() closes it and its line.
class JsonLine {
public:
    JsonLine& Int(std::string_view key, int64_t value);
    JsonLine& Flag(std::string_view key, bool value);
    JsonLine& Text(std::string_view key, std::string_view value);
    // A nested object; an empty key starts an element of the list being written.
    JsonLine& Open(std::string_view key);
    JsonLine& Close();
    JsonLine& OpenList(std::string_view key);
    JsonLine& CloseList();
    void End();

private:
    friend class TraceWriter;
    JsonLine(TraceWriter& writer, std::string& buffer, std::string_view ev);
    void Key(std::string_view key);

    TraceWriter& writer;
    std::string& out;
    bool bNeedComma = false;
};

class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Starts the line {"ev":"<ev>" ...
    JsonLine Line(std::string_view ev);
    void Flush();

private:
    friend class JsonLine;
    void LineEnded();

    std::ostream& stream;
    std::string buffer;
};

}  // namespace chomper::replay
