// A record replayed headless on a virtual clock, the way qltool replay does it.
#include "accounts/headlessreplay.h"
#include "engine/recordfile.h"

#include <cstddef>
#include <cstdint>

using namespace quindle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (auto record = decodeRecord(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size))))
        (void)replayHeadless(std::move(*record));
    return 0;
}
