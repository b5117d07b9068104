#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/image_conversion.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/net/web_request.hpp"
#include "engine/tasks/task.hpp"
#include "engine/time/async_operation.hpp"

namespace vex {

// A picture download: a web request whose body is decoded (on a worker) into a texture.
// It ends with the request's outcome; after a successful transfer Texture() is the picture, or
// null with Error() set when the body is not a PNG within the size cap.
class TextureRequest final : public AsyncOperation,
                             public std::enable_shared_from_this<TextureRequest> {
 public:
  static std::shared_ptr<TextureRequest> Get(std::string url, WebRequestLimits limits = {});

  bool IsDone() const override { return done_; }
  WebResult Result() const { return request_->Result(); }
  const std::string& Error() const { return error_.empty() ? request_->Error() : error_; }
  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }

  explicit TextureRequest(std::shared_ptr<WebRequest> request);  // use Get

 private:
  void OnTransferEnded();

  std::shared_ptr<WebRequest> request_;
  std::shared_ptr<Task<std::optional<DecodedImage>>> decode_;
  std::shared_ptr<Texture2D> texture_;
  std::string error_;
  bool done_ = false;
};

}  // namespace vex
