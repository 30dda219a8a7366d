#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "../runtime/Object.h"

class QImage;

namespace fw {

// An image in memory.
class Picture : public Described<Picture, Object> {
 public:
  explicit Picture(const QImage& image);
  ~Picture() override;

  std::int64_t Width() const;
  std::int64_t Height() const;

  // The picture resource `name` supplied with the application: the file
  // <name>.png beside the executable. Nil when it is missing or unreadable.
  static Ref<Picture> _OpenFromApp(std::string_view name);

  const QImage& QtImage() const { return *image_; }

 private:
  std::unique_ptr<QImage> image_;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Field("Width", PropertyType::Integer),
      Field("Height", PropertyType::Integer),
  };
  static constexpr ClassInfo kClass{.name = "Picture", .base = &Object::kClass, .properties = kProperties};
};

}  // namespace fw
