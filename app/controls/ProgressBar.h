#pragma once

#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QRect>
#include <QString>
#include <QStyle>
#include <optional>
#include <vector>

namespace sirius {

// A continuous progress bar that can show a new position at once, from
// inside a long computation, without handling any input.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);

    // Stores the position and repaints the bar at once if that changes any of
    // its pixels; most positions of a long range change none. Only the span
    // around the end of the fill is painted, where that is all that changes.
    void showPosition(int position);

    // QProgressBar's text, made anew only when it can change.
    QString text() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initStyleOption(QStyleOptionProgressBar* option) const override;

private:
    // What the bar's picture depends on: the length of the filled part as the
    // style lays it out, and whether anything (or everything) is filled.
    struct Look {
        int filledPixels;
        bool started;
        bool complete;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look(int position) const;
    // Where the bar is filled, as the style lays it out. Asking the style
    // costs more than the rest of a position together: the answer is kept
    // until the size or the style changes.
    QRect contents() const;

    mutable std::optional<QRect> contents_;
    std::optional<int> paintedValue_; // the value of the last painting

    // The groove as the style draws it at the current size, state and scale
    // of the painting, and which of its device columns it covers wholly, top
    // to bottom: there it does not matter what lies behind the bar.
    struct Groove {
        QImage picture;
        std::vector<bool> coveredColumns;
        QStyle::State state;
        QPalette palette;
        Qt::LayoutDirection direction;
    };
    // Paints `area` as the style would, taking the groove from its picture;
    // false, with nothing painted, where that could show otherwise.
    bool paintOverKeptGroove(const QRect& area);
    const Groove& groove(const QStyleOptionProgressBar& option, qreal scale);
    std::optional<Groove> groove_;
    bool storingPosition_ = false; // see showPosition

    // What the text of a format without the value or the steps depends on.
    struct TextSource {
        int percent;
        int minimum;
        int maximum;
        QString format;
        QLocale locale;
        friend bool operator==(const TextSource&, const TextSource&) = default;
    };
    mutable std::optional<TextSource> textSource_;
    mutable QString text_;
};

} // namespace sirius
