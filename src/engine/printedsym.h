#pragma once
#include <QtGlobal>

namespace quindle {

// One keystroke; also the 8-byte entry of record files.
// interval: ms since the previous keystroke, even = correct, odd = mistype.
// symbol: the typed byte in the layout's code page, 0 = a line end.
struct Printed_sym {
    qint32 interval = 0;
    quint8 symbol = 0;

    static constexpr int kSize = 8;
    bool isMistype() const { return (interval & 1) != 0; }
    bool operator==(const Printed_sym &) const = default;
};

} // namespace quindle
