// Checks the reference viewers' pages against the program: each folder holds
// exactly its pages, every example expression shown in the syntax and
// functions pages behaves in the interpreter as the page says, and the
// function index lists every library function and points to its page.

#include "ViewerPages.h"
#include "clsEquation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

using viewer::Example;

struct Viewer {
    const char* folder;
    int pages;
};
constexpr Viewer kViewers[] = {{"sintaxe", 4}, {"funcoes", 23}, {"instrucoes", 24}, {"comentarios", 23}};

// The reference pages, each of which shows examples.
constexpr Viewer kReferencePages[] = {{"sintaxe", 4}, {"funcoes", 23}};
// Every page whose examples are checked: the instructions and comments show
// examples too, though not on every page.
constexpr Viewer kPagesWithExamples[] = {{"sintaxe", 4}, {"funcoes", 23}, {"instrucoes", 24}, {"comentarios", 23}};

// Every function name the interpreter's library accepts, in the order of the
// index pages.
const std::vector<std::string> kLibrary = {
    "abs", "arccos", "arccosec", "arccosech", "arccosh", "arccotan", "arccotanh", "arccotg",
    "arccotgh", "arcsec", "arcsech", "arcsen", "arcsenh", "arcsin", "arcsinh", "arctanh",
    "arctg", "arctgh", "atn", "cos", "cosec", "cosech", "cosh", "cotan",
    "cotanh", "cotg", "cotgh", "exp", "fix", "graus", "int", "ln",
    "log", "log10", "log2", "logn", "mant", "max", "min", "mod",
    "rad", "rand", "random", "rnd", "sec", "sech", "sen", "senh",
    "sgn", "sin", "sinh", "sqr", "tan", "tanh", "tg", "tgh"};

std::string pageName(int page) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.html", page);
    return name;
}

TEST(ViewerFolders, HoldExactlyTheirNumberedPages) {
    for (const Viewer& v : kViewers) {
        std::vector<std::string> expected;
        for (int page = 1; page <= v.pages; ++page)
            expected.push_back(pageName(page));
        EXPECT_EQ(viewer::filesIn(v.folder), expected) << v.folder;
    }
}

TEST(ViewerFolders, EveryPageOpensWithItsTitle) {
    for (const Viewer& v : kViewers)
        for (int page = 1; page <= v.pages; ++page) {
            const std::string html = viewer::readPage(v.folder, page);
            const auto body = html.find("<body>");
            ASSERT_NE(body, std::string::npos) << v.folder << "/" << pageName(page);
            const auto heading = html.find("<h", body);
            EXPECT_TRUE(heading != std::string::npos && html.find_first_not_of(" \n", body + 6) == heading)
                << v.folder << "/" << pageName(page) << " does not start with a heading";
        }
}

// Every marked example expression, run through the interpreter: its value, or
// the failure the page says it gives.

std::vector<Example> allExamples() {
    std::vector<Example> all;
    for (const Viewer& v : kPagesWithExamples)
        for (int page = 1; page <= v.pages; ++page) {
            auto found = viewer::examplesOf(v.folder, page);
            all.insert(all.end(), found.begin(), found.end());
        }
    return all;
}

double attrNumber(const Example& e, const char* name) { return std::stod(e.attrs.at(name)); }

