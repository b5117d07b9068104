#include "engine/core/scratch_list.hpp"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(ScratchList, NestedBorrowsGetTheirOwnListsAndGivenBackListsKeepTheirRoom) {
  const int* firstStorage = nullptr;
  {
    ScratchList<int> outer;
    outer->assign({1, 2, 3});
    firstStorage = outer->data();
    {
      ScratchList<int> inner;  // a handler that starts the same walk again
      EXPECT_TRUE(inner->empty());
      inner->assign(100, 7);
    }
    EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3})) << "the nested borrow left the outer list alone";
  }
  // Lists come back last given, first lent: the outer one, then the one the nested borrow grew.
  ScratchList<int> again;
  EXPECT_TRUE(again->empty()) << "a list comes back cleared";
  EXPECT_EQ(again->data(), firstStorage) << "with its memory, so it needs no new memory";
  ScratchList<int> second;
  EXPECT_GE(second->capacity(), 100u);
}

}  // namespace
}  // namespace vex
