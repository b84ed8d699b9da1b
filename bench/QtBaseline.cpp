// The toolkit alone: an application object and one shown window of the
// program's size, closed after two seconds. Its peak memory is what Qt itself
// takes on this machine, to set the program's own share apart.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt baseline"));
    window.resize(1280, 1024);
    window.show();
    QTimer::singleShot(2000, &window, &QWidget::close);
    return QApplication::exec();
}
