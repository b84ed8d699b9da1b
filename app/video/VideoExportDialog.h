#pragma once

#include "EphemerisTable.h"
#include "VideoExport.h"
#include "window/SkyViewMenu.h"

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sirius {

class FileSaver;

// "Video exportieren …": asks for the file, the first and the last year (of
// the time window on show) and the size, the view's own or 1080 pixels high.
// The scene is the one chosen when the dialog opened. Opened with open(), not
// exec(): a running animation goes on under it.
class VideoExportDialog : public QDialog {
    Q_OBJECT

public:
    VideoExportDialog(QWidget& parent, const EphemerisTable& table, FileSaver& fileSaver,
                      const FrameOnShow& frame);

    QLineEdit* fileEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QDoubleSpinBox* firstYearBox = nullptr;
    QDoubleSpinBox* lastYearBox = nullptr;
    QRadioButton* viewSizeButton = nullptr;
    QRadioButton* fullHeightButton = nullptr; // 1080 pixels high
    QDialogButtonBox* buttons = nullptr;

    // The video the dialog's fields describe.
    VideoRequest request() const;

    static constexpr int kFullHeight = 1080; // [device px]

private:
    void proposeFileName();
    void browse();
    int rowOf(const QDoubleSpinBox& box) const;

    const EphemerisTable& table_;
    FileSaver& fileSaver_;
    FrameScene scene_;
    bool labels_ = false; // "Beschriftung" was on
    double yearOffset_;
    double viewRatio_;
    bool fileNameTyped_ = false; // the user's own name is kept when the years change
};

} // namespace sirius
