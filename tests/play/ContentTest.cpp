#include "support/GameTest.h"

namespace vx::game {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryFileLoads) {
    Launch();
    EXPECT_NO_THROW(Content::LoadEverything());
}

} // namespace
} // namespace vx::game
