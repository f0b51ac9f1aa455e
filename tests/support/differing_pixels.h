// DifferingPixels: how many pixels two pictures do not share.
#pragma once

#include <QImage>

namespace testing_support {

// The pixels that differ, counting transparent ones as equal whatever colour
// they keep underneath; colour space and format do not count. Pictures of
// different sizes differ in every pixel of the first.
int DifferingPixels(const QImage& one, const QImage& other);

}  // namespace testing_support
