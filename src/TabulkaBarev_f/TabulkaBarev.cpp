#include "TabulkaBarev_f/TabulkaBarev.h"

#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"
#include "Vyber/Lupa.h"
#include "ui_TabulkaBarev.h"
#include "util/BezNastaveniQt.h"
#include "util/Platforma.h"
#include "util/Umisteni.h"
#include "util/Vzhled.h"
#include "util/Zpravy.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr int minimalniSirka = 400;
constexpr int minimalniVyska = 330;
constexpr int sirkyPanelu[] = {80, 90, 85};

// The folder the file dialog last opened a picture from, for this run.
QString &posledniSlozka()
{
    static QString slozka;
    return slozka;
}

// The first local file among dropped or copied URLs.
QString mistniSoubor(const QMimeData *data)
{
    if (data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return QString();
}

bool nesePixely(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasImage())
        return true;
    for (const QString &typ : TypyObrazku())
        if (data->hasFormat(typ))
            return true;
    return false;
}

// Whether Ctrl+V would paste a picture rather than text.
bool schrankaNeseObrazek()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return nesePixely(data) || !mistniSoubor(data).isEmpty();
}

} // namespace

TTabulkaBarev::TTabulkaBarev(TIniHodnoty &hodnoty, const QString &adresarProgramu, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TTabulkaBarev>()), m_hodnoty(hodnoty),
      m_adresar(adresarProgramu)
{
    ui->setupUi(this);
    Vzhled::PouzijPismoFormulare(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    QWidget *plocha = ui->ScrollBox1->viewport();
    Vzhled::NastavBarvuPozadi(plocha, Qt::white);
    plocha->setAutoFillBackground(true);
    ui->Image1->installEventFilter(this);
    // The magnifier follows the pointer over the picture, before any click.
    ui->Image1->setMouseTracking(true);
    m_lupa = new TLupa(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                                 Qt::NoDropShadowWindowHint);
    m_lupa->setObjectName(QStringLiteral("LupaObrazku"));
    m_lupa->setAttribute(Qt::WA_ShowWithoutActivating);
    connect(m_lupa, &TLupa::ZmenaRozsahu, this, [this] {
        if (m_lupa->isVisible())
            ZobrazLupu(m_bodLupy);
    });

    // Completion is done by hand: the combo box's own completer does not
    // load the picture that the typed text completes to.
    ui->ComboBox1->setCompleter(nullptr);
    ui->ComboBox1->installEventFilter(this);
    ui->ComboBox1->lineEdit()->installEventFilter(this);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { DoplnPsanyText(text); });
    connect(ui->ComboBox1, &QComboBox::activated, this, [this](int i) {
        m_vybrana = i;
        ComboBox1Select();
    });

    // The window's frame resizes it; without the grip the last panel keeps
    // room for "R: 255, G: 255, B: 255" at the minimum width.
    ui->StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        m_panely[i] = new QLabel(ui->StatusBar1);
        m_panely[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        if (i < 3)
            m_panely[i]->setFixedWidth(sirkyPanelu[i]);
        ui->StatusBar1->addWidget(m_panely[i], i < 3 ? 0 : 1);
    }
    // The last panel keeps room for its longest text in the desktop's face.
    m_panely[3]->setMinimumWidth(
        m_panely[3]->fontMetrics().horizontalAdvance(QStringLiteral("R: 255, G: 255, B: 255")));

    auto akce = [this](const QString &jmeno, const QKeySequence &zkratka) {
        auto *a = new QAction(jmeno, this);
        a->setObjectName(jmeno);
        a->setShortcut(zkratka);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Akce_Esc = akce(QStringLiteral("Akce_Esc"), QKeySequence(Qt::Key_Escape));
    Akce_Enter = akce(QStringLiteral("Akce_Enter"), QKeySequence(Qt::Key_Return));
    // The keypad's Enter is the same key to the user.
    Akce_Enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Akce_Vlozit = akce(QStringLiteral("Akce_Vlozit"), QKeySequence::Paste);
    Akce_Vlozit->setShortcuts(QKeySequence::Paste);
    connect(Akce_Vlozit, &QAction::triggered, this, [this] { Akce_VlozitExecute(); });
    connect(Akce_Esc, &QAction::triggered, this, [this] { Akce_EscExecute(); });
    connect(Akce_Enter, &QAction::triggered, this, [this] { Akce_EnterExecute(); });

    connect(ui->Tl_Ok, &QPushButton::clicked, this, [this] {
        Tl_OkClick();
        done(1);
    });
    connect(ui->Tl_Storno, &QPushButton::clicked, this, [this] { done(2); });

    QIcon slozka = QIcon::fromTheme(QStringLiteral("document-open"));
    if (slozka.isNull())
        slozka = style()->standardIcon(QStyle::SP_DirOpenIcon);
    ui->Tl_Otevrit->setIcon(slozka);
    ui->Tl_Otevrit->setShortcut(QKeySequence::Open);
    connect(ui->Tl_Otevrit, &QToolButton::clicked, this, [this] { Tl_OtevritClick(); });
    setAcceptDrops(true);

    FormCreate();
}

TTabulkaBarev::~TTabulkaBarev() = default;

QSize TTabulkaBarev::OkrajeRamu() const
{
    // Before it is first shown the window has no frame yet; the main window
    // has the same kind of frame.
    const QWidget *vzor = this;
    if (!isVisible() && parentWidget())
        vzor = parentWidget()->window();
    if (!vzor->isVisible())
        return QSize(0, 0);
    return vzor->frameGeometry().size() - vzor->size();
}

void TTabulkaBarev::FormCreate()
{
    const QSize okraje = OkrajeRamu();
    ui->StatusBar1->layout()->activate();
    setMinimumSize(QSize(minimalniSirka, minimalniVyska).expandedTo(layout()->totalMinimumSize() + okraje)
                   - okraje);
    if (m_hodnoty.PamatovatFormulare) {
        resize(QSize(qMax(m_hodnoty.TabulkaSirka, minimalniSirka),
                     qMax(m_hodnoty.TabulkaVyska, minimalniVyska))
               - okraje);
        Umisteni::ObnovPolohu(this, QPoint(m_hodnoty.TabulkaZleva, m_hodnoty.TabulkaZhora));
    } else {
        move(Platforma::VycentrujNaObrazovce(size(), this));
    }
    layout()->activate();

    NactiSeznamObrazku();
    QComboBox *seznam = ui->ComboBox1;
    if (seznam->count() == 0) {
        seznam->setEditText(tr("Není nalezen žádný obrázek"));
        Vzhled::RozsirSeznamNaText(seznam, seznam->currentText());
    } else {
        int vybrana = -1;
        if (!m_hodnoty.TabulkaVybranyObrazek.isEmpty())
            for (int i = 0; i < seznam->count() && vybrana < 0; ++i)
                if (seznam->itemText(i).compare(m_hodnoty.TabulkaVybranyObrazek, Qt::CaseInsensitive) == 0)
                    vybrana = i;
        if (vybrana < 0)
            vybrana = 0;
        seznam->setCurrentIndex(vybrana);
        m_vybrana = vybrana;
        // A picture that fails to load is reported; the window is set up all the same.
        ComboBox1Select();
    }

    ui->Panel3->setGeometry(1, 3, sirkyPanelu[0] - 4, ui->StatusBar1->height() - 4);
    ui->Panel3->raise();
    Vzhled::NastavBarvuPozadi(ui->Panel3, NaQColor(TColor(m_hodnoty.TabulkaVybranaBarva)));
    ZobrazHodnoty();
    ui->Tl_Ok->setEnabled(false);
    seznam->setFocus();
}

void TTabulkaBarev::NactiSeznamObrazku()
{
    // Ordinary files only (no folders, hidden or system files), in the order
    // the folder delivers them. No events are processed meanwhile: the
    // window is still being built, and a handler run now would meet it half
    // made. Names only are read, and the list takes them in one step, so
    // even a folder of a hundred thousand pictures is listed at once.
    QStringList nazvy;
    QDirIterator polozky(m_adresar, {QStringLiteral("*.bmp")}, QDir::Files);
    while (polozky.hasNext()) {
        polozky.next();
        nazvy << polozky.fileName();
    }
    ui->ComboBox1->addItems(nazvy);
}

void TTabulkaBarev::ComboBox1Select()
{
    const QString jmeno = ui->ComboBox1->currentText();
    QString chyba;
    const QImage obrazek = NactiBmp(m_adresar + jmeno, jmeno, &chyba);
    // After a failure no picture is shown, so no pixel can be taken from a
    // picture other than the one named.
    NastavObrazek(obrazek);
    if (obrazek.isNull())
        ZobrazChybu(chyba);
}

void TTabulkaBarev::NastavObrazek(const QImage &obrazek)
{
    m_obrazek = obrazek;
    ui->Image1->resize(obrazek.size());
    ui->Image1->update();
}

void TTabulkaBarev::DoplnPsanyText(const QString &text)
{
    QComboBox *seznam = ui->ComboBox1;
    if (m_mazani || text.isEmpty())
        return;
    int nalez = -1;
    for (int i = 0; i < seznam->count() && nalez < 0; ++i)
        if (seznam->itemText(i).startsWith(text, Qt::CaseInsensitive))
            nalez = i;
    if (nalez < 0) {
        m_vybrana = -1;
        return;
    }
    const QString jmeno = seznam->itemText(nalez);
    const bool jinaPolozka = nalez != m_vybrana;
    if (seznam->currentIndex() != nalez)
        seznam->setCurrentIndex(nalez);
    QLineEdit *edit = seznam->lineEdit();
    edit->setText(jmeno);
    edit->setSelection(int(text.size()), int(jmeno.size() - text.size()));
    if (jinaPolozka) {
        m_vybrana = nalez;
        ComboBox1Select();
    }
}

QImage TTabulkaBarev::OkoliBodu(QPoint bod, int polomer) const
{
    const QRect oblast(bod - QPoint(polomer, polomer), QSize(2 * polomer + 1, 2 * polomer + 1));
    QImage okoli(oblast.size(), QImage::Format_ARGB32);
    // Beyond the picture's edge there is nothing to pick.
    okoli.fill(Qt::transparent);
    const QRect spolecna = oblast & m_obrazek.rect();
    if (!spolecna.isEmpty()) {
        QPainter malir(&okoli);
        malir.setCompositionMode(QPainter::CompositionMode_Source);
        malir.drawImage(spolecna.topLeft() - oblast.topLeft(), m_obrazek, spolecna);
    }
    // A picture's own transparency is no absence of a pixel.
    for (int y = 0; y < okoli.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(okoli.scanLine(y));
        for (int x = 0; x < okoli.width(); ++x)
            if (spolecna.contains(oblast.topLeft() + QPoint(x, y)))
                radek[x] |= 0xFF000000u;
    }
    return okoli;
}

QColor TTabulkaBarev::BarvaBodu(int x, int y) const
{
    const int n = m_lupa->Prumer();
    if (n <= 1) {
        // The stored value of the pixel, not what the screen shows of it.
        const QRgb bod = m_obrazek.pixel(x, y);
        return QColor(qRed(bod), qGreen(bod), qBlue(bod));
    }
    return TLupa::Stred(OkoliBodu(QPoint(x, y), n / 2), n);
}

void TTabulkaBarev::ZobrazLupu(QPoint bod)
{
    if (m_obrazek.isNull() || !m_obrazek.valid(bod)) {
        m_lupa->hide();
        return;
    }
    m_bodLupy = bod;
    m_lupa->Nastav(OkoliBodu(bod, m_lupa->Polomer()));
    const QPoint globalni = ui->Image1->mapToGlobal(bod);
    QScreen *obrazovka = ui->Image1->screen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect(globalni, QSize(1, 1));
    m_lupa->move(plocha.topLeft() +
                 TLupa::Umisteni(globalni - plocha.topLeft(), plocha.size()).topLeft());
    m_lupa->show();
}

void TTabulkaBarev::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (m_obrazek.isNull() || !m_obrazek.valid(x, y))
        return;
    Vzhled::NastavBarvuPozadi(ui->Panel3, BarvaBodu(x, y));
    ZobrazHodnoty();
    ui->Tl_Ok->setEnabled(true);
    ui->Tl_Ok->setFocus();
}

