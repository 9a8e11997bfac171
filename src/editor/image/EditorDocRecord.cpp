// The document record: a flag, seven texts each on a line of their own, a byte block.
#include "editor/image/EditorDocRecord.h"

#include "editor/image/ProjFileImage.h"

namespace {

// A counter as "0000 ": at least four digits, then one blank.
QString counterText(const char* label, int value)
{
    // Widening to qint64 before std::abs keeps INT_MIN from overflowing; for example, TypeCnt -7
    // gives CR LF, then TypeCnt:-0007 and a blank, and 12345 gives 12345 and a blank.
    const QString digits = QString::number(std::abs(qint64(value))).rightJustified(4, '0');
    return QStringLiteral("\r\n") + label + (value < 0 ? "-" : "") + digits + ' ';
}

} // namespace

int EditorDocRecord::field(ProjFileImage& image, bool Framed)
{
    // One routine both writes and reads, as image.Writing says; any nonzero field result, ORed
    // into failed, makes the whole call return -1.
    int failed = 0;
    auto check = [&](int result) { failed |= result; };
    int value = EditorDocRecord::kRecordType;
    // The record type and length frame the record only on a framed write.
    if (Framed && image.Writing)
        check(image.ProjFileField(value, ProjFileImage::REC_TYPE));
    int flag = Flag;
    check(image.ProjFileField(flag, ProjFileImage::BYT));
    QString texts[] = {QStringLiteral("\r\n") + UserName,
                       QStringLiteral("\r\n") + DesktopPath,
                       QStringLiteral("\r\nCreated:") + Created,
                       counterText("TypeCnt:", TypeCnt),
                       counterText("PasteCnt:", PasteCnt),
                       counterText("PasteCharCnt:", PasteCharCnt),
                       counterText("DeleteCnt:", DeleteCnt)};
    for (QString& text : texts)
        check(image.ProjFileFieldStr(text));
    int blockCnt = BlockCnt;
    check(image.ProjFileField(blockCnt, ProjFileImage::LNG));
    // The members are read into copies, so a failed read leaves Flag, BlockCnt and Block
    // untouched; a count of 0 or less reads no array and keeps the old Block.
    std::vector<std::uint8_t> block = Block;
    if (blockCnt > 0)
        check(image.ProjFileFieldArray(block));
    if (Framed && image.Writing)
        check(image.ProjFileField(value, ProjFileImage::REC_LEN));
    if (failed != 0)
        return -1;
    if (!image.Writing) {
        Flag = std::uint8_t(flag);
        BlockCnt = blockCnt;
        Block = blockCnt > 0 ? block : Block;
    }
    return 0;
}
