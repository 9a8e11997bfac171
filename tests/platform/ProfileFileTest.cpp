// The profile-file layer: lines kept, values found and replaced, and any input survived.
#include "platform/ProfileFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ProfileFile, ValuesAreTrimmedAndNamesIgnoreCase)
{
    // The input has a line before any section, padded section and key names, an empty value, a
    // line with no name and a value holding '='. Names match trimmed and without case, values are
    // trimmed at both ends, and only the first '=' splits name from value.
    const ProfileFile file = ProfileFile::fromBytes(
        "top=1\r\n[ Sec One ]\r\n  Key A =  a b  \r\nempty=\r\n=novalue\r\nk=x=y\r\n");
    EXPECT_FALSE(file.value("", "top")) << "lines before the first section belong to none";
    EXPECT_EQ(file.value("sec one", "KEY A"), QByteArray("a b"));
    EXPECT_EQ(file.value("Sec One", "empty"), QByteArray(""));
    EXPECT_EQ(file.value("Sec One", "k"), QByteArray("x=y"));
    EXPECT_FALSE(file.value("Sec One", "missing"));
    EXPECT_FALSE(file.value("Missing", "k"));
}

TEST(ProfileFile, EveryLineEndReadsAndCrLfIsWritten)
{
    // Bare CR, bare LF and CRLF each end a line, an empty line between two ends is kept, and so is
    // a last line with no end. Written back, every line, the last included, ends in CRLF.
    const ProfileFile file = ProfileFile::fromBytes("a\rb\nc\r\n\r\nd");
    EXPECT_EQ(file.lines(), (std::vector<QByteArray>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(file.toBytes(), "a\r\nb\r\nc\r\n\r\nd\r\n");
    EXPECT_TRUE(ProfileFile::fromBytes("").lines().empty());
}

TEST(ProfileFile, SetValueReplacesInPlaceOrAddsAtTheSectionsEnd)
{
    ProfileFile file =
        ProfileFile::fromBytes("; c\r\n[A]\r\nx=1\r\n; note\r\n\r\n\r\n[B]\r\ny=2\r\n");
    // "a" and "X" find [A] and x=1 despite the case, so that line is rewritten in place with the
    // new spelling, "X=10".
    file.setValue("a", "X", "10");
    // A new key goes after the section's last nonblank line, here the "; note" comment, ahead of
    // the blank lines before [B].
    file.setValue("A", "z", "3");
    // A section not yet there is appended after one blank line.
    file.setValue("C", "w", "4");
    EXPECT_EQ(file.toBytes(),
              "; c\r\n[A]\r\nX=10\r\n; note\r\nz=3\r\n\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nw=4\r\n");
}

// Random bytes drawn mostly from the characters that matter to the syntax.
QByteArray randomProfileText(std::mt19937& random)
{
    static const char alphabet[] = "[]=;\r\n \t\"aAbB01\xFF";
    const int length = std::uniform_int_distribution<int>(0, 200)(random);
    QByteArray text;
    for (int i = 0; i < length; ++i) {
        // About one byte in eight may be any value, so bytes outside the alphabet are tried too.
        if (random() % 8 == 0)
            text.append(char(random() % 256));
        else
            text.append(alphabet[random() % (sizeof alphabet - 1)]);
    }
    return text;
}

TEST(ProfileFile, RandomAndTruncatedInputNeverBreaksItAndSetValueAlwaysTakes)
{
    // A fixed seed makes every round repeatable.
    std::mt19937 random(20261212);
    const QByteArray names[] = {"a", "A", "b", "a]", "a b"};
    for (int round = 0; round < 5000; ++round) {
        QByteArray text = randomProfileText(random);
        // Cutting at a random point, possibly to nothing, leaves lines and sections broken off
        // midway.
        text.truncate(qsizetype(random() % (text.size() + 1)));
        ProfileFile file = ProfileFile::fromBytes(text);
        const QByteArray& section = names[random() % 2];
        // Keys include "a]" and "a b", names holding a bracket or a space.
        const QByteArray& key = names[random() % 5];
        (void)file.value(section, key);

        // The [b] b value is taken before the change, so the check after the reread shows setValue
        // touched no other entry.
        const auto otherBefore = file.value("b", "b");
        file.setValue(section, key, "v 1");
        // The input is printed as hex so that a failing round can be rebuilt.
        ASSERT_EQ(file.value(section, key), QByteArray("v 1")) << text.toHex().toStdString();
        // Written and read again, the file says the same.
        const ProfileFile again = ProfileFile::fromBytes(file.toBytes());
        ASSERT_EQ(again.value(section, key), QByteArray("v 1")) << text.toHex().toStdString();
        ASSERT_EQ(again.value("b", "b"), otherBefore) << text.toHex().toStdString();
    }
}

} // namespace
