// Reading the project's own sources in tests that enforce rules over them.
#include "support/SourceText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace lumora_test
{
namespace fs = std::filesystem;

std::string StripComments(const std::string& source, bool keepLiterals)
{
    std::string out;
    out.reserve(source.size());
    std::size_t i = 0;
    const std::size_t n = source.size();
    while (i < n)
    {
        const char c = source[i];
        const char next = i + 1 < n ? source[i + 1] : '\0';
        // The newline is not consumed, so the next pass copies it.
        if (c == '/' && next == '/')
        {
            while (i < n && source[i] != '\n')
                ++i;
        }
        else if (c == '/' && next == '*')
        {
            // Newlines inside the block are kept and the block becomes one space. An unterminated
            // block runs to the end of the text.
            i += 2;
            while (i < n && !(source[i] == '*' && i + 1 < n && source[i + 1] == '/'))
            {
                if (source[i] == '\n')
                    out += '\n';
                ++i;
            }
            i += 2;
            out += ' ';
        }
        else if (c == 'R' && next == '"' &&
                 (i == 0 ||
                  !(std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_')))
        {
            // Raw string: R"delimiter( ... )delimiter"
            const std::size_t open = source.find('(', i + 2);
            // The closing sequence is built from the delimiter. For R"xy(...)xy" it is )xy".
            // Without a '(' it is a bare )", and the literal runs to the end.
            const std::string close =
                ")" + (open == std::string::npos ? std::string() : source.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = open == std::string::npos ? n : source.find(close, open);
            const std::size_t stop = end == std::string::npos ? n : end + close.size();
            // The literal is kept whole, or only its newlines are kept, so line numbers do not
            // change.
            for (std::size_t k = i; k < stop; ++k)
                if (keepLiterals || source[k] == '\n')
                    out += source[k];
            i = stop;
        }
        else if (c == '"' || c == '\'')
        {
            const char quote = c;
            std::size_t k = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal.
            while (k < n && source[k] != quote && source[k] != '\n')
                k += source[k] == '\\' ? 2 : 1;
            // The stop position includes the closing quote. An unterminated literal runs to the
            // end.
            const std::size_t stop = k < n ? k + 1 : n;
            if (keepLiterals)
                out.append(source, i, stop - i);
            else
                out += std::string(1, quote) + std::string(1, quote);
            i = stop;
        }
        else
        {
            out += c;
            ++i;
        }
    }
    return out;
}

std::vector<fs::path> ListSourceFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".hpp" ||
                                        extension == ".inl" || extension == ".cc"))
            files.push_back(entry.path());
    }
    // Paths are sorted so the order does not depend on how the directory is iterated.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const fs::path& path)
{
    // The file is read in binary mode so the bytes are left as they are. A file that fails to open
    // yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
std::vector<SourceFile> ReadSources(const std::string& folder)
{
    const fs::path root = fs::path(QUORVANE_SOURCE_DIR);
    std::vector<SourceFile> files;
    // A missing folder yields an empty list instead of letting the directory iterator throw.
    if (!fs::is_directory(root / folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
    {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".hpp" &&
                                         extension != ".inl" && extension != ".cc"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), root).string(), text.str()});
    }
    // Sorting by relative name keeps the order stable.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return files;
}

int LineOf(const std::string& text, std::size_t offset)
{
    // Counts the newlines before offset, which is clamped to the text's size. Offset 0 gives 1. In
    // "a\nb", offset 2 gives 2.
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())),
                   '\n'));
}
} // namespace lumora_test
