/*
 * Reads the viewer pages from the source tree by folder and two-digit page number, and extracts
 * from them, with regular expressions, the marked example spans, the typed expressions left
 * unmarked and the function index entries. Each extractor starts from readPage's text.
 * decodeEntities turns character references into UTF-8 through appendUtf8. examplesOf also counts
 * the raw class="ex markers afterwards, so a span its patterns miss still shows up as one extra
 * "malformed" entry.
 */
#include "ViewerPages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace viewer {

std::string viewersDir() { return ZENTARI_VIEWERS_DIR; }

static std::string pagePath(const std::string& folder, int page) {
    char name[16];
    // %02d pads the page to two digits: page 7 gives "07.html", page 23 gives "23.html".
    std::snprintf(name, sizeof name, "%02d.html", page);
    return viewersDir() + "/" + folder + "/" + name;
}

std::string readPage(const std::string& folder, int page) {
    // When the file does not open, the insertion below writes nothing and the result is an empty
    // string.
    std::ifstream in(pagePath(folder, page), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    // The error_code overload keeps a missing folder from throwing; the loop then sees no entries
    // and the list is empty.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(viewersDir() + "/" + folder, ec))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare equal to an ordered
    // expected list.
    std::sort(names.begin(), names.end());
    return names;
}

// Writes one to four bytes by range. For example, 0xA0 is below 0x800, so it gives 0xC0|2 = 0xC2
// and then 0x80|0x20 = 0xA0.
static void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decodeEntities(const std::string& html) {
    static const std::map<std::string, unsigned long> named = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        // Only an '&' looks for a semicolon. A reference whose ';' lies more than 10 characters
        // past the '&' is copied as it stands.
        std::size_t semi = html[i] == '&' ? html.find(';', i) : std::string::npos;
        if (semi != std::string::npos && semi - i <= 10) {
            std::string ref = html.substr(i + 1, semi - i - 1);
            unsigned long cp = 0;
            bool known = false;
            // "#233" is read in base 10, and "#xE9" or "#XE9" in base 16 after the two-character
            // prefix.
            if (ref.size() > 1 && ref[0] == '#') {
                bool hex = ref[1] == 'x' || ref[1] == 'X';
                cp = std::stoul(ref.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
                known = true;
            } else if (auto it = named.find(ref); it != named.end()) {
                cp = it->second;
                known = true;
            }
            if (known) {
                appendUtf8(out, cp);
                i = semi + 1;
                continue;
            }
        }
        // Unknown names such as "&copy;" and plain characters are copied one byte at a time, so
        // the '&' is kept.
        out += html[i++];
    }
    return out;
}

std::vector<Example> examplesOf(const std::string& folder, int page) {
    char where[32];
    // Each example's where adds its 1-based position in the page to this prefix, e.g.
    // "funcoes/07.html #3".
    std::snprintf(where, sizeof where, "%s/%02d.html #", folder.c_str(), page);
    const std::string html = readPage(folder, page);

    // Any span whose class starts with "ex", up to its closing tag.
    static const std::regex anyExample(R"re(<span\s+class="ex[^"]*"[^>]*>.*?</span>)re");
    // Only these three classes, data-* attributes with lowercase names, and text without '<' pass.
    // A nested tag or any other attribute fails, and the span is reported as malformed.
    static const std::regex wellFormed(
        R"re(<span\s+class="(ex|ex-err|ex-dom)"((?:\s+data-[a-z]+="[^"<>]*")*)\s*>([^<]+)</span>)re");
    static const std::regex attribute(R"re(data-([a-z]+)="([^"]*)")re");

    std::vector<Example> found;
    int n = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anyExample); it != std::sregex_iterator(); ++it) {
        Example e;
        // Malformed spans take a number too, so the numbers follow page order.
        e.where = where + std::to_string(++n);
        const std::string markup = it->str();
        std::smatch m;
        if (!std::regex_match(markup, m, wellFormed)) {
            e.kind = "malformed";
            e.text = markup;
            found.push_back(e);
            continue;
        }
        e.kind = m[1];
        e.text = decodeEntities(m[3]);
        const std::string attrs = m[2];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); a != std::sregex_iterator(); ++a)
            e.attrs[(*a)[1]] = decodeEntities((*a)[2]);
        found.push_back(e);
    }
    // A marker the patterns above did not reach (a span split over lines).
    std::size_t markers = 0;
    // '.' in the span pattern does not cross a newline, so a span split over lines is missed there
    // but still counted here.
    for (std::size_t at = html.find("class=\"ex"); at != std::string::npos; at = html.find("class=\"ex", at + 1))
        ++markers;
    if (markers != found.size())
        found.push_back({where + std::string("?"), "malformed",
                         std::to_string(markers) + " markers, " + std::to_string(found.size()) + " spans", {}});
    return found;
}

std::vector<std::string> unmarkedExpressionsOf(const std::string& folder, int page) {
    std::string text = readPage(folder, page);
    const auto body = text.find("<body>");
    // Text before <body> is dropped, and a page without <body> yields no findings.
    text = body == std::string::npos ? std::string() : text.substr(body);
    // What may show program syntax goes, then every tag.
    static const std::regex allowed(R"re(<span\s+class="(ex|ex-err|ex-dom|op|fn|msg)"[^>]*>[^<]*</span>)re");
    static const std::regex tag(R"re(<[^>]*>)re");
    // Allowed spans become a spaced marker so their contents are not scanned. Tags are stripped
    // before decoding, so a decoded "&lt;" is never taken for a tag.
    text = std::regex_replace(text, allowed, " \xC2\xA7 ");
    text = decodeEntities(std::regex_replace(text, tag, " "));
    // Matches ^ or * between operands, a listed name directly followed by '(', a digit-dot-digit
    // decimal, or a minus between digits, x or parentheses.
    static const std::regex typed(
        R"re([A-Za-z0-9)]\s*[\^*]\s*[A-Za-z0-9(]|\b(sqr|abs|int|fix|mant|sgn|exp|rnd|rand|random|atn|logn|log2|log10|graus|rad|mod|cosec|cotg)\(|[0-9]\.[0-9]|[0-9x)]-[0-9x(])re");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), typed); it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<std::size_t>(it->position());
        // Up to 25 characters on each side. A match at position 10 starts at 0, and substr stops
        // at the end of the text.
        const std::size_t from = at > 25 ? at - 25 : 0;
        std::string context = text.substr(from, at - from + it->length() + 25);
        std::replace(context.begin(), context.end(), '\n', ' ');
        found.push_back("\"" + it->str() + "\" in \"…" + context + "…\"");
    }
    return found;
}

std::vector<IndexEntry> indexEntriesOf(const std::string& folder, int page) {
    const std::string html = readPage(folder, page);
    // The span must carry exactly one data-page attribute with only digits, so stoi below always
    // gets a number.
    static const std::regex entry(R"re(<span\s+class="fn"\s+data-page="(\d+)">([^<]+)</span>)re");
    std::vector<IndexEntry> entries;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), entry); it != std::sregex_iterator(); ++it)
        entries.push_back({(*it)[2], std::stoi((*it)[1])});
    return entries;
}

}  // namespace viewer
