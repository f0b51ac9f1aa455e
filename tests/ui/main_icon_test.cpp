// The icon MAINICON: its pixels, the copy the desktop entry installs, and the
// larger sizes rendered from its scalable drawing.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <set>
#include <string>

#include "tests/support/differing_pixels.h"
#include "tests/support/run_program.h"

namespace {

using testing_support::DifferingPixels;

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The drawing rendered at `size` pixels square, or a null image when the
// renderer is missing or fails.
QImage Rendered(int size) {
    if (std::string(RUZOV_RSVG_CONVERT).empty()) return {};
    const std::string pixels = std::to_string(size);
    const testing_support::ProgramResult rendered = testing_support::RunProgram(
        RUZOV_RSVG_CONVERT, {"--width", pixels, "--height", pixels, RUZOV_ICON_DRAWING});
    if (rendered.exitCode != 0) return {};
    return QImage::fromData(QByteArray::fromStdString(rendered.out), "PNG");
}

bool Opaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

TEST(MainIcon, Is32By32InTheSixteenColoursOfThe4BitPalette) {
    // The standard 16-colour palette, as $00BBGGRR would name it in RGB.
    const std::set<QRgb> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    const QImage icon = Argb(QImage(":/icons/MAINICON"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    std::set<QRgb> used;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const int alpha = qAlpha(pixel);
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "a mask, no blending, at " << x << "," << y;
            if (alpha == 255) used.insert(pixel & 0xFFFFFF);
        }
    }
    for (const QRgb colour : used) EXPECT_TRUE(palette.contains(colour)) << std::hex << colour;
    EXPECT_GT(used.size(), 2u);
}

TEST(MainIcon, TheDesktopCopyMatchesTheSourcePixelForPixel) {
    const QImage exported(RUZOV_EXPORTED_ICON);
    ASSERT_FALSE(exported.isNull()) << RUZOV_EXPORTED_ICON;
    EXPECT_EQ(exported.size(), QSize(32, 32));
    EXPECT_EQ(DifferingPixels(exported, QImage(":/icons/MAINICON")), 0)
        << "export it again from resources/mainicon.xpm (README.md, The about box)";
}

// After an edit of the drawing, resources/render-icons renders them again.
TEST(MainIcon, TheLargerSizesAreTheDrawingRenderedAtTheirSize) {
    if (std::string(RUZOV_RSVG_CONVERT).empty()) GTEST_SKIP() << "rsvg-convert is not installed";
    for (const int size : {64, 128}) {
        SCOPED_TRACE(size);
        const QImage committed(QString::fromStdString(std::string(RUZOV_ICON_DIR) + "/mainicon-" +
                                                      std::to_string(size) + ".png"));
        ASSERT_EQ(committed.size(), QSize(size, size));
        const QImage rendered = Rendered(size);
        ASSERT_FALSE(rendered.isNull());
        EXPECT_EQ(DifferingPixels(committed, rendered), 0) << "run resources/render-icons";
    }
}

// The drawing is the icon's design, not another picture: at 32 pixels its
// outline covers what the hand-set icon covers, but for the edges that
// smoothing shades.
TEST(MainIcon, TheDrawingAt32PixelsHasTheOutlineOfTheIcon) {
    if (std::string(RUZOV_RSVG_CONVERT).empty()) GTEST_SKIP() << "rsvg-convert is not installed";
    const QImage drawn = Argb(Rendered(32));
    const QImage icon = Argb(QImage(":/icons/MAINICON"));
    ASSERT_EQ(drawn.size(), icon.size());
    int agreeing = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) agreeing += Opaque(drawn.pixel(x, y)) == Opaque(icon.pixel(x, y));
    }
    EXPECT_GE(agreeing, 32 * 32 * 9 / 10);
}

}  // namespace
