#pragma once
// ContentError: authored content (a template, scene or data asset file, or JSON text applied to an asset)
// that cannot be loaded. It names the file, the JSON pointer of the offending value ("" is the document)
// and what was expected there; what() reads "file: pointer: expected ...".

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string pointer, std::string expected);

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& expected() const { return expected_; }

  private:
    std::string file_;
    std::string pointer_;
    std::string expected_;
};

}  // namespace platform
