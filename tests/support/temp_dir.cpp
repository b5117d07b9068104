/*
 * Makes the folder with mkdtemp and deletes it by the stored path.
 */
#include "tests/support/temp_dir.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace vex::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexroad-test-XXXXXX").string();
  // Overwrites the trailing X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vex::testing
