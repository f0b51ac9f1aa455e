// The HTML report's structure, read without a browser: well nested, self-
// contained, escaped, with the facts, the sections and the marked units.
#include "screen/html_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/report_rows.h"

namespace {

struct Element {
    std::string name;
    std::string attributes;
    std::string inner;  // the page between its tags
    std::vector<Element> children;
};

// Reads the page into a tree, failing the test on any tag closed out of
// order or left open. Void elements close themselves; style's content is
// kept as text.
class PageReader {
public:
    explicit PageReader(const std::string& page) : page_(page) {}

    Element Read() {
        Element root;
        const std::string doctype = "<!DOCTYPE html>\n";
        EXPECT_EQ(page_.compare(0, doctype.size(), doctype), 0);
        position_ = doctype.size();
        ReadChildren(root);
        EXPECT_EQ(position_, page_.size()) << "text after the last element";
        return root;
    }

private:
    void ReadChildren(Element& parent) {
        const std::size_t start = position_;
        while (position_ < page_.size()) {
            const std::size_t open = page_.find('<', position_);
            if (open == std::string::npos) {
                position_ = page_.size();
                return;
            }
            const std::size_t close = page_.find('>', open);
            ASSERT_NE(close, std::string::npos);
            const std::string tag = page_.substr(open + 1, close - open - 1);
            position_ = close + 1;
            if (tag.front() == '/') {
                EXPECT_EQ(tag.substr(1), parent.name) << "closed out of order";
                parent.inner = page_.substr(start, open - start);
                return;
            }
            Element child;
            const std::size_t blank = tag.find(' ');
            child.name = tag.substr(0, blank);
            if (blank != std::string::npos) child.attributes = tag.substr(blank + 1);
            if (child.name == "style") {
                const std::size_t end = page_.find("</style>", position_);
                ASSERT_NE(end, std::string::npos);
                child.inner = page_.substr(position_, end - position_);
                position_ = end + 8;
            } else if (child.name != "meta" && child.name != "br") {
                ReadChildren(child);
            }
            parent.children.push_back(std::move(child));
        }
        EXPECT_TRUE(parent.name.empty()) << parent.name << " left open";
    }

    const std::string& page_;
    std::size_t position_ = 0;
};

void Collect(const Element& element, const std::string& name, std::vector<const Element*>& found) {
    if (element.name == name) found.push_back(&element);
    for (const Element& child : element.children) Collect(child, name, found);
}

std::vector<const Element*> All(const Element& element, const std::string& name) {
    std::vector<const Element*> found;
    Collect(element, name, found);
    return found;
}

// All the character data under an element, in order, without the tags.
std::string Text(const Element& element) {
    std::string text;
    bool inTag = false;
    for (const char c : element.inner) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) text += c;
    }
    return text;
}

std::string Page(bool severalCandidates) {
    screen::ReportFacts facts;
    facts.candidates = severalCandidates ? std::vector<std::string>{"ｻﾝｼｰﾙ", "ABC&<x>"} : std::vector<std::string>{"ｻﾝｼｰﾙ"};
    facts.registerName = "exports/2026 \"<march>\".csv\xFF";
    facts.registerBytes = 4096;
    facts.date = "2026-12-18 19:45 UTC";
    facts.options = {{"--pad", ""}, {"--group", "25A01,35K03"}};
    facts.counts = {{"readings read", 120}, {"marks", 80}};
    std::ostringstream out;
    screen::HtmlReportWriter writer(out, facts);
    const std::vector<screen::ReportRow> rows = testing_support::SampleReportRows();
    writer.BeginCandidate("ｻﾝｼｰﾙ", {{"judged", 100}, {"similar", 2}});
    for (const screen::ReportRow& row : rows) writer.Write(row);
    if (severalCandidates) {
        writer.BeginCandidate("ｱｲｳｴｵｶｷｸｹｺｻ", {}, "入力文字は10文字までです");
        writer.BeginCandidate("ABC&<x>", {{"judged", 100}, {"similar", 0}});
    }
    writer.Finish();
    return out.str();
}

