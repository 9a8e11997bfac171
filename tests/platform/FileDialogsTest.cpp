// The program's dialog filters as Qt shows them.
#include "platform/FileDialogs.h"

#include <gtest/gtest.h>

TEST(FileDialogs, FiltersForQt)
{
    EXPECT_EQ(qtNameFilter({"Python File (*.py)", "*.py"}), "Python File (*.py)");
    EXPECT_EQ(qtNameFilter({"All Files (*.*)", "*.*"}), "All Files (*)");
    EXPECT_EQ(qtNameFilter({"Code", "*.py;*.txt"}), "Code (*.py *.txt)");
    EXPECT_EQ(qtNameFilter({"Anything", ""}), "Anything (*)");
}
