#include "lesson/GoToYearDialog.h"

#include "ReadoutFormat.h"
#include "TimePosition.h"

#include <QDialogButtonBox>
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
    setWindowTitle(tr("Gehe zu Jahr"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(
        tr("Jahr von %1 bis %2:").arg(formatYear(kFirstYearShown), formatYear(kLastYearShown)),
        this);
    yearEdit_ = new QLineEdit(shownYear, this);
    yearEdit_->setObjectName(QStringLiteral("yearEdit"));
    yearEdit_->selectAll();
    prompt->setBuddy(yearEdit_);
    reasonLabel_ = new QLabel(this);
    reasonLabel_->setObjectName(QStringLiteral("reason"));
    reasonLabel_->setWordWrap(true);
    reasonLabel_->hide();
    // Qt's own buttons, in the language of Qt's installed translation.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToYearDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToYearDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(yearEdit_);
    layout->addWidget(reasonLabel_);
    layout->addWidget(buttons);
    // A reason given for the last text goes once the text changes.
    connect(yearEdit_, &QLineEdit::textEdited, this, [this] { showReason({}); });
}

QString GoToYearDialog::reason() const {
    return reasonLabel_->isHidden() ? QString() : reasonLabel_->text();
}

void GoToYearDialog::accept() {
    const QString text = yearEdit_->text().trimmed();
    if (text.isEmpty()) {
        showReason(
            tr("Bitte eine Jahreszahl eingeben, zum Beispiel %1.").arg(formatYear(kExampleYear)));
        return;
    }
    const std::optional<long double> year = readYear(text);
    if (!year) {
        showReason(
            tr("„%1“ ist keine Jahreszahl. Beispiel: %2").arg(text, formatYear(kExampleYear)));
        return;
    }
    if (!yearWithinTable(*year)) {
        showReason(tr("%1 liegt außerhalb der Tabelle: Jahre von %2 bis %3.")
                       .arg(text, formatYear(kFirstYearShown), formatYear(kLastYearShown)));
        return;
    }
    year_ = *year;
    QDialog::accept();
}

void GoToYearDialog::showReason(const QString& reason) {
    reasonLabel_->setText(reason);
    reasonLabel_->setVisible(!reason.isEmpty());
    if (!reason.isEmpty()) {
        yearEdit_->setFocus();
        yearEdit_->selectAll();
    }
}

} // namespace sirius
