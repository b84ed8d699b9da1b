#include "controls/CaptionWrapping.h"

#include <QFontMetrics>
#include <QRect>

namespace sirius {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

// Room for any number of lines: only the height the lines take is wanted.
constexpr int kUnboundedHeight = 100000;

} // namespace

QString wrappingCopy(const QString& caption) {
    QString copy;
    copy.reserve(caption.size() + 4);
    int depth = 0; // how many parentheses are open
    for (const QChar c : caption) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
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

QSize wrappedSize(const QFontMetrics& metrics, const QString& caption, int width) {
    const QRect room(0, 0, width, kUnboundedHeight);
    return metrics
        .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, wrappingCopy(caption))
        .size();
}

int narrowestWrapWidth(const QFontMetrics& metrics, const QString& caption) {
    // With no room at all, every piece stands on a line of its own.
    return wrappedSize(metrics, caption, 1).width();
}

} // namespace sirius
