/*
 * Chains a web request and a decode task into one operation. Get hooks OnTransferEnded to the
 * request's completion; a successful body goes to the task pool, and the decode continuation sets
 * either the texture or the error before it marks the operation done.
 */
#include "engine/net/texture_request.hpp"

#include "engine/tasks/task_pool.hpp"

namespace vex {

TextureRequest::TextureRequest(std::shared_ptr<WebRequest> request)
    : request_(std::move(request)) {}

std::shared_ptr<TextureRequest> TextureRequest::Get(std::string url, WebRequestLimits limits) {
  auto picture = std::make_shared<TextureRequest>(WebRequest::Get(std::move(url), limits));
  // The picture owns the request and the request holds this callback, so a strong pointer here
  // would form a cycle that keeps both alive while the transfer runs.
  std::weak_ptr<TextureRequest> weak = picture;
  picture->request_->OnCompleted([weak](WebRequest&) {
    if (auto alive = weak.lock()) alive->OnTransferEnded();
  });
  return picture;
}

void TextureRequest::OnTransferEnded() {
  if (request_->Result() != WebResult::Success) {
    // error_ stays empty on this path, so Error() returns the request's own text.
    done_ = true;
    return;
  }
  decode_ = TaskPool::Shared().Run(
      [bytes = request_->Bytes()](std::stop_token) { return ImageConversion::Decode(bytes); });
  std::weak_ptr<TextureRequest> weak = weak_from_this();
  decode_->Then([weak](Task<std::optional<DecodedImage>>& decoded) {
    auto alive = weak.lock();
    if (!alive) return;
    auto* image = decoded.Result();
    if (image && *image) {
      alive->texture_ = std::make_shared<Texture2D>(2, 2);
      ImageConversion::Apply(*alive->texture_, std::move(**image));
    } else {
      alive->error_ = decoded.Status() == TaskStatus::Failed ? decoded.Error()
                                                             : "the response is not a picture";
    }
    alive->done_ = true;
  });
}

}  // namespace vex
