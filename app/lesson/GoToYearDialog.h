#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace sirius {

// "Gehe zu Jahr": asks for a year, written with a decimal comma or point.
// OK takes the year only when it is one the read-out can show; otherwise the
// dialog says why in a line of its own and stays open, and nothing changes.
class GoToYearDialog : public QDialog {
    Q_OBJECT

public:
    // `shownYear` is the read-out's text, offered selected so that typing
    // replaces it.
    GoToYearDialog(const QString& shownYear, QWidget* parent);

    // The year taken by OK.
    long double chosenYear() const { return year_; }

    QLineEdit* yearEdit() const { return yearEdit_; }
    // The reason a year was not taken; empty while there is none.
    QString reason() const;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Why `text` is no year to go to, in the language in use; empty if it is one.
    static QString reasonToRefuse(const QString& text);
    void retranslate();
    void showReason(const QString& reason);

    QLabel* prompt_ = nullptr;
    QLineEdit* yearEdit_ = nullptr;
    QLabel* reasonLabel_ = nullptr;
    QString refusedText_; // the text the reason on show is about
    long double year_ = 0;
};

} // namespace sirius
