// Every figure the window can show is drawn whole inside its sunken box:
// each N the names' lengths give, every T and every T+N.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/core/integer_text.h"
#include "tests/ui/main_window_fixture.h"

namespace ui_test {
namespace {

constexpr int kLongestName = 10;
constexpr int kMinimumT = -9 * kLongestName;  // the smallest field value in every pair
constexpr int kMaximumT = 99 * kLongestName;  // the largest

std::vector<int> EveryN() {
    std::vector<int> values;
    for (int length = 1; length <= kLongestName; ++length) {
        values.push_back(60 - 20 * length);  // Latin letters
        values.push_back(50 - 10 * length);  // kana sound units
    }
    return values;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int value = from; value <= to; ++value) values.push_back(value);
    return values;
}

// T+N over every length: N of that length with every T it allows.
std::vector<int> EveryTPlusN() {
    std::vector<int> values;
    for (int length = 1; length <= kLongestName; ++length) {
        for (const int n : {60 - 20 * length, 50 - 10 * length}) {
            values.push_back(n - 9 * length);
            values.push_back(n + 99 * length);
        }
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return Range(*low, *high);
}

// The columns that hold dark pixels of the text.
int InkColumns(const QImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 0x60) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// The text as the label lays it out, right-aligned, but with room on both
// sides, so that nothing is cut.
int UncutInkColumns(const platform::TLabel& label, const QString& text) {
    const QWidget& widget = *label.Widget();
    const int margin = 20;
    QImage image(widget.width() + 2 * margin, widget.height(), QImage::Format_RGB32);
    image.fill(widget.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(widget.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, 0, widget.width(), widget.height()),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, text);
    painter.end();
    return InkColumns(image);
}

struct FigureCase {
    const char* name;
    platform::TLabel* ui::TForm1::*label;
    platform::TBevel* ui::TForm1::*box;
    std::vector<int> values;
};

void PrintTo(const FigureCase& figure, std::ostream* out) { *out << figure.name; }

class FigureWidthTest : public MainWindowTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureWidthTest, EveryValueFitsTheLabelInsideItsBox) {
    const platform::TLabel& label = *(form->*GetParam().label);
    const platform::TBevel& box = *(form->*GetParam().box);
    EXPECT_GT(label.Left(), box.Left()) << "inside the box's left edge";
    EXPECT_LT(label.Left() + label.Width(), box.Left() + box.Width()) << "inside its right edge";
    const QFontMetrics metrics(label.Widget()->font());
    EXPECT_EQ(label.Font().Height(), 15);
    for (const int value : GetParam().values) {
        const QString text = QString::fromStdString(platform::IntToStr(value));
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(text), label.Width());
    }
}

TEST_P(FigureWidthTest, TheWidestValuesAreDrawnWhole) {
    platform::TLabel& label = *(form->*GetParam().label);
    const QFontMetrics metrics(label.Widget()->font());
    int widest = 0;
    for (const int value : GetParam().values) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(platform::IntToStr(value))));
    }
    for (const int value : GetParam().values) {
        const std::string text = platform::IntToStr(value);
        if (metrics.horizontalAdvance(QString::fromStdString(text)) < widest) continue;
        SCOPED_TRACE(text);
        label.SetCaption(text);
        EXPECT_EQ(InkColumns(label.Widget()->grab().toImage()), UncutInkColumns(label, QString::fromStdString(text)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureWidthTest,
    ::testing::Values(FigureCase{"N", &ui::TForm1::LabelN, &ui::TForm1::Bevel3, EveryN()},
                      FigureCase{"T", &ui::TForm1::LabelT, &ui::TForm1::Bevel2, Range(kMinimumT, kMaximumT)},
                      FigureCase{"TPlusN", &ui::TForm1::LabelVorud, &ui::TForm1::Bevel4, EveryTPlusN()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, EveryNOfTheLengthsIsDrawnWhole) {
    for (const int value : EveryN()) {
        const std::string text = platform::IntToStr(value);
        SCOPED_TRACE(text);
        form->LabelN->SetCaption(text);
        EXPECT_EQ(InkColumns(form->LabelN->Widget()->grab().toImage()),
                  UncutInkColumns(*form->LabelN, QString::fromStdString(text)));
    }
}

TEST_F(MainWindowTest, ALatinPairOfEightLettersShowsItsMinusSigns) {
    directory.WriteFile("kesvoabc.dat", OneByteUnitTable({"A", "B", "C", "D", "E", "F", "G", "H"}));
    Judge("ABCDEFGH", "ABCDEFGH");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"-100", "0", "-100"}));
    for (const platform::TLabel* figure : {form->LabelN, form->LabelVorud}) {
        EXPECT_EQ(InkColumns(figure->Widget()->grab().toImage()), UncutInkColumns(*figure, "-100"))
            << figure->Name();
    }
}

}  // namespace
}  // namespace ui_test