TColor TTabulkaBarev::BarvaPanelu3() const
{
    return ZQColor(ui->Panel3->palette().color(QPalette::Window));
}

void TTabulkaBarev::ZobrazHodnoty()
{
    const TColor c = BarvaPanelu3();
    const int r = CervenaZ(c), g = ZelenaZ(c), b = ModraZ(c);
    m_panely[1]->setText(QStringLiteral("DEC: %1").arg(c));
    m_panely[3]->setText(QStringLiteral("R: %1, G: %2, B: %3").arg(r).arg(g).arg(b));
    m_panely[2]->setText(QStringLiteral("HEX: ") + HexText(r, g, b));
}

void TTabulkaBarev::Tl_OkClick() { m_hodnoty.TabulkaVybranaBarva = int(BarvaPanelu3()); }

void TTabulkaBarev::Akce_EnterExecute()
{
    // Accepts also before a pick (OK disabled): the colour shown is then the
    // one restored from the settings.
    Tl_OkClick();
    done(1);
}

void TTabulkaBarev::Akce_EscExecute() { close(); }

void TTabulkaBarev::reject() { done(2); }

void TTabulkaBarev::done(int vysledek)
{
    FormClose();
    QDialog::done(vysledek);
}

void TTabulkaBarev::FormClose()
{
    const QSize vnejsi = size() + OkrajeRamu();
    if (Umisteni::PolohaOkenZnama()) {
        m_hodnoty.TabulkaZleva = x();
        m_hodnoty.TabulkaZhora = y();
    }
    m_hodnoty.TabulkaSirka = vnejsi.width();
    m_hodnoty.TabulkaVyska = vnejsi.height();
    m_hodnoty.TabulkaVybranyObrazek = ui->ComboBox1->currentText();
}

