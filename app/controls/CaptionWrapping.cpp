#include "CaptionWrapping.h"

namespace sirius {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

} // namespace

QString WrappingCopy(const QString& caption) {
    QString copy;
    copy.reserve(caption.size() + 4);
    int depth = 0; // how many parentheses are open
    for (const QChar c : caption) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        }
        if (depth > 0 && c == u' ') {
            copy += kNoBreakSpace;
            continue;
        }
        copy += c;
        if (depth > 0 && c == u'-')
            copy += kWordJoiner;
    }
    return copy;
}

} // namespace sirius
