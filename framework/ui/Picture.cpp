/*
 * Wraps a copy of a QImage as a runtime Picture. It also loads PNG files supplied with the
 * application from the executable's directory.
 */
#include "Picture.h"

#include <QCoreApplication>
#include <QImage>

#include "../runtime/ClassInfo.h"

namespace fw {

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(image)) {}

Picture::~Picture() = default;

std::int64_t Picture::Width() const { return image_->width(); }
std::int64_t Picture::Height() const { return image_->height(); }

Ref<Picture> Picture::_OpenFromApp(std::string_view name) {
  QString path = QCoreApplication::applicationDirPath() + '/' +
                 QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".png";
  QImage image;
  // Any load failure, whether a missing file or unreadable data, yields nil rather than an
  // exception.
  if (!image.load(path, "PNG")) return nullptr;
  return std::make_shared<Picture>(image);
}

}  // namespace fw
