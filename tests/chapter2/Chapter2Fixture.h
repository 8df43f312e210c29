#pragma once
// Chapter 2's objects on small test maps (tests/fixtures/chapter2): chapter
// 1's fixture over this chapter's art, with test levels on this chapter's
// level base.
#include "chapter1/Chapter1Fixture.h"
#include "chapter2/Levels/Level.h"

namespace ch2test {

inline std::string fixtures() { return std::string(PELLIX_TEST_FIXTURES) + "/chapter2"; }

using TestLevel = ch1test::TestLevelOf<chapter2::Level>;

class Chapter2Test : public ch1test::Chapter1Test {
protected:
    px::ArtLibrary chapterArt{fixtures()};
    px::ArtLibrary& levelArt() override { return chapterArt; }
};

// The test map as the every-level test takes it: a checkpoint at x 700 and
// the crate `box1` on the ground.
inline void buildTestMap(TestLevel& level) {
    level.CreateCheckPoint({700, -20});
    level.CreateArtBody("box1", px::BodyType::Dynamic, {0.2, 0.7, 0});
}

} // namespace ch2test
