/*
 * Asks for the file, the years and the picture size of a video and turns the answers into a
 * VideoRequest. The constructor takes the scene, labels, year offset and pixel ratio from the
 * frame on show. From then on signals do the work: the year boxes push each other to stay in
 * order, and a change of year proposes a new file name until the user has typed or picked one.
 */
#include "video/VideoExportDialog.h"

#include "CalendarYear.h"
#include "PlaybackState.h"
#include "SceneFrames.h"
#include "TimePosition.h"
#include "ViewMapping.h"
#include "export/FileSaver.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace sirius {

namespace {

constexpr double kYearStep = 0.1; // one row [years]

QSize deviceSizeAt(FrameMode mode, double ratio) {
    return pictureDeviceSize(viewSize(mode), ratio);
}

QString sizeText(QSize size) {
    return VideoExportDialog::tr("%1 × %2 Pixel").arg(size.width()).arg(size.height());
}

} // namespace

VideoExportDialog::VideoExportDialog(QWidget& parent, const EphemerisTable& table,
                                     FileSaver& fileSaver, const FrameOnShow& frame)
    : QDialog(&parent), table_(table), fileSaver_(fileSaver), scene_(frame.scene),
      labels_(frame.labels), yearOffset_(frame.yearOffset),
      viewRatio_(frame.picture->devicePixelRatio()) {
    setWindowTitle(tr("Video exportieren"));
    // Qt deletes the dialog once it closes, so it must be created with new, and request() has to
    // be called before that.
    setAttribute(Qt::WA_DeleteOnClose);

    fileEdit = new QLineEdit(this);
    // Measured in the dialog's font, so the field grows with the text size.
    fileEdit->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    browseButton = new QPushButton(tr("D&urchsuchen …"), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    // The years of the time window on show, one row apart.
    const long double firstShown = calendarYear(table[kFirstShownRow].t, yearOffset_);
    const long double lastShown = calendarYear(table[kLastShownRow].t, yearOffset_);
    const auto makeYearBox = [this, firstShown, lastShown](long double value) {
        auto* box = new QDoubleSpinBox(this);
        box->setDecimals(1);
        box->setSingleStep(kYearStep);
        // Rounds the limits to the one decimal the box shows: 1894.04 becomes 18940 tenths, then
        // 1894.0. The range must be set before the value, because the default range ends near 100
        // and would cut a year down to that.
        box->setRange(static_cast<double>(std::nearbyint(firstShown * 10) / 10),
                      static_cast<double>(std::nearbyint(lastShown * 10) / 10));
        box->setValue(static_cast<double>(value));
        return box;
    };
    firstYearBox = makeYearBox(firstShown);
    lastYearBox = makeYearBox(lastShown);

    viewSizeButton = new QRadioButton(
        tr("wie die &Ansicht: %1").arg(sizeText(deviceSizeAt(scene_.mode, viewRatio_))), this);
    fullHeightButton = new QRadioButton(
        tr("&1080 Pixel hoch: %1")
            .arg(sizeText(deviceSizeAt(scene_.mode, ratioForHeight(scene_.mode, kFullHeight)))),
        this);
    // Radio buttons with the same parent exclude each other, so checking one here is enough to
    // have exactly one choice.
    viewSizeButton->setChecked(true);
    auto* sizes = new QVBoxLayout;
    sizes->addWidget(viewSizeButton);
    sizes->addWidget(fullHeightButton);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Exportieren"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Datei:"), fileRow);
    form->addRow(tr("&Erstes Jahr:"), firstYearBox);
    form->addRow(tr("&Letztes Jahr:"), lastYearBox);
    form->addRow(tr("Größe:"), sizes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    proposeFileName();
    // textEdited fires for typing but not for setText(), so a proposed name does not count as
    // typed.
    connect(
        fileEdit, &QLineEdit::textEdited, this, [this] { fileNameTyped_ = true; });
    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
    // The last year is never before the first.
    connect(firstYearBox, &QDoubleSpinBox::valueChanged, this, [this](double year) {
        // With 1900 and 1950, setting the first year to 1960 moves the last to 1960 too. That
        // fires the other box's handler, which finds the order right and stops there.
        if (lastYearBox->value() < year)
            lastYearBox->setValue(year);
        proposeFileName();
    });
    connect(
        lastYearBox, &QDoubleSpinBox::valueChanged, this,
        [this](double year) {
            if (firstYearBox->value() > year)
                firstYearBox->setValue(year);
            proposeFileName();
        });
    // Unlike textEdited, textChanged also fires for setText(), so proposed and picked names update
    // the button as well. A name of blanks alone disables it.
    connect(fileEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int VideoExportDialog::rowOf(const QDoubleSpinBox& box) const {
    return rowOfYearIn(timeWindowOf(yearOffset_), box.value(), table_);
}

VideoRequest VideoExportDialog::request() const {
    // The same ratios gave the sizes in the two button texts, so the size announced is the size
    // requested.
    const double ratio =
        fullHeightButton->isChecked() ? ratioForHeight(scene_.mode, kFullHeight) : viewRatio_;
    return {.fileName = fileEdit->text().trimmed(),
            .scene = scene_,
            .rows = {rowOf(*firstYearBox), rowOf(*lastYearBox), yearOffset_},
            .devicePixelRatio = ratio,
            .labels = labels_};
}

void VideoExportDialog::proposeFileName() {
    // Without this, a change of year would replace the user's own name.
    if (fileNameTyped_)
        return;
    fileEdit->setText(QDir::toNativeSeparators(fileSaver_.pathInLastFolder(
        SkyViewMenu::videoFileName(scene_.mode, firstYearBox->value(), lastYearBox->value()))));
}

void VideoExportDialog::browse() {
    const QString path = fileSaver_.askForFile(*this, tr("Video exportieren"),
                                               QDir::fromNativeSeparators(fileEdit->text()),
                                               {tr("MP4-Videos (*.mp4)")});
    // No file chosen: the name in the field stays, and so do further proposals if none was typed.
    if (path.isEmpty())
        return;
    fileEdit->setText(QDir::toNativeSeparators(path));
    // Set by hand because setText() does not emit textEdited; otherwise the next change of year
    // would overwrite the picked path.
    fileNameTyped_ = true;
}

} // namespace sirius