bool TTabulkaBarev::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == ui->Image1) {
        switch (udalost->type()) {
        case QEvent::Paint: {
            const QRect oblast = static_cast<QPaintEvent *>(udalost)->rect();
            QPainter malir(ui->Image1);
            if (!m_obrazek.isNull())
                malir.drawImage(oblast, m_obrazek, oblast);
            return true;
        }
        case QEvent::MouseMove:
            ZobrazLupu(static_cast<QMouseEvent *>(udalost)->position().toPoint());
            return false;
        case QEvent::Leave:
        case QEvent::Hide:
            m_lupa->hide();
            return false;
        case QEvent::Wheel: {
            // The plain wheel scrolls the picture; with Shift it sets the
            // averaging area, with Ctrl the zoom.
            auto *kolecko = static_cast<QWheelEvent *>(udalost);
            if (!(kolecko->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
                return false;
            const QWheelEvent bezCtrl(
                kolecko->position(), kolecko->globalPosition(), kolecko->pixelDelta(),
                kolecko->angleDelta(), kolecko->buttons(),
                kolecko->modifiers() & ~Qt::ControlModifier, kolecko->phase(), kolecko->inverted());
            m_lupa->Kolecko(&bezCtrl);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *mys = static_cast<QMouseEvent *>(udalost);
            const QPoint bod = mys->position().toPoint();
            Image1MouseDown(mys->button(), mys->modifiers(), bod.x(), bod.y());
            return true;
        }
        default:
            break;
        }
    } else if (udalost->type() == QEvent::KeyPress) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        // The combo box pastes text; a picture on the clipboard goes to the
        // picture area instead.
        if (klavesa->matches(QKeySequence::Paste) && schrankaNeseObrazek()) {
            Akce_VlozitExecute();
            return true;
        }
        // Completion must not undo the deletion the user asked for.
        m_mazani = klavesa->key() == Qt::Key_Backspace || klavesa->key() == Qt::Key_Delete;
    } else if (objekt == ui->ComboBox1->lineEdit()
               && (udalost->type() == QEvent::DragEnter || udalost->type() == QEvent::Drop)) {
        // A file dropped on the combo box is opened, not typed in as its path.
        if (!mistniSoubor(static_cast<QDropEvent *>(udalost)->mimeData()).isEmpty()) {
            if (udalost->type() == QEvent::DragEnter)
                dragEnterEvent(static_cast<QDragEnterEvent *>(udalost));
            else
                dropEvent(static_cast<QDropEvent *>(udalost));
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TTabulkaBarev::dragEnterEvent(QDragEnterEvent *udalost)
{
    if (!mistniSoubor(udalost->mimeData()).isEmpty())
        udalost->acceptProposedAction();
}

void TTabulkaBarev::dropEvent(QDropEvent *udalost)
{
    const QString cesta = mistniSoubor(udalost->mimeData());
    if (cesta.isEmpty())
        return;
    udalost->acceptProposedAction();
    // The drag source waits for the drop to end; a message box about the
    // file must not hold it.
    QTimer::singleShot(0, this, [this, cesta] { OtevriSoubor(cesta); });
}

void TTabulkaBarev::Tl_OtevritClick()
{
    QString slozka = posledniSlozka();
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A missing folder would be offered as a file name.
    if (!QFileInfo(slozka).isDir())
        slozka = QDir::homePath();
    const QString filtr = tr("Obrázky (%1)").arg(MaskyObrazku().join(QLatin1Char(' ')))
                          + QStringLiteral(";;") + tr("Všechny soubory (*)");
    QString cesta;
    {
        const TBezNastaveniQt bezNastaveni;
        cesta = QFileDialog::getOpenFileName(this, tr("Otevřít obrázek"), slozka, filtr);
    }
    if (cesta.isEmpty())
        return;
    posledniSlozka() = QFileInfo(cesta).absolutePath();
    OtevriSoubor(cesta);
}

void TTabulkaBarev::Akce_VlozitExecute()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!nesePixely(data) && mistniSoubor(data).isEmpty()) {
        ZobrazZpravu(tr("Ve schránce není žádný obrázek."));
        return;
    }
    VlozObrazek(data);
}

void TTabulkaBarev::VlozObrazek(const QMimeData *data)
{
    const QString soubor = mistniSoubor(data);
    if (!soubor.isEmpty()) {
        // Copied in a file manager: the file itself, known by its name.
        OtevriSoubor(soubor);
        return;
    }
    const QString jmeno = tr("Obrázek ze schránky");
    QString chyba;
    QImage obrazek;
    bool nalezeno = false;
    // The file's own bytes first: their header is checked before decoding.
    for (const QString &typ : TypyObrazku()) {
        const QByteArray bajty = data->hasFormat(typ) ? data->data(typ) : QByteArray();
        if (!bajty.isEmpty()) {
            obrazek = NactiObrazekZDat(bajty, jmeno, &chyba);
            nalezeno = true;
            break;
        }
    }
    if (!nalezeno)
        obrazek = PrevezmiObrazek(qvariant_cast<QImage>(data->imageData()), jmeno, &chyba);
    if (obrazek.isNull()) {
        ZobrazChybu(chyba);
        return;
    }
    ZobrazCiziObrazek(obrazek, jmeno);
}

void TTabulkaBarev::OtevriSoubor(const QString &cesta)
{
    const QFileInfo info(cesta);
    QString chyba;
    const QImage obrazek = NactiObrazek(cesta, info.fileName(), &chyba);
    // A picture that fails leaves the one shown, and its name, as they were.
    if (obrazek.isNull()) {
        ZobrazChybu(chyba);
        return;
    }
    // A file of the list is shown as its item.
    const int polozka = ui->ComboBox1->findText(info.fileName(), Qt::MatchFixedString);
    if (polozka >= 0
        && QFileInfo(m_adresar + ui->ComboBox1->itemText(polozka)).canonicalFilePath()
               == info.canonicalFilePath()) {
        NastavObrazek(obrazek);
        ui->ComboBox1->setCurrentIndex(polozka);
        m_vybrana = polozka;
        return;
    }
    ZobrazCiziObrazek(obrazek, info.fileName());
}

void TTabulkaBarev::ZobrazCiziObrazek(const QImage &obrazek, const QString &jmeno)
{
    NastavObrazek(obrazek);
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(jmeno);
    m_vybrana = -1;
}
