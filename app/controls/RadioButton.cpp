#include "controls/RadioButton.h"

#include "controls/CaptionWrapping.h"

#include <QButtonGroup>
#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace sirius {

namespace {

constexpr char kGroupName[] = "radioButtonGroup";

// The radio buttons of one parent form one exclusive group. Qt's own
// auto-exclusivity would also take in the buttons of nested panels, so each
// parent gets an explicit group of its direct radio-button children.
QButtonGroup* groupOf(QWidget* parent) {
    auto* group = parent->findChild<QButtonGroup*>(QString::fromLatin1(kGroupName),
                                                   Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QButtonGroup(parent);
        group->setObjectName(QString::fromLatin1(kGroupName));
        group->setExclusive(true);
    }
    return group;
}

} // namespace

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    groupOf(parent)->addButton(this);
    // toggled(true) comes when the button becomes checked, whether by a click,
    // a key or setChecked; a click on a checked button emits only clicked().
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && handler_)
            handler_();
    });
}

void RadioButton::setCaption(const QString& caption) {
    setText(caption);
    fitCaption();
}

void RadioButton::setWordWrap(bool on) {
    wordWrap_ = on;
    fitCaption();
    update();
}

void RadioButton::place(const QRect& designed) {
    designedCorner_ = designed.topLeft();
    designedSize_ = designed.size();
    setGeometry(designed);
    fitCaption();
}

void RadioButton::changeEvent(QEvent* event) {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCaption();
}

void RadioButton::fitCaption() {
    if (!designedSize_.isValid())
        return;
    if (wordWrap_) {
        resize(wrappedFit());
        return;
    }
    // The style's own measure of the room for indicator and caption; the
    // height it asks for is the indicator's, which the designed height holds.
    const QSize caption = fontMetrics().size(0, text());
    resize(std::max(designedSize_.width(), sizeHint().width()),
           std::max(designedSize_.height(), caption.height()));
}

QSize RadioButton::wrappedFit() const {
    const QFontMetrics metrics = fontMetrics();
    auto fits = [&](const QSize& size) {
        const QRect room = captionRoom(size);
        const QSize lines = wrappedSize(metrics, text(), room.width());
        return lines.width() <= room.width() && lines.height() <= room.height();
    };
    const int widest =
        std::max(designedSize_.width(), parentWidget() ? parentWidget()->width() - x() : 0);
    for (int width = designedSize_.width(); width <= widest; ++width) {
        const QSize size(width, designedSize_.height());
        if (fits(size))
            return size;
    }
    // Even the widest button needs more lines than its height holds.
    const QSize widestSize(widest, designedSize_.height());
    const QRect room = captionRoom(widestSize);
    const int linesHeight = wrappedSize(metrics, text(), room.width()).height();
    return {widest,
            std::max(designedSize_.height(), widestSize.height() - room.height() + linesHeight)};
}

QRect RadioButton::captionRoom(const QSize& size) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(), size);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void RadioButton::paintEvent(QPaintEvent* event) {
    if (!wordWrap_) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The style draws the indicator; the caption is laid out here, wrapped as
    // the window's captions wrap and centred vertically beside it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    option.text = caption;
    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     wrappingCopy(caption));
}

void RadioButton::setClickHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

} // namespace sirius
