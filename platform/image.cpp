// TImage: a picture drawn at its own size.
#include "platform/image.h"

#include <QLabel>
#include <QPixmap>
#include <utility>

#include "platform/core/errors.h"
#include "platform/resource_not_found.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Shows a program icon in a QLabel that draws its pixmap unscaled from the top-left corner;
// LoadIcon casts Widget() back to that label.
QLabel* NewImageWidget(QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    return image;
}

}  // namespace

TImage::TImage(std::string name, QWidget* parent) : TControl(std::move(name), NewImageWidget(parent)) {}

void TImage::LoadIcon(const std::string& resourceName) {
    const QPixmap icon(IconResourcePath(resourceName));
    // Checked before the label is touched, so a failed load leaves the earlier picture in place.
    if (icon.isNull()) throw EResNotFound(resourceName);
    static_cast<QLabel*>(Widget())->setPixmap(icon);
}

}  // namespace platform
