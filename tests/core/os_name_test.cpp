/*
 * Checks how the name of the operating system is made from a Windows version number, from a binary
 * version record, and from Linux release texts. versionRecord builds the records that the decoding
 * test feeds in, so its offsets must agree with the decoder's. The tests share no state and
 * compare whole texts, spaces included.
 */
#include "core/os_name.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Size, major, minor and build are 32-bit little-endian numbers at offsets 0, 4, 8 and 12; bytes
// 16 to 19 stay zero and the service pack starts at 20. Size 276 selects 16-bit characters, any
// other size one byte for each. The text must fit behind offset 20, which is 128 characters for
// both 276 and 148.
QByteArray versionRecord(int size, quint32 major, quint32 minor, quint32 build, const QString& servicePack) {
    QByteArray record(size, '\0');
    auto put = [&record](int offset, quint32 value) { qToLittleEndian<quint32>(value, record.data() + offset); };
    put(0, static_cast<quint32>(size));
    put(4, major);
    put(8, minor);
    put(12, build);
    if (size == 276) {
        for (qsizetype i = 0; i < servicePack.size(); ++i) {
            qToLittleEndian<quint16>(servicePack[i].unicode(), record.data() + 20 + 2 * i);
        }
    } else {
        const QByteArray narrow = servicePack.toLatin1();
        std::copy(narrow.begin(), narrow.end(), record.begin() + 20);
    }
    return record;
}

}  // namespace

TEST(OsName, WindowsNameTable) {
    // A pair without a name of its own gives plain "Windows", be it an unlisted minor such as 4.3
    // or a major such as 10.
    const struct {
        quint32 major, minor;
        const char* name;
    } cases[] = {
        {3, 0, "Windows NT 3.51"}, {3, 51, "Windows NT 3.51"}, {4, 0, "Windows 95/NT 4.0"},
        {4, 10, "Windows 98"},     {4, 90, "Windows Me"},      {4, 3, "Windows"},
        {5, 0, "Windows 2000"},    {5, 1, "Windows XP"},       {5, 2, "Windows Server 2003"},
        {6, 0, "Windows Vista"},   {6, 1, "Windows 7"},        {6, 2, "Windows 8?"},
        {6, 3, "Windows 9?"},      {6, 4, "Windows 10?"},      {6, 5, "Windows 11?"},
        {6, 6, "Windows 12?"},     {6, 7, "Windows"},          {10, 0, "Windows"},
        {0, 0, "Windows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(windowsVersionName(c.major, c.minor), QString::fromLatin1(c.name));
    }
}

TEST(OsName, DecodesWideAndNarrowRecords) {
    // The blanks around the service pack are trimmed; the one space before it in the result is the
    // separator.
    EXPECT_EQ(decodeVersionRecord(versionRecord(276, 6, 1, 7601, QStringLiteral("  Service Pack 1 "))),
              QStringLiteral("Windows 7 Build 7601 Service Pack 1"));
    // The separator stays when there is no service pack, so the expected text ends in a space.
    EXPECT_EQ(decodeVersionRecord(versionRecord(276, 6, 2, 9200, QString())), QStringLiteral("Windows 8? Build 9200 "));
    EXPECT_EQ(decodeVersionRecord(versionRecord(148, 5, 1, 2600, QStringLiteral("Service Pack 3"))),
              QStringLiteral("Windows XP Build 2600 Service Pack 3"));
    EXPECT_EQ(decodeVersionRecord(versionRecord(148, 4, 3, 950, QString())), QStringLiteral("Windows Build 950 "));
    EXPECT_EQ(decodeVersionRecord(versionRecord(276, 10, 0, 19045, QString())),
              QStringLiteral("Windows Build 19045 "));
    // A failed call leaves zeros beyond the size field.
    EXPECT_EQ(decodeVersionRecord(versionRecord(276, 0, 0, 0, QString())), QStringLiteral("Windows Build 0 "));
}

TEST(OsName, LinuxStandIn) {
    // PRETTY_NAME wins over NAME and loses its quotes, and the kernel release loses its line end.
    EXPECT_EQ(linuxOsName(QStringLiteral("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
                          QStringLiteral("6.1.0-18-amd64\n")),
              QStringLiteral("Debian GNU/Linux 12 (bookworm) Build 0 6.1.0-18-amd64"));
    // Without a release text the name falls back to "Linux".
    EXPECT_EQ(linuxOsName(QString(), QStringLiteral("6.1")), QStringLiteral("Linux Build 0 6.1"));
}
