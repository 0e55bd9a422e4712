// The user manual against the program: every text it quotes is one the
// program shows, and every limit of its table of limits is the program's own.
//
// In the manual, double quotes hold the program's own words only (messages,
// questions, titles, labels and list entries); what the user types or runs
// is written without them. Inside a quote, "..." stands for a part that
// varies (a name, a number) or is left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/report_buffer.h"
#include "config/printer_file.h"
#include "filer/client_file.h"
#include "illustration/debt_grid.h"
#include "illustration/model/illustration.h"
#include "illustration/model/validation.h"
#include "manual/manual_text.h"
#include "output/output_context.h"
#include "shipped_manual.h"

namespace quorvane::manual {
namespace {

std::filesystem::path SourceRoot() { return testing::ManualPath().parent_path().parent_path() / "src"; }

std::string FoldedBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

// The string literals of one C++ source, with literals that follow each
// other with only blanks between them joined as the compiler joins them.
// Escapes stay as written, apart from \" and \\.
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    bool joinNext = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        if (c == '\'') {  // a character literal, perhaps '"'
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\') ++i;
            joinNext = false;
            continue;
        }
        if (c != '"') {
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') joinNext = false;
            continue;
        }
        std::string text;
        for (++i; i < code.size() && code[i] != '"'; ++i) {
            if (code[i] == '\\' && i + 1 < code.size() && (code[i + 1] == '"' || code[i + 1] == '\\')) ++i;
            text.push_back(code[i]);
        }
        if (joinNext && !literals.empty())
            literals.back() += text;
        else
            literals.push_back(text);
        joinNext = true;
    }
    return literals;
}

// Every literal of the program, one a line, blanks folded.
const std::string& ProgramTexts() {
    static const std::string texts = [] {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (const std::string& literal : StringLiterals(code)) all += FoldedBlanks(literal) + "\n";
        }
        return all;
    }();
    return texts;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The parts of a quote that must be found as they stand: the text between
// the "..." marks of the parts that vary.
std::vector<std::string> FixedParts(const std::string& quote) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t gap = quote.find("...", start);
        const std::string part = Trimmed(quote.substr(start, gap == std::string::npos ? gap : gap - start));
        if (!part.empty()) parts.push_back(part);
        if (gap == std::string::npos) return parts;
        start = gap + 3;
    }
}

std::vector<std::string> ManualQuotes() {
    const std::string prose = testing::ManualProse();
    std::vector<std::string> quotes;
    for (std::size_t open = prose.find('"'); open != std::string::npos;) {
        const std::size_t close = prose.find('"', open + 1);
        if (close == std::string::npos) {
            ADD_FAILURE() << "a quote is never closed: " << prose.substr(open, 60);
            break;
        }
        quotes.push_back(prose.substr(open + 1, close - open - 1));
        open = prose.find('"', close + 1);
    }
    return quotes;
}

TEST(ManualHonesty, TheProgramReaderFindsItsOwnTexts) {
    const std::vector<std::string> literals = StringLiterals(
        "a = \"one \" \"two\"; // \"comment\"\nb = '\"'; c = \"say \\\"hi\\\"\" + d + \"three\";");
    EXPECT_EQ(literals, (std::vector<std::string>{"one two", "say \"hi\"", "three"}));
    EXPECT_NE(ProgramTexts().find("The User Manual could not be found."), std::string::npos);
}

TEST(ManualHonesty, EveryQuotedTextIsOneTheProgramShows) {
    const std::vector<std::string> quotes = ManualQuotes();
    EXPECT_GT(quotes.size(), 100u);
    for (const std::string& quote : quotes) {
        for (const std::string& part : FixedParts(quote)) {
            EXPECT_NE(ProgramTexts().find(part), std::string::npos)
                << "the manual quotes \"" << quote << "\"; the program never shows: " << part;
        }
    }
}

// The table of limits: each line starts with its words and ends with the
// figure, written with thousands separators. -1 when no line has the words.
long StatedLimit(const std::string& words) {
    for (const std::string& line : testing::ManualLines(testing::ManualText())) {
        const std::string text = Trimmed(line);
        if (text.rfind(words, 0) != 0) continue;
        std::string figure = text.substr(text.find_last_of(' ') + 1);
        std::erase(figure, ',');
        return std::stol(figure);
    }
    return -1;
}

TEST(ManualHonesty, EveryLimitOfTheTableIsTheProgramsOwn) {
    struct Limit {
        const char* words;
        long constant;
    };
    const Limit limits[] = {
        {"Debts in one illustration", illustration::kMaxDebts},
        {"Characters of a debt name on screen", illustration::kDebtNameWidth},
        {"Months a debt may take at its minimum", illustration::kDebtMonthLimit},
        {"Months of a consolidated loan", illustration::kConsolidatedMonthLimit},
        {"Lines of one report", analysis::kReportCapacity},
        {"Clients in the client file", static_cast<long>(filer::kMaxClients)},
        {"Printer definitions", static_cast<long>(config::kMaxPrinterDefinitions)},
        {"Characters of a File Name To Save", output::kFileNameLength},
        {"Bytes of the user manual", static_cast<long>(kMaxManualBytes)},
        {"Lines of the user manual", kMaxManualLines},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.words);
        EXPECT_EQ(StatedLimit(limit.words), limit.constant);
    }
}

}  // namespace
}  // namespace quorvane::manual
