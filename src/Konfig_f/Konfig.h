#pragma once

#include "Jadro/IniHodnoty.h"

#include <QDialog>
#include <QString>
#include <memory>

class QButtonGroup;

namespace Ui {
class TKonfig;
}

// "Nastavení prostředí": edits fields of the main window's settings record,
// the user's copy template among them. Only OK stores anything, and it writes
// those keys to the settings file at once; it refuses a template that the
// copy could not fill.
class TKonfig : public QDialog {
    Q_OBJECT

public:
    // `IniHodnoty` is the main window's record, which OK changes in place;
    // `cestaNastaveni` is the settings file that OK writes.
    TKonfig(TIniHodnoty &IniHodnoty, QString cestaNastaveni, QWidget *parent = nullptr);
    ~TKonfig() override;

private:
    void FormCreate();
    void RG_FormatUkladaniClick();
    void ChB_PamatovatFormulareClick();
    void Ed_Link01Change();
    void Tl_OkClick();
    void Tl_StornoClick();

    std::unique_ptr<Ui::TKonfig> ui;
    QButtonGroup *m_formatUkladani = nullptr;
    QButtonGroup *m_velikostPismen = nullptr;
    TIniHodnoty &m_iniHodnoty;
    QString m_cestaNastaveni;
};
