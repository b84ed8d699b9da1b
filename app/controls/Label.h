#pragma once

#include <QLabel>

namespace sirius {

// A caption painted on its parent's surface, left and top aligned, without
// margins, letting clicks through to what lies beneath. When it wraps, it
// wraps the way all the window's captions do (CaptionWrapping.h).
//
// A label takes its size from its caption, as the window's layout has it, so
// that a font wider than the designed one never cuts a caption off. It keeps
// the top left corner it is placed at and sizes itself when it is placed and
// whenever its font changes. Labels paint no background: one sized to its
// text looks exactly like one in a larger box.
class Label : public QLabel {
public:
    // How the label takes its size from its caption. A wrapping label grows
    // wider than designed only where a word or a remark in parentheses is
    // wider; a fixed one grows only where its caption would be cut off.
    enum class Sizing {
        OneLine,       // one line, exactly as large as its text
        WrapToWidth,   // wraps within its designed width, as high as its lines
        FixedWrapping, // wraps within its designed size, and keeps that size
    };

    Label(const QString& caption, QWidget* parent, Sizing sizing = Sizing::OneLine);

    // Shows `caption` and takes its size, as it does when it is placed.
    void setCaption(const QString& caption);

    // Puts the label at `designed`'s top left corner and sizes it.
    void place(const QRect& designed);
    // The place it was last given; its size is that of its caption.
    QRect designedPlace() const { return {designedCorner_, designedSize_}; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize fittedSize() const;

    Sizing sizing_;
    QPoint designedCorner_;
    QSize designedSize_; // invalid until placed
};

} // namespace sirius
