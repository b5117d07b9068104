#include <gtest/gtest.h>

#include "engine/core/handler_registry.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"

namespace {

// Clears the engine's world after every test, whether or not the test ran a runtime of its own,
// and what the test registered by name: no test leans on a process of its own, so a binary passes
// run whole as well as one test per process.
class ClearWorldAfterEachTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
    vex::Runtime::ClearWorld();
    vex::Texts::Clear();
    vex::HandlerRegistry::Clear();
    vex::Prefabs::Clear();
    vex::Resources::Clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearWorldAfterEachTest);
  return RUN_ALL_TESTS();
}