TEST(HtmlReport, IsOneWellNestedSelfContainedPageForA4) {
    const std::string page = Page(false);
    const Element root = PageReader(page).Read();
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "html");
    const std::vector<const Element*> metas = All(root, "meta");
    ASSERT_EQ(metas.size(), 1u);
    EXPECT_EQ(metas[0]->attributes, "charset=\"utf-8\"");
    EXPECT_TRUE(All(root, "script").empty());
    for (const char* external : {"src=", "href=", "url(", "@import", "http:", "https:"}) {
        EXPECT_EQ(page.find(external), std::string::npos) << external;
    }
    const std::vector<const Element*> styles = All(root, "style");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_NE(styles[0]->inner.find("size: A4"), std::string::npos);
}

TEST(HtmlReport, StatesTheCandidateTheRegisterTheDateTheOptionsAndTheCounts) {
    const Element root = PageReader(Page(false)).Read();
    const std::string facts = Text(*All(root, "table").front());
    for (const char* fact : {"Candidateｻﾝｼｰﾙ", "Registerexports/2026 &quot;&lt;march&gt;&quot;.csv\xEF\xBF\xBD (4096 bytes)",
                             "Date2026-12-18 19:45 UTC", "Options--pad --group 25A01,35K03"}) {
        EXPECT_NE(facts.find(fact), std::string::npos) << fact << " in " << facts;
    }
    const std::string counts = Text(*All(root, "table")[1]);
    EXPECT_EQ(counts, "\nreadings read120\nmarks80\n");
}

TEST(HtmlReport, RanksTheRowsWithEveryColumnAndMarksTheDifferingUnits) {
    const Element root = PageReader(Page(false)).Read();
    const std::vector<const Element*> tables = All(root, "table");
    const Element& ranked = *tables.back();
    EXPECT_EQ(ranked.attributes, "class=\"ranked\"");
    const std::vector<const Element*> headings = All(ranked, "th");
    std::vector<std::string> names;
    for (const Element* heading : headings) names.push_back(Text(*heading));
    EXPECT_EQ(names, (std::vector<std::string>{"#", "line", "id", "reading", "readings", "judged as", "N", "T",
                                               "T+N", "verdict", "differing units"}));
    const std::vector<const Element*> rows = All(*All(ranked, "tbody").front(), "tr");
    ASSERT_EQ(rows.size(), 3u);
    for (const Element* row : rows) EXPECT_EQ(row->children.size(), names.size()) << Text(*row);

    const auto cell = [&](std::size_t row, std::size_t column) { return Text(rows[row]->children[column]); };
    EXPECT_EQ(cell(0, 2), "R0000012");
    EXPECT_EQ(cell(0, 8), "30");
    EXPECT_EQ(cell(0, 9), "類似");
    std::vector<std::string> marked;
    for (const Element* mark : All(*rows[0], "mark")) marked.push_back(Text(*mark));
    EXPECT_EQ(marked, (std::vector<std::string>{"ｼ", "ｼﾞ"}));
    EXPECT_EQ(cell(0, 10), "[ｼ] [ｼﾞ] 30");
    // The swap rule reads no table: the exchanged units are marked, with no value.
    EXPECT_EQ(cell(1, 10), "[ｱ] [ｲ][ｲ] [ｱ]swap rule");
    EXPECT_EQ(rows[2]->attributes, "class=\"dissimilar\"");
    EXPECT_EQ(cell(2, 2), "=1+2,&quot;&lt;b&gt;&quot;");
    EXPECT_EQ(cell(2, 3), "A&amp;B&lt;i&gt;");
}

TEST(HtmlReport, GivesEachCandidateItsSectionAndARefusedOneItsRefusal) {
    const Element root = PageReader(Page(true)).Read();
    const std::vector<const Element*> sections = All(root, "section");
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(Text(*All(*sections[0], "h2").front()), "ｻﾝｼｰﾙ");
    EXPECT_EQ(All(*sections[0], "tr").size(), 2u + 1u + 3u) << "counts, head and rows";
    EXPECT_EQ(Text(*All(*sections[1], "p").front()), "Refused: 入力文字は10文字までです");
    EXPECT_TRUE(All(*sections[1], "table").empty());
    EXPECT_EQ(Text(*All(*sections[2], "h2").front()), "ABC&amp;&lt;x&gt;");
    EXPECT_EQ(Text(*All(*sections[2], "p").front()), "No mark listed.");
}

}  // namespace