bool near(double value, double expected) {
    return std::fabs(value - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// The value of an expression at x, or a description of why there is none.
testing::AssertionResult evaluates(const std::string& text, double x, double& value) {
    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", x);
    try {
        eq.Solve();
        value = eq.Solution();
    } catch (const EquationError& failure) {
        return testing::AssertionFailure() << '"' << text << "\" raised " << failure.number << " \""
                                           << failure.description << '"';
    }
    return testing::AssertionSuccess();
}

class PageExample : public testing::TestWithParam<Example> {};

TEST_P(PageExample, BehavesAsThePageSays) {
    const Example& e = GetParam();
    ASSERT_NE(e.kind, "malformed") << "unreadable example markup: " << e.text;

    static const std::set<std::string> forValues = {"x", "val", "same", "min", "max", "int"};
    static const std::set<std::string> forErrors = {"x", "err", "msg"};
    for (const auto& [name, value] : e.attrs)
        ASSERT_TRUE((e.kind == "ex-err" ? forErrors : forValues).count(name))
            << "data-" << name << " does not belong on a \"" << e.kind << "\" example";

    const double x = e.attrs.count("x") ? attrNumber(e, "x") : 0.5;
    SCOPED_TRACE("\"" + e.text + "\" at x = " + std::to_string(x));

    if (e.kind == "ex-err") {
        ASSERT_TRUE(e.attrs.count("err")) << "an error example names its number in data-err";
        clsEquation eq;
        eq.Equation(e.text);
        eq.Var("x", x);
        try {
            eq.Solve();
            ADD_FAILURE() << "no failure raised; value " << eq.Solution();
        } catch (const EquationError& failure) {
            EXPECT_EQ(failure.number, std::stoi(e.attrs.at("err"))) << failure.description;
            if (e.attrs.count("msg")) {
                EXPECT_EQ(failure.description, e.attrs.at("msg"));
            }
        }
        return;
    }

    double value = 0;
    ASSERT_TRUE(evaluates(e.text, x, value));
    if (e.kind == "ex-dom") {
        EXPECT_EQ(value, 1000.0) << "expected the domain-error value";
        return;
    }
    EXPECT_NE(value, 1000.0) << "a valid example gives the domain-error value";
    if (e.attrs.count("val")) {
        EXPECT_PRED2(near, value, attrNumber(e, "val"));
    }
    if (e.attrs.count("same")) {
        double other = 0;
        ASSERT_TRUE(evaluates(e.attrs.at("same"), x, other));
        EXPECT_PRED2(near, value, other) << "compared with \"" << e.attrs.at("same") << '"';
    }
    if (e.attrs.count("min") || e.attrs.count("max")) {
        // Random values: every draw lies in the stated range.
        const double low = e.attrs.count("min") ? attrNumber(e, "min") : -HUGE_VAL;
        const double high = e.attrs.count("max") ? attrNumber(e, "max") : HUGE_VAL;
        for (int draw = 0; draw < 50; ++draw) {
            ASSERT_TRUE(evaluates(e.text, x, value));
            EXPECT_GE(value, low);
            EXPECT_LE(value, high);
            if (e.attrs.count("int")) {
                EXPECT_EQ(value, std::floor(value));
            }
        }
    }
}

std::string exampleName(const testing::TestParamInfo<Example>& info) {
    std::string name;
    for (char c : info.param.where)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageExample, testing::ValuesIn(allExamples()), exampleName);

TEST(PageExamples, SyntaxAndFunctionPagesShowThem) {
    for (const Viewer& v : kReferencePages)
        for (int page = 1; page <= v.pages; ++page) {
            const bool indexPage = std::string(v.folder) == "funcoes" && (page == 2 || page == 3);
            if (!indexPage) {
                EXPECT_FALSE(viewer::examplesOf(v.folder, page).empty()) << v.folder << "/" << pageName(page);
            }
        }
}

// What a reader types is a marked example, checked above; prose writes the
// mathematics as a textbook does.
TEST(PageExamples, EveryTypedExpressionIsMarked) {
    for (const Viewer& v : kViewers)
        for (int page = 1; page <= v.pages; ++page)
            for (const std::string& unmarked : viewer::unmarkedExpressionsOf(v.folder, page))
                ADD_FAILURE() << v.folder << "/" << pageName(page) << ": " << unmarked;
}

// The alphabetical index of the defined functions against the interpreter's
// function table, and the page each entry points to.

std::vector<viewer::IndexEntry> functionIndex() {
    auto entries = viewer::indexEntriesOf("funcoes", 2);
    auto more = viewer::indexEntriesOf("funcoes", 3);
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

// The expression with letter case and blanks dropped, as the interpreter reads it.
std::string normalised(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool callsFunction(const std::string& expression, const std::string& name) {
    const std::string text = normalised(expression);
    for (auto at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1))
        if (at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
            return true;
    return false;
}

TEST(FunctionIndex, ListsEveryLibraryFunctionOnceInOrder) {
    std::vector<std::string> names;
    for (const auto& entry : functionIndex())
        names.push_back(entry.name);
    EXPECT_EQ(names, kLibrary);
}

TEST(FunctionIndex, EveryNameIsAFunctionOfTheInterpreter) {
    for (const auto& entry : functionIndex()) {
        clsEquation eq;
        eq.Equation(entry.name + "(2)");
        try {
            eq.Solve();
        } catch (const EquationError& failure) {
            EXPECT_NE(failure.number, 1101) << failure.description;
        }
    }
}

TEST(FunctionIndex, EachEntryLeadsToAPageWithExamplesOfIt) {
    std::set<int> reached;
    for (const auto& entry : functionIndex()) {
        reached.insert(entry.page);
        const auto examples = viewer::examplesOf("funcoes", entry.page);
        EXPECT_TRUE(std::any_of(examples.begin(), examples.end(),
                                [&](const Example& e) { return callsFunction(e.text, entry.name); }))
            << entry.name << " has no example on page " << entry.page;
    }
    std::set<int> functionPages;
    for (int page = 4; page <= 23; ++page)
        functionPages.insert(page);
    EXPECT_EQ(reached, functionPages) << "every page after the index explains some function";
}

}  // namespace
