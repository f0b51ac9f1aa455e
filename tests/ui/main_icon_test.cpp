// The icon MAINICON: its drawing and the copy the desktop entry installs.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <set>

namespace {

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The pixels that differ, counting transparent ones as equal whatever colour
// they keep underneath; colour space and format do not count.
int DifferingPixels(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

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

}  // namespace
