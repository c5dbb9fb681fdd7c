#pragma once

// Pieces shared by the benchmarks: timing a window until its first paint and
// taking the median of repeated runs.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace BenchPomucky {

class PocitadloMalovani : public QObject {
public:
    bool namalovano = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            namalovano = true;
        return false;
    }
};

// Shows `okno` and returns once `plocha` (the window itself, or the part
// whose paint counts) has painted.
inline void UkazAPockejNaMalovani(QWidget &okno, QWidget *plocha = nullptr)
{
    if (!plocha)
        plocha = &okno;
    PocitadloMalovani pocitadlo;
    plocha->installEventFilter(&pocitadlo);
    okno.show();
    while (!pocitadlo.namalovano)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    plocha->removeEventFilter(&pocitadlo);
}

inline double Median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

} // namespace BenchPomucky
