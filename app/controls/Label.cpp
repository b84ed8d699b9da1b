#include "Label.h"

#include "CaptionWrapping.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace sirius {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::paintEvent(QPaintEvent* event) {
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel paints plain text, but the wrapping copy of it.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int flags = alignment() | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(),
                          WrappingCopy(text()), foregroundRole());
}

} // namespace sirius
