// Interned names: what instance names, frame labels and timeline slots are.
#include <gtest/gtest.h>

#include <string>

#include "engine/display/Name.h"

using px::Name;

TEST(Names, TheSameTextIsTheSameNameAndALookUpAddsNothing) {
    const Name a("helmet");
    // Joined at run time, so the equality can't come from two identical literals sharing one
    // address.
    const Name b(std::string("hel") + "met");
    EXPECT_EQ(a, b);
    EXPECT_EQ(&a.str(), &b.str());  // one stored text
    EXPECT_EQ(a.str(), "helmet");
    EXPECT_FALSE(a == Name("helmets"));

    EXPECT_TRUE(Name().empty());
    EXPECT_EQ(Name(""), Name());
    EXPECT_EQ(Name(static_cast<const char*>(nullptr)), Name());
    EXPECT_EQ(Name().str(), "");
    EXPECT_EQ(Name::find(""), Name());

    EXPECT_EQ(Name::find("helmet"), a);
    EXPECT_FALSE(Name::find("a text nothing has used yet"));
    // Asked twice: if the first look-up had stored the text, this one would find it and return a
    // name that is not empty.
    EXPECT_FALSE(Name::find("a text nothing has used yet"));
}
