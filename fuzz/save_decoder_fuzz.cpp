// Any bytes at all, read as a saved game: the decoder must never crash, and a file it accepts
// must write out and read back to the same bytes.
#include "core/save_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString badInteger;
    const std::optional<SaveRecord> record = DecodeSave(bytes, &badInteger);
    if (!record)
        return 0;
    const QByteArray written = EncodeSave(*record);
    const std::optional<SaveRecord> again = DecodeSave(written);
    if (!again || EncodeSave(*again) != written)
        std::abort();
    return 0;
}
