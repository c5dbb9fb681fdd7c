// The yardstick of the start-up benchmark: a plain Qt window of the main
// window's size with one control of each kind the main window shows, and
// nothing else: no translations, icon, settings or styles.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Referenční okno"));
    okno.setFixedSize(426, 337);

    auto *popisek = new QLabel(QStringLiteral("Červená"), &okno);
    popisek->setGeometry(16, 16, 120, 20);
    auto *edit = new QLineEdit(QStringLiteral("#FF8000"), &okno);
    edit->setGeometry(16, 48, 120, 24);
    auto *slider = new QSlider(Qt::Horizontal, &okno);
    slider->setRange(0, 255);
    slider->setGeometry(16, 84, 250, 24);
    auto *seznam = new QComboBox(&okno);
    seznam->addItem(QStringLiteral("clBlack"));
    seznam->setGeometry(16, 120, 200, 24);
    auto *tlacitko = new QPushButton(QStringLiteral("Konec"), &okno);
    tlacitko->setGeometry(330, 300, 80, 26);

    okno.show();
    return aplikace.exec();
}
