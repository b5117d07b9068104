/*
 * Gives printable names for revenue precisions and works out the size of adaptive banners.
 */
#include "engine/services/ad_types.hpp"

#include "engine/services/device.hpp"

namespace vex {

const char* AdValuePrecisionName(AdValuePrecision precision) {
  switch (precision) {
    case AdValuePrecision::Unknown:
      return "Unknown";
    case AdValuePrecision::Estimated:
      return "Estimated";
    case AdValuePrecision::PublisherProvided:
      return "PublisherProvided";
    case AdValuePrecision::Precise:
      return "Precise";
  }
  return "Unknown";
}

// Only the kFullWidth marker is replaced by the screen's width. Widths of 467, 468 and 728 give
// heights of 50, 60 and 90, as each limit belongs to the larger step.
AdSize AdSize::AnchoredAdaptive(int width) {
  const int resolved = width == kFullWidth ? Device::ScreenWidthDp() : width;
  // The height steps of anchored banners: phones get 50, small tablets 60, large screens 90.
  const int height = resolved < 468 ? 50 : resolved < 728 ? 60 : 90;
  return {Kind::AnchoredAdaptive, resolved, height};
}

}  // namespace vex
