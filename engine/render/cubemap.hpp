#pragma once

#include <string>

namespace vex {

// A six-sided environment picture (car reflections); an asset the materials point at.
class Cubemap {
 public:
  Cubemap(std::string name, int size) : name_(std::move(name)), size_(size) {}
  const std::string& Name() const { return name_; }
  int Size() const { return size_; }

 private:
  std::string name_;
  int size_;
};

}  // namespace vex
