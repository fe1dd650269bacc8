// Profile file parsing: sections, entries, and bounds on what a damaged file can cost.
#include "engine/profiles/PlayerProfileReader.h"

namespace lumora
{
bool PlayerProfileReader::Open(const std::string& path)
{
    file.Close();
    section.clear();
    key.clear();
    value.clear();
    bytesRead = 0;
    truncated = false;
    // A named pipe in place of a profile would block the open for ever.
    return file.Open(path);
}

bool PlayerProfileReader::ReadLine(std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    if (!file.IsOpen())
        return false;
    // Through the stream, not its buffer: a failing disk then ends the input instead of throwing.
    std::istream& in = file.Stream();
    bool any = false;
    for (;;)
    {
        if (bytesRead >= kMaxFileBytes)
        {
            if (in.peek() != std::char_traits<char>::eof())
                truncated = true;
            return any;
        }
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            return any;
        ++bytesRead;
        any = true;
        if (c == '\n')
            break;
        if (line.size() < kMaxLineLength)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // Files edited on Windows end their lines in CR LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool PlayerProfileReader::ReadNext()
{
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong))
    {
        key.clear();
        value.clear();
        if (tooLong)
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        {
            section.assign(line, 1, line.size() - 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        key.assign(line, 0, equals);
        value.assign(line, equals + 1, std::string::npos);
        return true;
    }
    key.clear();
    value.clear();
    return false;
}
} // namespace lumora
