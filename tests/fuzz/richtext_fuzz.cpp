// Instruction documents are data from disk: any bytes must give a document.
#include "lang/richtext.h"

#include <cstddef>
#include <cstdint>

using namespace quindle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)parseRichText(bytes).plainText();
    return 0;
}
