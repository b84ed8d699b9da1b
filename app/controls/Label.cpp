#include "controls/Label.h"

#include "controls/CaptionWrapping.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace sirius {

Label::Label(const QString& caption, QWidget* parent, Sizing sizing)
    : QLabel(caption, parent), sizing_(sizing) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(sizing != Sizing::OneLine);
}

void Label::place(const QRect& designed) {
    designedCorner_ = designed.topLeft();
    designedSize_ = designed.size();
    setGeometry(QRect(designed.topLeft(), fittedSize()));
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (designedSize_.isValid())
        resize(fittedSize());
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && designedSize_.isValid())
        resize(fittedSize());
}

QSize Label::fittedSize() const {
    const QFontMetrics metrics = fontMetrics();
    if (sizing_ == Sizing::OneLine)
        return metrics.size(0, text());
    // A word or a remark in parentheses wider than the designed width widens
    // the label rather than being cut (or broken, for the remark).
    const int width = std::max(designedSize_.width(), narrowestWrapWidth(metrics, text()));
    const QSize lines(width, wrappedSize(metrics, text(), width).height());
    if (sizing_ == Sizing::WrapToWidth)
        return lines;
    return designedSize_.expandedTo(lines);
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
                          wrappingCopy(text()), foregroundRole());
}

} // namespace sirius
