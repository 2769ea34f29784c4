#pragma once
// Reads the reference viewers' HTML pages from the source tree and extracts
// the marked example expressions and the function index entries.

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace viewer {

// The folder holding resources/viewers, from the build.
std::string viewersDir();

// Contents of <folder>/<NN>.html; empty when the file cannot be read.
std::string readPage(const std::string& folder, int page);

// Names of the files in a viewer folder, sorted.
std::vector<std::string> filesIn(const std::string& folder);

// Decodes the character references the pages use (&lt; &gt; &amp; &quot;
// &nbsp; and numeric ones) into UTF-8.
std::string decodeEntities(const std::string& html);

// One <span class="ex|ex-err|ex-dom" data-...>text</span> of a page.
struct Example {
    std::string where;  // "funcoes/07.html #3", for messages and test names
    std::string kind;   // "ex", "ex-err" or "ex-dom"
    std::string text;   // the expression as the page shows it, decoded
    std::map<std::string, std::string> attrs;  // data-* attributes, without "data-"
};

// Test output names an example by where it stands and what it shows.
inline void PrintTo(const Example& e, std::ostream* os) { *os << e.where << " " << e.kind << " \"" << e.text << '"'; }

// Every marked example of a page. A span whose class starts with "ex" but does
// not parse (a nested tag, a stray attribute) is returned with kind "malformed"
// and the offending markup as its text.
std::vector<Example> examplesOf(const std::string& folder, int page);

// Expressions written as they are typed in the program (a ^ or *, a decimal
// point, a minus between x or numbers, a function a textbook does not write
// so: sqr, abs, int, exp …) that a page shows outside a marked example, an
// operation sign (span.op), an index entry (span.fn) or a message of the
// program (span.msg), each with a little of the text around it. Prose writes
// mathematics as a textbook does (x², √x, |x|, x − 2, 2,5); what a reader
// types is a marked example, checked against the interpreter.
std::vector<std::string> unmarkedExpressionsOf(const std::string& folder, int page);

// One <span class="fn" data-page="N">name</span> entry of the function index.
struct IndexEntry {
    std::string name;
    int page;
};
std::vector<IndexEntry> indexEntriesOf(const std::string& folder, int page);

}  // namespace viewer
