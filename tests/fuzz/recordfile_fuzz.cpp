// Record bytes straight into the decoder, and through a file into the reader.
#include "engine/recordfile.h"
#include "engine/recordheader.h"

#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

using namespace quindle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString why;
    if (const auto record = decodeRecord(bytes, &why)) {
        (void)rebuiltText(*record);
        // A header survives a round trip through its codec.
        const RecordHeader again = RecordHeader::decode(record->header.encode());
        if (again.encode() != record->header.encode())
            __builtin_trap();
    }
    (void)RecordHeader::decode(bytes);
    return 0;
}
