// The client's report of a matter: the practitioner's assessment on the page
// and in the CSV.
#include <gtest/gtest.h>

#include <sstream>

#include "matter/matter_report.h"
#include "tests/matter/matter_fixture.h"

namespace {

using matter::HitChange;
using matter::ReviewState;
using matter_testing::HitOf;

matter::ReviewedHit Reviewed(matter::Hit hit, ReviewState state, std::string note, HitChange change) {
    return matter::ReviewedHit{std::move(hit), change, matter::Review{state, std::move(note), "2027-01-04 11:00:00"}};
}

matter::MatterContents Contents() {
    matter::MatterContents contents;
    contents.header = {"株式会社ルゾフ", "GACKY 出願前調査", "調査 花子", "登録の見込みは高い。\n<理由> 下記の通り"};
    contents.settings = matter_testing::kSettings;
    contents.candidates = {{"ｶﾞｯｷｰ", "ガッキー"}};
    contents.runs = {matter_testing::RunOn("2026-12.tsv"), matter_testing::RunOn("2027-01.tsv")};
    contents.runs[0].date = "2026-12-01 09:00:00";
    contents.hits = {
        Reviewed(HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1), ReviewState::Clear, "指定商品が異なる", HitChange::Kept),
        Reviewed(HitOf("ｶﾞｯｷｰ", "A3", "ｶﾞｯｷｲ", 4, 2), ReviewState::Unreviewed, "", HitChange::New),
        Reviewed(HitOf("ｶﾞｯｷｰ", "A2", "ｶﾞﾂｷ", 5, 3), ReviewState::Consider, "語頭音が同じ <要注意>", HitChange::Gone),
    };
    return contents;
}

std::string Page() {
    std::ostringstream page;
    matter::WriteMatterHtml(Contents(), page);
    return page.str();
}

TEST(MatterReportTest, ThePageHoldsTheHeaderTheConditionsAndTheConclusion) {
    const std::string page = Page();
    for (const char* shown : {"株式会社ルゾフ", "GACKY 出願前調査", "調査 花子", "ガッキー (ｶﾞｯｷｰ)", "2027-01.tsv",
                              "称呼の長さの違いを0で補う", "前回 (2026-12-01 09:00:00) から 新規 1 件、消滅 1 件",
                              "登録の見込みは高い。<br>\n&lt;理由&gt; 下記の通り", "@page { size: A4;"}) {
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    }
}

