#include "controls/ProgressBar.h"

#include <QStyle>
#include <QStyleOptionProgressBar>

namespace sirius {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
}

void ProgressBar::showPosition(int position) {
    const Look before = look();
    setValue(position);
    if (!(look() == before))
        repaint();
}

ProgressBar::Look ProgressBar::look() const {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const qint64 range = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    const int filled = range > 0 ? static_cast<int>(done * contents.width() / range) : 0;
    return {filled, done > 0, value() >= maximum()};
}

} // namespace sirius
