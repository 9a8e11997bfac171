// Port numbers and device files: the fixed bands, the others in name order, and the entries that
// add or replace numbers.
#include "run/serial/PortResolver.h"

#include <gtest/gtest.h>

// Each band holds 16 numbers counted from the device index: ttyACM from 1, ttyUSB from 17, rfcomm
// from 33, ttyS from 49, so /dev/ttyUSB3 is 17 + 3 = 20.
TEST(PortResolver, BandsGiveFixedNumbersBothWays)
{
    const PortResolver resolver;
    const struct {
        int number;
        const char* path;
    } cases[] = {{1, "/dev/ttyACM0"},   {16, "/dev/ttyACM15"}, {17, "/dev/ttyUSB0"},
                 {20, "/dev/ttyUSB3"},  {33, "/dev/rfcomm0"},  {48, "/dev/rfcomm15"},
                 {49, "/dev/ttyS0"},    {64, "/dev/ttyS15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resolver.pathOf(c.number), QString::fromLatin1(c.path));
        EXPECT_EQ(resolver.numberOf(QString::fromLatin1(c.path)), c.number);
    }
    EXPECT_EQ(resolver.pathOf(0), QString());
    EXPECT_EQ(resolver.pathOf(-3), QString());
    // Zero means no number: an index with a leading zero or no index at all matches no band.
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyS01")), 0) << "not a kernel name";
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyACM")), 0);
}

TEST(PortResolver, OtherDevicesAreNumberedFrom65InNameOrder)
{
    // Present devices outside a band, such as ttyACM16 past index 15, are sorted by name, so
    // ttyACM16, ttyAMA0 and ttyS16 take 65, 66 and 67.
    const PortResolver resolver([] {
        return std::vector<QString>{QStringLiteral("/dev/ttyS16"), QStringLiteral("/dev/ttyACM0"),
                                    QStringLiteral("/dev/ttyAMA0"), QStringLiteral("/dev/ttyACM16")};
    });
    EXPECT_EQ(resolver.pathOf(65), QStringLiteral("/dev/ttyACM16"));
    EXPECT_EQ(resolver.pathOf(66), QStringLiteral("/dev/ttyAMA0"));
    EXPECT_EQ(resolver.pathOf(67), QStringLiteral("/dev/ttyS16"));
    EXPECT_EQ(resolver.pathOf(68), QString());
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyAMA0")), 66);
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyACM0")), 1) << "bands stay bands";
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyGS0")), 0) << "not present";
}

TEST(PortResolver, EntriesAddAndReplaceNumbers)
{
    // Only 5 and 70 survive: a non-numeric or zero number, an empty number or path, and a piece
    // without an equals sign are dropped.
    const std::map<int, QString> entries = PortResolver::parseEntries(
        QStringLiteral("5=/tmp/a/ttyQV, 70=/tmp/b,x=/tmp/c,0=/tmp/d,=/tmp/e,6=,7"));
    ASSERT_EQ(entries.size(), 2u);
    PortResolver resolver;
    resolver.setEntries(entries);
    EXPECT_EQ(resolver.pathOf(5), QStringLiteral("/tmp/a/ttyQV"));
    EXPECT_EQ(resolver.pathOf(70), QStringLiteral("/tmp/b"));
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/tmp/a/ttyQV")), 5);
    // Entry 5 takes band number 5, which is ttyACM4 as 1 + 4, so that device loses its number.
    EXPECT_EQ(resolver.numberOf(QStringLiteral("/dev/ttyACM4")), 0)
        << "its number opens the entry's file now";
    // An entry displaces only its own number; 6 still opens ttyACM5.
    EXPECT_EQ(resolver.pathOf(6), QStringLiteral("/dev/ttyACM5"));
}
