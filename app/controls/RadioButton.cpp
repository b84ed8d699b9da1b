#include "RadioButton.h"

#include "CaptionWrapping.h"

#include <QButtonGroup>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace sirius {

namespace {

// The radio buttons of one parent form one exclusive group. Qt's own
// auto-exclusivity would also take in the buttons of nested panels, so each
// parent gets an explicit group of its direct radio-button children.
QButtonGroup* GroupOf(QWidget* parent) {
    static const char* const kGroupName = "radioButtonGroup";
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
    GroupOf(parent)->addButton(this);
    // toggled(true) comes when the button becomes checked, whether by a click,
    // a key or setChecked; a click on a checked button emits only clicked().
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && handler_)
            handler_();
    });
}

void RadioButton::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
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
                     WrappingCopy(caption));
}

void RadioButton::setClickHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

} // namespace sirius