TEST(MatterReportTest, HitsAreGroupedByStateWithTheirNotesAndChanges) {
    const std::string page = Page();
    const std::size_t consider = page.find("<h2>要検討 (1 件)</h2>");
    const std::size_t unreviewed = page.find("<h2>未確認 (1 件)</h2>");
    const std::size_t clear = page.find("<h2>問題なし (1 件)</h2>");
    const std::size_t excluded = page.find("<h2>除外 (0 件)</h2>");
    ASSERT_NE(excluded, std::string::npos);
    EXPECT_LT(consider, unreviewed);
    EXPECT_LT(unreviewed, clear);
    EXPECT_LT(clear, excluded);
    // Each note under its own state, escaped; the change beside it.
    const std::size_t gone = page.find("語頭音が同じ &lt;要注意&gt;");
    EXPECT_GT(gone, consider);
    EXPECT_LT(gone, unreviewed);
    EXPECT_NE(page.find("<tr class=\"gone\">"), std::string::npos);
    const std::size_t fresh = page.find("<td class=\"change\">新規</td>");
    EXPECT_GT(fresh, unreviewed);
    EXPECT_LT(fresh, clear);
    const std::size_t note = page.find("指定商品が異なる");
    EXPECT_GT(note, clear);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

TEST(MatterReportTest, TheCsvCarriesTheChangeTheReviewAndTheNote) {
    std::ostringstream csv;
    matter::WriteMatterCsv(Contents(), false, csv);
    EXPECT_EQ(csv.str(),
              "candidate,id,reading,judged_as,N,T,T+N,verdict,readings,change,review,note,reviewed,written\n"
              "ｶﾞｯｷｰ,A1,ｶﾞｯｷｰ,ｶﾞｯｷｰ / ｶﾞｯｷｰ,0,0,0,類似,1,,問題なし,指定商品が異なる,2027-01-04 11:00:00,\n"
              "ｶﾞｯｷｰ,A3,ｶﾞｯｷｲ,ｶﾞｯｷｲ / ｶﾞｯｷｲ,4,0,4,類似,1,新規,未確認,,2027-01-04 11:00:00,\n"
              "ｶﾞｯｷｰ,A2,ｶﾞﾂｷ,ｶﾞﾂｷ / ｶﾞﾂｷ,5,0,5,類似,1,消滅,要検討,語頭音が同じ <要注意>,2027-01-04 11:00:00,\n");
    std::ostringstream excel;
    matter::WriteMatterCsv(Contents(), true, excel);
    EXPECT_EQ(excel.str().substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(excel.str().find("written\r\n"), std::string::npos);
}

TEST(MatterReportTest, TheDataDateOfTheRegisterIsStatedWhereTheRunHasOne) {
    matter::MatterContents contents = Contents();
    EXPECT_EQ(Page().find("登録簿のデータ日付"), std::string::npos) << "a register file states no date";
    contents.runs.back().registerFile.dataDate = "2026-12-28";
    std::ostringstream page;
    matter::WriteMatterHtml(contents, page);
    EXPECT_NE(page.str().find("<tr><th>登録簿のデータ日付</th><td>2026-12-28</td></tr>"), std::string::npos) << page.str();
}

TEST(MatterReportTest, TheWrittenColumnShowsTheMarkEachReadingWasMadeFrom) {
    matter::MatterContents contents = Contents();
    EXPECT_EQ(Page().find("<th>書かれた商標</th>"), std::string::npos) << "no candidate was a mark as written";
    for (matter::ReviewedHit& hit : contents.hits) hit.hit.written = "ガッキー";
    std::ostringstream page;
    matter::WriteMatterHtml(contents, page);
    EXPECT_NE(page.str().find("<th>書かれた商標</th><th>番号</th>"), std::string::npos);
    EXPECT_NE(page.str().find("<tr><td>ガッキー</td><td>A1</td>"), std::string::npos) << page.str();
    std::ostringstream csv;
    matter::WriteMatterCsv(contents, false, csv);
    EXPECT_NE(csv.str().find(",指定商品が異なる,2027-01-04 11:00:00,ガッキー\n"), std::string::npos) << csv.str();
}

// The readings left unjudged, each candidate's listed with their lines, ids
// and reasons, and those beyond the list counted after them.
TEST(MatterReportTest, TheReadingsLeftUnjudgedAreListedWithTheirIdsAndReasons) {
    matter::MatterContents contents = Contents();
    EXPECT_EQ(Page().find("判断できない行</h2>"), std::string::npos) << "none left unjudged, no section";
    contents.candidates = {{"ｶﾞｯｷｰ", ""}, {"SONY", ""}};
    contents.unjudged.listed = {{"ｶﾞｯｷｰ", 7, "A7", "SONY", "mixed-script"},
                                {"SONY", 3, "A3", "ｶﾞｯｷｰ<b>", "mixed-script"},
                                {"ｶﾞｯｷｰ", 9, "A9", "ｱｲｳｴｵｶｷｸｹｺｻ", "too-long"},
                                {"ｶﾞｯｷｰ", 12, "", "", "a-later-reason"}};
    contents.unjudged.unlisted = {{"ｶﾞｯｷｰ", 2500}};
    std::ostringstream out;
    matter::WriteMatterHtml(contents, out);
    const std::string page = out.str();
    const std::size_t section = page.find("<h2>判断できない行</h2>");
    ASSERT_NE(section, std::string::npos) << page;
    EXPECT_LT(section, page.find("<h2>結論</h2>"));
    const std::size_t first = page.find(
        "<tr><td>ｶﾞｯｷｰ</td><td class=\"n\">7</td><td>A7</td><td>SONY</td>"
        "<td>カタカナでもローマ字でもない称呼、または候補と文字種の違う称呼</td></tr>");
    const std::size_t second = page.find("<td class=\"n\">9</td><td>A9</td><td>ｱｲｳｴｵｶｷｸｹｺｻ</td><td>10バイトを超える称呼</td>");
    const std::size_t unknown = page.find("<td class=\"n\">12</td><td></td><td></td><td>a-later-reason</td>");
    const std::size_t more = page.find("<tr><td>ｶﾞｯｷｰ</td><td colspan=\"4\">ほか 2500 行 (一覧は初めの 3 行まで)</td></tr>");
    const std::size_t other = page.find("<tr><td>SONY</td><td class=\"n\">3</td><td>A3</td><td>ｶﾞｯｷｰ&lt;b&gt;</td>");
    EXPECT_LT(section, first);
    EXPECT_LT(first, second);
    EXPECT_LT(second, unknown);
    EXPECT_LT(unknown, more);
    EXPECT_LT(more, other) << page.substr(section);
    EXPECT_NE(other, std::string::npos);
}

}  // namespace
