#include "lesson/GoToYearDialog.h"

#include "ReadoutFormat.h"
#include "TimePosition.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sirius {

namespace {

// The year the dialog gives as an example: Clark's first sight of Sirius B.
constexpr long double kExampleYear = 1862.1L;

} // namespace

GoToYearDialog::GoToYearDialog(const QString& shownYear, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("goToYearDialog"));
    auto* layout = new QVBoxLayout(this);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("prompt"));
    yearEdit_ = new QLineEdit(shownYear, this);
    yearEdit_->setObjectName(QStringLiteral("yearEdit"));
    yearEdit_->selectAll();
    // A screen reader names the field by its label, and the label's letter
    // takes the focus there.
    prompt_->setBuddy(yearEdit_);
    reasonLabel_ = new QLabel(this);
    reasonLabel_->setObjectName(QStringLiteral("reason"));
    reasonLabel_->setWordWrap(true);
    reasonLabel_->hide();
    // Qt's own buttons, in the language of Qt's installed translation, which
    // they follow when it changes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToYearDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToYearDialog::reject);
    layout->addWidget(prompt_);
    layout->addWidget(yearEdit_);
    layout->addWidget(reasonLabel_);
    layout->addWidget(buttons);
    // A reason given for the last text goes once the text changes.
    connect(yearEdit_, &QLineEdit::textEdited, this, [this] { showReason({}); });
    retranslate();
}

QString GoToYearDialog::reason() const {
    return reasonLabel_->isHidden() ? QString() : reasonLabel_->text();
}

QString GoToYearDialog::reasonToRefuse(const QString& text) {
    if (text.isEmpty())
        return tr("Bitte eine Jahreszahl eingeben, zum Beispiel %1.").arg(formatYear(kExampleYear));
    const std::optional<long double> year = readYear(text);
    if (!year)
        return tr("„%1“ ist keine Jahreszahl. Beispiel: %2").arg(text, formatYear(kExampleYear));
    if (!yearWithinTable(*year))
        return tr("%1 liegt außerhalb der Tabelle: Jahre von %2 bis %3.")
            .arg(text, formatYear(kFirstYearShown), formatYear(kLastYearShown));
    return {};
}

void GoToYearDialog::accept() {
    refusedText_ = yearEdit_->text().trimmed();
    const QString refusal = reasonToRefuse(refusedText_);
    if (!refusal.isEmpty()) {
        showReason(refusal);
        return;
    }
    year_ = *readYear(refusedText_);
    QDialog::accept();
}

void GoToYearDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void GoToYearDialog::retranslate() {
    setWindowTitle(tr("Gehe zu Jahr"));
    prompt_->setText(
        tr("&Jahr von %1 bis %2:").arg(formatYear(kFirstYearShown), formatYear(kLastYearShown)));
    // A reason on show is given again in the new language; the focus stays.
    if (!reason().isEmpty()) {
        const QString refusal = reasonToRefuse(refusedText_);
        reasonLabel_->setText(refusal);
        yearEdit_->setAccessibleDescription(refusal);
    }
}

void GoToYearDialog::showReason(const QString& reason) {
    reasonLabel_->setText(reason);
    reasonLabel_->setVisible(!reason.isEmpty());
    // Read with the field when the focus comes back to it.
    yearEdit_->setAccessibleDescription(reason);
    if (!reason.isEmpty()) {
        yearEdit_->setFocus();
        yearEdit_->selectAll();
    }
}

} // namespace sirius
